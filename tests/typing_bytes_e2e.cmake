# SKIMCFG end to end: a character typed is its one byte, after the form
# first shows, a stop and fg, and a resize.
if(TARGET SKIMCFG)
  add_executable(typing_bytes_e2e_test ${CMAKE_CURRENT_LIST_DIR}/typing_bytes_e2e_test.cpp)
  target_link_libraries(typing_bytes_e2e_test PRIVATE pty_harness test_support skimcfg_core GTest::gtest_main)
  target_compile_definitions(typing_bytes_e2e_test PRIVATE SKIMCFG="$<TARGET_FILE:SKIMCFG>")
  add_dependencies(typing_bytes_e2e_test SKIMCFG)
  gtest_discover_tests(typing_bytes_e2e_test DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endif()
