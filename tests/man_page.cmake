# The manual page documents every option of the help text under the same
# spelling, renders with no warning from groff or mandoc, and gives the exit
# codes as the README's table does.
set(ZARN_MAN_PAGE ${PROJECT_SOURCE_DIR}/doc/zarn.1)
add_test(NAME man.options
         COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/man_options.sh
                 $<TARGET_FILE:zarn> ${ZARN_MAN_PAGE})

# Both renderers are needed: a test run without them would skip these checks
# in silence.
find_program(GROFF groff)
find_program(MANDOC mandoc)
set(missing "")
if(NOT GROFF)
  list(APPEND missing groff-base)
endif()
if(NOT MANDOC)
  list(APPEND missing mandoc)
endif()
if(missing)
  list(LENGTH missing count)
  set(noun package)
  if(count GREATER 1)
    set(noun packages)
  endif()
  list(JOIN missing " and " missing)
  message(FATAL_ERROR "The checks of the manual page need groff and mandoc: install the "
                      "Debian ${noun} ${missing}, "
                      "or configure with -DZARN_TESTS=OFF to build zarn without tests")
endif()
add_test(NAME man.groff COMMAND ${GROFF} -man -ww -z ${ZARN_MAN_PAGE})
set_tests_properties(man.groff PROPERTIES FAIL_REGULAR_EXPRESSION ".")
add_test(NAME man.mandoc COMMAND ${MANDOC} -Tlint -W all ${ZARN_MAN_PAGE})
set_tests_properties(man.mandoc PROPERTIES FAIL_REGULAR_EXPRESSION ".")
add_test(NAME man.exit_codes
         COMMAND Python3::Interpreter ${CMAKE_CURRENT_SOURCE_DIR}/man_exit_codes.py
                 ${MANDOC} ${ZARN_MAN_PAGE} ${PROJECT_SOURCE_DIR}/README.md)
