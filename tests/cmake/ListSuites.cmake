# Run by ctest: asks a GoogleTest program for its suites and writes one entry a
# suite. A suite passes when its tests pass; it reads as skipped only when every
# test in it skipped, which the test programs' main says by exiting with 77 (its
# output alone cannot tell: a suite whose every test failed also passed none).
function(halvex_list_suites program list_file workdir environment)
  execute_process(COMMAND "${program}" --gtest_list_tests
    OUTPUT_VARIABLE listed ERROR_VARIABLE errors RESULT_VARIABLE result TIMEOUT 60)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${program} --gtest_list_tests failed (${result}): ${errors}")
  endif()
  string(REPLACE "\n" ";" lines "${listed}")
  set(script "")
  foreach(line IN LISTS lines)
    # A suite's line starts at the left and ends with a dot, a parameterised one with a comment.
    if(line MATCHES "^([^ #][^ ]*)\\.( *#.*)?$")
      set(suite "${CMAKE_MATCH_1}")
      # A slow suite starts among the roads on a first run (see TestCosts.cmake).
      halvex_test_cost("${suite}" cost)
      string(APPEND script
        "add_test([==[${suite}]==] [==[${program}]==] [==[--gtest_filter=${suite}.*]==])\n"
        "set_tests_properties([==[${suite}]==] PROPERTIES WORKING_DIRECTORY [==[${workdir}]==]"
        " SKIP_RETURN_CODE 77 ENVIRONMENT [==[${environment}]==]")
      if(cost)
        string(APPEND script " COST ${cost}")
      endif()
      string(APPEND script ")\n")
    endif()
  endforeach()
  file(WRITE "${list_file}" "${script}")
endfunction()
