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
