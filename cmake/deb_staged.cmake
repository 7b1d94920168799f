# Run by cpack once it has staged the files of a package, before the package
# is made. For a Debian package: make sure the tools are there that find its
# dependencies (without dpkg-shlibdeps cpack would quietly write a package
# that depends on nothing), and compress the manual pages with gzip -9n, as
# Debian ships them (no name and no time in the header, so the result can be
# reproduced). Other packages keep the files as installed.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()

find_program(ZARN_SHLIBDEPS dpkg-shlibdeps)
find_program(ZARN_FILE file)
if(NOT ZARN_SHLIBDEPS OR NOT ZARN_FILE)
  message(FATAL_ERROR "dpkg-shlibdeps and file find the package's dependencies: "
                      "install the Debian packages dpkg-dev and file")
endif()

file(GLOB_RECURSE pages "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*.[1-9]")
list(FILTER pages INCLUDE REGEX "/share/man/man[1-9]/[^/]+\\.[1-9]$")
foreach(page IN LISTS pages)
  execute_process(COMMAND gzip -9nf "${page}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip could not compress ${page}")
  endif()
endforeach()
