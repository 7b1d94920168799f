# The source package: `cpack --config CPackSourceConfig.cmake` in a build
# directory packs the sources alone, as a checkout holds them, into
# zarn-<version>.tar.gz. CPack takes every file under the source directory
# unless a pattern here leaves it out, so the patterns name what a checkout
# gathers beside its sources: the version control's own directory, build
# directories (the ones .gitignore names and this one, wherever it is), the
# packages made in them, and what the tests leave behind.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME zarn-${PROJECT_VERSION})

# The patterns are regular expressions over absolute paths. They are anchored
# at the directory they name, whose own path may hold any of their words
# ("/home/u/build/zarn"): its characters that a regular expression reads as
# operators are each put in a bracket of their own. CPack writes the patterns
# into its configuration as strings, where a backslash would need escaping
# twice; the brackets need none.
function(zarn_literal_regex out text)
  string(REGEX REPLACE "([.+*?()|$])" "[\\1]" literal "${text}")
  set(${out} "${literal}" PARENT_SCOPE)
endfunction()
zarn_literal_regex(zarn_source_re "${PROJECT_SOURCE_DIR}")
zarn_literal_regex(zarn_binary_re "${PROJECT_BINARY_DIR}")
set(CPACK_SOURCE_IGNORE_FILES
    "^${zarn_source_re}/[.]git(/|$)"
    "^${zarn_source_re}/build[^/]*(/|$)"
    "^${zarn_binary_re}(/|$)"
    "/_CPack_Packages/"
    "[.](deb|zip|tar[.]gz|tar[.]xz)$"
    "[.]t[.]err$"
    "/__pycache__/")
