# Fails naming each test that CTest lists with raw bytes in its name: a parameter with no
# printer of its own is shown as "N-byte object <...>", bytes that change from one build to
# the next, so the name says nothing and cannot be picked out again.
#
#     cmake -DCTEST=ctest -DBUILD=build -P test_names_test.cmake
execute_process(COMMAND ${CTEST} -N --test-dir ${BUILD}
                OUTPUT_VARIABLE listed RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "ctest -N failed (${result}):\n${listed}")
endif()
string(REGEX MATCHALL "[^\n]*[0-9]+-byte object <[^\n]*" raw "${listed}")
if(raw)
  list(JOIN raw "\n" lines)
  message(FATAL_ERROR "Tests named by raw bytes (give the parameter a name generator and a "
                      "PrintTo):\n${lines}")
endif()
