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
if(NOT count EQUAL 2
   OR NOT dropped MATCHES "Result<void>"
   OR NOT dropped MATCHES "RecomputeBalances")
  message(FATAL_ERROR "The build failed, but not on the two dropped results:\n${out_penwick_results_dropped}")
endif()
message(STATUS "Refused as it should be:\n${dropped}")
