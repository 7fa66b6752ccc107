cmake_minimum_required(VERSION 3.25)
# Runs the layer check (CHECK) on the tree ROOT and passes when it fails naming exactly the
# includes listed in EXPECTED, one a line.
execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${ROOT} -P ${CHECK} RESULT_VARIABLE code
                OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(code EQUAL 0)
    message(FATAL_ERROR "The layer check passed a tree with upward includes:\n${out}")
endif()
string(REGEX MATCHALL "[^ \n]+ includes [^ \n]+ \\([^)\n]+\\)" named "${out}")
file(STRINGS ${EXPECTED} expected)
list(SORT named)
list(SORT expected)
if(NOT named STREQUAL expected)
    string(REPLACE ";" "\n  " named "${named}")
    string(REPLACE ";" "\n  " expected "${expected}")
    message(FATAL_ERROR "The layer check named:\n  ${named}\ninstead of:\n  ${expected}\n${out}")
endif()
string(REPLACE ";" "\n  " named "${named}")
message(STATUS "Refused, as expected:\n  ${named}")
