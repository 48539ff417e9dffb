# Builds the snippet that drops results, which must fail with the compiler's
# word for a dropped [[nodiscard]] result, once for each of the two it drops,
# and the same snippet that looks at them, which must build. Run by ctest:
#   cmake -DBUILD_DIR=... -P Check.cmake
foreach(target penwick_results_looked_at penwick_results_dropped)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${target}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  set(status_${target} ${status})
  set(out_${target} "${out}")
endforeach()
if(NOT status_penwick_results_looked_at EQUAL 0)
  message(FATAL_ERROR "The snippet that looks at its results does not build:\n${out_penwick_results_looked_at}")
endif()
if(status_penwick_results_dropped EQUAL 0)
  message(FATAL_ERROR "The snippet that drops its results built")
endif()
string(REGEX MATCHALL "DroppedResult.cpp:[0-9]+:[0-9]+: error: ignoring return[^\n]*" dropped
       "${out_penwick_results_dropped}")
list(LENGTH dropped count)
# The lines of the two dropped calls, whatever words the compiler uses (gcc
# names the function, clang does not).
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/DroppedResult.cpp source)
set(line 0)
set(drops)
foreach(text IN LISTS source)
  math(EXPR line "${line} + 1")
  if(text MATCHES "^  (ParseRegisterFile|RecomputeBalances)\\(")
    list(APPEND drops ${line})
  endif()
endforeach()
list(GET drops 0 first)
list(GET drops 1 second)
if(NOT count EQUAL 2
   OR NOT dropped MATCHES "DroppedResult.cpp:${first}:"
   OR NOT dropped MATCHES "DroppedResult.cpp:${second}:")
  message(FATAL_ERROR "The build failed, but not on the two dropped results:\n${out_penwick_results_dropped}")
endif()
message(STATUS "Refused as it should be:\n${dropped}")
