# Saving SKIM.CFG with single system calls made to fail under strace. The
# probe is a test helper that reads and saves, not the setup program.
find_program(STRACE_PROGRAM strace REQUIRED)
add_executable(skimcfg_save_probe ${CMAKE_CURRENT_LIST_DIR}/config_save_probe.cpp)
target_link_libraries(skimcfg_save_probe PRIVATE skimcfg_core)

add_executable(config_save_faults_tests ${CMAKE_CURRENT_LIST_DIR}/config_save_faults_test.cpp)
target_link_libraries(config_save_faults_tests PRIVATE skimcfg_core test_support test_main)
target_compile_definitions(config_save_faults_tests PRIVATE
  STRACE_PROGRAM="${STRACE_PROGRAM}" PROBE_PROGRAM="$<TARGET_FILE:skimcfg_save_probe>")
add_dependencies(config_save_faults_tests skimcfg_save_probe)
gtest_discover_tests(config_save_faults_tests DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
