# The Windows package: a zip (cpack -G ZIP in the cross build) that holds
# zarn.exe, the licence, the manual as a page that any browser opens (HTML
# from mandoc -Thtml) and the notes on Windows, in one folder named after the
# release:
#   zarn-1.00-win64/zarn.exe, LICENSE.txt, zarn.html, WINDOWS.txt
find_program(ZARN_MANDOC mandoc)
if(NOT ZARN_MANDOC)
  message(FATAL_ERROR "mandoc not found: it writes the manual of the Windows package; "
                      "install the Debian package mandoc")
endif()
set(zarn_html ${PROJECT_BINARY_DIR}/zarn.html)
add_custom_command(OUTPUT ${zarn_html}
                   COMMAND ${ZARN_MANDOC} -Thtml ${PROJECT_SOURCE_DIR}/doc/zarn.1 > ${zarn_html}
                   DEPENDS ${PROJECT_SOURCE_DIR}/doc/zarn.1
                   COMMENT "The manual as HTML")
add_custom_target(zarn_manual_html ALL DEPENDS ${zarn_html})
# The licence and the notes with the line ends of the system they are read on.
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_BINARY_DIR}/LICENSE.txt @ONLY
               NEWLINE_STYLE CRLF)
configure_file(${PROJECT_SOURCE_DIR}/doc/windows.txt ${PROJECT_BINARY_DIR}/WINDOWS.txt @ONLY
               NEWLINE_STYLE CRLF)

install(TARGETS zarn RUNTIME DESTINATION .)
install(FILES ${PROJECT_BINARY_DIR}/LICENSE.txt ${zarn_html} ${PROJECT_BINARY_DIR}/WINDOWS.txt
        DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME zarn)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The zarn authors")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_FILE_NAME zarn-${PROJECT_VERSION}-win64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_STRIP_FILES ON)
include(${CMAKE_CURRENT_LIST_DIR}/packaging_source.cmake)
include(CPack)
