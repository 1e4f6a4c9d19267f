# SPDX-License-Identifier: MIT
# The Debian package, made by CPack from the install rules: the same files a
# cmake --install gives, stripped, with the Debian copyright and changelog.
# scripts/package.sh builds it and runs lintian on it.
include(GNUInstallDirs)
set(GRINMARK_DEB_DOC ${CMAKE_INSTALL_DATADIR}/doc/grinmark)
set(GRINMARK_DEB_REVISION 1)

# The changelog's newest entry must be this version, released on this day.
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/debian/changelog changelog)
list(GET changelog 0 entry)
list(FILTER changelog INCLUDE REGEX "^ -- ")
list(GET changelog 0 signature)
string(REGEX REPLACE "^([0-9]+)-0?([0-9]+)-0?([0-9]+)$" "\\1;\\2;\\3" day ${GRINMARK_RELEASE_DATE})
list(GET day 0 year)
list(GET day 1 month)
list(GET day 2 dom)
math(EXPR month "${month} - 1")
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(GET months ${month} month)
if(NOT entry MATCHES "^grinmark \\(${PROJECT_VERSION}-${GRINMARK_DEB_REVISION}\\) "
   OR NOT signature MATCHES ", 0?${dom} ${month} ${year} ")
  message(FATAL_ERROR "packaging/debian/changelog: the newest entry should be "
                      "${PROJECT_VERSION}-${GRINMARK_DEB_REVISION} of ${GRINMARK_RELEASE_DATE}")
endif()

# Only the package carries these: a plain cmake --install leaves them out.
set(GRINMARK_DEB_STAGE ${PROJECT_BINARY_DIR}/debian-doc)
find_program(GZIP gzip REQUIRED)
add_custom_command(OUTPUT ${GRINMARK_DEB_STAGE}/changelog.Debian.gz
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${GRINMARK_DEB_STAGE}
                   COMMAND ${GZIP} -9nc ${PROJECT_SOURCE_DIR}/packaging/debian/changelog >
                           ${GRINMARK_DEB_STAGE}/changelog.Debian.gz
                   DEPENDS ${PROJECT_SOURCE_DIR}/packaging/debian/changelog VERBATIM)
add_custom_target(grinmark_deb_changelog ALL DEPENDS ${GRINMARK_DEB_STAGE}/changelog.Debian.gz)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/debian/copyright
              ${GRINMARK_DEB_STAGE}/changelog.Debian.gz
        DESTINATION ${GRINMARK_DEB_DOC} COMPONENT deb EXCLUDE_FROM_ALL)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/debian/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME grinmark COMPONENT deb
        EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR DEB)
# One package of the program's files and the Debian documents.
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};Grinmark;Unspecified;/"
                                 "${PROJECT_BINARY_DIR};Grinmark;deb;/")
set(CPACK_PACKAGE_NAME grinmark)
set(CPACK_PACKAGE_VENDOR "the Grinmark developers")
set(CPACK_PACKAGE_CONTACT "the Grinmark developers <grin@example.com>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${GRINMARK_DEB_REVISION})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.example.com/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beyond the libraries: the window needs Qt's X11 platform plugin (only a
# recommendation of Qt's own packages), the links xdg-open, and the captions
# are laid out for Liberation Sans.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, xdg-utils, fonts-liberation")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "offline reference of text emoticons in Russian")
# The summary is the synopsis line; this is the extended description.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Grinmark lists 516 text emoticons in 15 categories, each with a description
in Russian. Pick a category to list its emoticons, or search the emoticons
and their descriptions, with or without regard to letter case.
.
The program's texts are in Russian. Everything is built in: it reads no
files, keeps no settings and needs no network.")
include(CPack)
