# The identity the banner and the debug header show, from the project: the
# version, the copyright year, and the build date and time in the texts that
# __DATE__ and __TIME__ give ("Dec  2 2026", "03:21:17"). The date is taken
# when the build is configured, in UTC; string(TIMESTAMP) honours
# SOURCE_DATE_EPOCH, so a build with it set can be reproduced.
string(TIMESTAMP zarn_build_date "%b %d %Y" UTC)
string(REGEX REPLACE "^([A-Z][a-z][a-z]) 0" "\\1  " zarn_build_date "${zarn_build_date}")
string(TIMESTAMP zarn_build_time "%H:%M:%S" UTC)

target_compile_definitions(zarn PRIVATE
  "ZARN_VERSION=\"${PROJECT_VERSION}\""
  "ZARN_YEAR=\"${ZARN_COPYRIGHT_YEAR}\""
  "ZARN_BUILD_DATE=\"${zarn_build_date}\""
  "ZARN_BUILD_TIME=\"${zarn_build_time}\"")

# The compiler and its version for the debug header's build line ("g++ 12.2.0").
# Debian's mingw-w64 compilers name their release "12-win32", with no version
# number; their package knows it.
function(zarn_compiler_version out)
  set(version "${CMAKE_CXX_COMPILER_VERSION}")
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -dumpfullversion
                    OUTPUT_VARIABLE dumped OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(dumped MATCHES "^[0-9]+\\.[0-9]+\\.[0-9]+$")
      set(version "${dumped}")
    else()
      find_program(ZARN_DPKG_QUERY dpkg-query)
      get_filename_component(compiler "${CMAKE_CXX_COMPILER}" REALPATH)
      if(ZARN_DPKG_QUERY)
        execute_process(COMMAND ${ZARN_DPKG_QUERY} -S "${compiler}"
                        OUTPUT_VARIABLE owner OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        string(REGEX REPLACE ":.*" "" owner "${owner}")
        if(owner)
          execute_process(COMMAND ${ZARN_DPKG_QUERY} -W -f=\${Version} "${owner}"
                          OUTPUT_VARIABLE packaged ERROR_QUIET)
          if(packaged MATCHES "^([0-9]+:)?([0-9]+\\.[0-9]+\\.[0-9]+)")
            set(version "${CMAKE_MATCH_2}")
          endif()
        endif()
      endif()
    endif()
  endif()
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    set(name "g++")
  elseif(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    set(name "clang")
  else()
    set(name "${CMAKE_CXX_COMPILER_ID}")
  endif()
  set(${out} "${name} ${version}" PARENT_SCOPE)
endfunction()
zarn_compiler_version(zarn_compiler)
target_compile_definitions(zarn PRIVATE "ZARN_COMPILER=\"${zarn_compiler}\"")
