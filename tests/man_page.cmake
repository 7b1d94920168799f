# The manual page documents every option of the help text under the same
# spelling, and it renders with no warning from groff or mandoc where they are
# installed.
set(ZARN_MAN_PAGE ${PROJECT_SOURCE_DIR}/doc/zarn.1)
add_test(NAME man.options
         COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/man_options.sh
                 $<TARGET_FILE:zarn> ${ZARN_MAN_PAGE})

find_program(GROFF groff)
if(GROFF)
  add_test(NAME man.groff COMMAND ${GROFF} -man -ww -z ${ZARN_MAN_PAGE})
  set_tests_properties(man.groff PROPERTIES FAIL_REGULAR_EXPRESSION ".")
else()
  message(STATUS "groff not found: the manual page is not checked with it")
endif()

find_program(MANDOC mandoc)
if(MANDOC)
  add_test(NAME man.mandoc COMMAND ${MANDOC} -Tlint -W all ${ZARN_MAN_PAGE})
  set_tests_properties(man.mandoc PROPERTIES FAIL_REGULAR_EXPRESSION ".")
else()
  message(STATUS "mandoc not found: the manual page is not checked with it")
endif()
