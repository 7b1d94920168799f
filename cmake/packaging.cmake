# Installation and the Debian package.
#
# cmake --install puts the program in bin/, its manual page in share/man/man1
# and the licence in share/doc/zarn/copyright under any prefix (DESTDIR is
# honoured). cpack -G DEB makes a package of the same files under /usr.
include(GNUInstallDirs)

install(TARGETS zarn RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/doc/zarn.1
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE
        DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)

set(CPACK_PACKAGE_NAME zarn)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The zarn authors")
# The maintainer named in the Debian package and its changelog: a packager
# sets their own (-DZARN_MAINTAINER="Name <address>").
set(ZARN_MAINTAINER "The zarn authors <zarn@example.org>" CACHE STRING
    "Maintainer of the Debian package, as Name <mail address>")
set(CPACK_PACKAGE_CONTACT "${ZARN_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "zarn compares two text files line by line, or any two files as fixed-size
binary records, and writes a difference report in its own traditional style
or in UNIX style. It also compares whole groups of files: every file that
wildcard specs find in a directory, and with /S in its whole subdirectory
tree, is compared with its namesake under a second directory, and a summary
counts the pairs that were the same, different or missing. It runs in a few
megabytes of memory whatever the size of the files.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
if(NOT WIN32)
  set(CPACK_GENERATOR DEB)
endif()

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The dependencies are those dpkg-shlibdeps finds in the binary: the C library
# alone with the static C++ run-time, libstdc++ and libgcc as well without it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/deb_staged.cmake)

# A package of the project's own (native) version carries its Debian changelog
# as share/doc/zarn/changelog.gz: one entry for this version, dated at
# configure time, or at SOURCE_DATE_EPOCH when it is set, so that the package
# can be reproduced.
string(TIMESTAMP zarn_changelog_date "%a, %d %b %Y %H:%M:%S +0000" UTC)
set(ZARN_DEB_CHANGELOG ${PROJECT_BINARY_DIR}/packaging/changelog)
file(WRITE ${ZARN_DEB_CHANGELOG}
"zarn (${PROJECT_VERSION}) unstable; urgency=medium

  * Release of zarn ${PROJECT_VERSION}.

 -- ${ZARN_MAINTAINER}  ${zarn_changelog_date}
")
set(CPACK_ZARN_DEB_CHANGELOG ${ZARN_DEB_CHANGELOG})
# The tool that takes the .comment section (the compiler's identification)
# out of the packaged program.
set(CPACK_ZARN_OBJCOPY "${CMAKE_OBJCOPY}")

include(${CMAKE_CURRENT_LIST_DIR}/packaging_source.cmake)
include(CPack)
