# Run by cpack once it has staged the files of a package, before the package
# is made. For a Debian package: make sure the tools are there that find its
# dependencies (without dpkg-shlibdeps cpack would quietly write a package
# that depends on nothing), take the .comment and .note sections out of the
# programs, as Debian's own packages do, add the Debian changelog, and compress
# the manual pages and the changelog with gzip -9n, as Debian ships them (no
# name and no time in the header, so the result can be reproduced). Other
# packages keep the files as installed.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()

find_program(ZARN_SHLIBDEPS dpkg-shlibdeps)
find_program(ZARN_FILE file)
if(NOT ZARN_SHLIBDEPS OR NOT ZARN_FILE)
  message(FATAL_ERROR "dpkg-shlibdeps and file find the package's dependencies: "
                      "install the Debian packages dpkg-dev and file")
endif()
if(NOT CPACK_ZARN_OBJCOPY)
  message(FATAL_ERROR "objcopy takes the .comment section out of the program: "
                      "install the Debian package binutils")
endif()

function(zarn_gzip file)
  execute_process(COMMAND gzip -9nf "${file}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip could not compress ${file}")
  endif()
endfunction()

file(GLOB_RECURSE programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/*")
foreach(program IN LISTS programs)
  execute_process(COMMAND "${CPACK_ZARN_OBJCOPY}" --remove-section=.comment
                          --remove-section=.note "${program}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "objcopy could not take the .comment section out of ${program}")
  endif()
endforeach()

file(GLOB_RECURSE copyright "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/share/doc/zarn/copyright")
if(NOT copyright)
  message(FATAL_ERROR "the staged package has no share/doc/zarn/copyright")
endif()
get_filename_component(docdir "${copyright}" DIRECTORY)
file(COPY_FILE "${CPACK_ZARN_DEB_CHANGELOG}" "${docdir}/changelog")
file(CHMOD "${docdir}/changelog" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
zarn_gzip("${docdir}/changelog")

file(GLOB_RECURSE pages "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*.[1-9]")
list(FILTER pages INCLUDE REGEX "/share/man/man[1-9]/[^/]+\\.[1-9]$")
foreach(page IN LISTS pages)
  zarn_gzip("${page}")
endforeach()
