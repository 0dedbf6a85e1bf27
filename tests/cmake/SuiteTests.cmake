# One ctest entry per GoogleTest suite: a program's suite runs in one process,
# so a suite of small tests pays the program's start once, not once a test.
#   halvex_suite_tests(TARGET [ENVIRONMENT VAR=VALUE ...])
# At ctest time the program lists its tests again whenever it, or the table of
# costs, is newer than the list made last, as gtest_discover_tests's PRE_TEST
# mode does. An entry is named after its suite (`ctest -R TopUp`); a failing
# test is named in its output.
set(HALVEX_SUITE_LISTER ${CMAKE_CURRENT_LIST_DIR}/ListSuites.cmake)

function(halvex_suite_tests target)
  cmake_parse_arguments(ARG "" "" "ENVIRONMENT" ${ARGN})
  set(dir ${CMAKE_CURRENT_BINARY_DIR})
  set(list_file ${dir}/${target}_suites.cmake)
  set(include_file ${dir}/${target}_suites_include.cmake)
  file(GENERATE OUTPUT ${include_file} CONTENT
"set(program [==[$<TARGET_FILE:${target}>]==])
set(list_file [==[${list_file}]==])
if(NOT EXISTS \"\${list_file}\" OR \"\${program}\" IS_NEWER_THAN \"\${list_file}\"
   OR [==[${HALVEX_TEST_COSTS}]==] IS_NEWER_THAN \"\${list_file}\")
  include([==[${HALVEX_TEST_COSTS}]==])
  include([==[${HALVEX_SUITE_LISTER}]==])
  halvex_list_suites(\"\${program}\" \"\${list_file}\" [==[${dir}]==] [==[${ARG_ENVIRONMENT}]==])
endif()
include(\"\${list_file}\")
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
