# SPDX-License-Identifier: MIT
cmake_minimum_required(VERSION 3.25)
# Installs the build into a fresh DESTDIR and checks that a user gets exactly
# the program and its data, nothing of the tests, benchmarks or tools:
#   cmake -DBUILD=dir -DDEST=dir -DAPP_ID=id -DICON_SIZES=list -P check_install.cmake
file(REMOVE_RECURSE ${DEST})
set(ENV{DESTDIR} ${DEST})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix /usr RESULT_VARIABLE status
                OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

set(expected usr/bin/grinmark usr/share/applications/${APP_ID}.desktop
             usr/share/metainfo/${APP_ID}.metainfo.xml usr/share/man/man1/grinmark.1.gz)
foreach(size IN LISTS ICON_SIZES)
  if(size STREQUAL scalable)
    list(APPEND expected usr/share/icons/hicolor/scalable/apps/${APP_ID}.svg)
  else()
    list(APPEND expected usr/share/icons/hicolor/${size}/apps/${APP_ID}.png)
  endif()
endforeach()
list(SORT expected)
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${DEST} ${DEST}/*)
list(SORT installed)
if(NOT installed STREQUAL expected)
  string(REPLACE ";" "\n  " got "${installed}")
  string(REPLACE ";" "\n  " want "${expected}")
  message(FATAL_ERROR "installed:\n  ${got}\nexpected:\n  ${want}")
endif()
if(NOT "32x32" IN_LIST ICON_SIZES)
  message(FATAL_ERROR "no 32x32 icon found")
endif()
message("installed as expected:\n  ${installed}")
