# Runs the signature program and compares its number with the expected one.
execute_process(COMMAND ${PROGRAM} OUTPUT_VARIABLE actual RESULT_VARIABLE status
                OUTPUT_STRIP_TRAILING_WHITESPACE)
file(READ ${EXPECTED} expected)
string(STRIP "${expected}" expected)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the signature matches did not all finish (status ${status})")
endif()
if(NOT actual STREQUAL expected)
    message(FATAL_ERROR "match signature ${actual}, expected ${expected}")
endif()
message(STATUS "match signature ${actual}")
