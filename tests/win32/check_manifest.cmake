# SPDX-License-Identifier: MIT
# Reads the application manifest back out of Grinmark.exe (the RT_MANIFEST
# resource, type 24, id 1, as objdump lists the resource directory) and checks
# what it promises: per-monitor DPI awareness, common controls 6, the supported
# systems, and the system's own ANSI code page.
#   cmake -DOBJDUMP=... -DPROGRAM=.../Grinmark.exe -P check_manifest.cmake
execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM} OUTPUT_VARIABLE dump RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${OBJDUMP} -p ${PROGRAM} failed")
endif()
execute_process(COMMAND ${OBJDUMP} -h ${PROGRAM} OUTPUT_VARIABLE sections)

# The type table's entry 0x18, its one name 0x1, its one language: the leaf.
string(REGEX MATCH "Entry: ID: 0x000018[^\n]*\n[^\n]*Name Table[^\n]*\n[^\n]*Entry: ID: 0x000001[^\n]*\n[^\n]*Language Table[^\n]*\n[^\n]*Entry: ID: [^\n]*\n[^\n]*Leaf: Addr: (0x[0-9a-f]+), Size: (0x[0-9a-f]+)" leaf "${dump}")
if(NOT leaf)
  message(FATAL_ERROR "no RT_MANIFEST resource 1 in ${PROGRAM}")
endif()
set(address ${CMAKE_MATCH_1})
set(size ${CMAKE_MATCH_2})
string(REGEX MATCH "ImageBase[ \t]+([0-9a-f]+)" base "${dump}")
set(image_base 0x${CMAKE_MATCH_1})
# .rsrc: size, VMA, LMA, file offset.
string(REGEX MATCH "\\.rsrc[ \t]+([0-9a-f]+)[ \t]+([0-9a-f]+)[ \t]+[0-9a-f]+[ \t]+([0-9a-f]+)" rsrc "${sections}")
math(EXPR offset "${address} - (0x${CMAKE_MATCH_2} - ${image_base}) + 0x${CMAKE_MATCH_3}")
math(EXPR length "${size}")
file(READ ${PROGRAM} manifest OFFSET ${offset} LIMIT ${length})
message(STATUS "manifest of ${PROGRAM} (${length} bytes at file offset ${offset}):\n${manifest}")

foreach(expected
    "<dpiAware xmlns=\"http://schemas.microsoft.com/SMI/2005/WindowsSettings\">true/pm</dpiAware>"
    ">PerMonitorV2, PerMonitor</dpiAwareness>"
    "name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""
    "<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>"
    "<supportedOS Id=\"{35138b9a-5d96-4fbd-8e2d-a2440225f93a}\"/>")
  string(FIND "${manifest}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the manifest lacks ${expected}")
  endif()
endforeach()
string(FIND "${manifest}" "<activeCodePage" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "the manifest sets a code page; the links need the system's")
endif()
