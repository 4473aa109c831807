# The pseudo-terminal harness for end-to-end tests (library pty_harness),
# the probe program its own tests run inside the pty, and those tests.
find_package(PkgConfig REQUIRED)
pkg_check_modules(VTERM REQUIRED IMPORTED_TARGET vterm)

add_library(pty_harness STATIC
  ${CMAKE_CURRENT_LIST_DIR}/pty/pty_harness.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pty/emulator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pty/sequence_tracker.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pty/linux_osc_filter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pty/screen_values.cpp)
target_include_directories(pty_harness PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(pty_harness PUBLIC PkgConfig::VTERM PRIVATE test_environment util)

# The harness's own tests start the probe directly, which an emulated build
# cannot do.
if(UNIT_TESTS_ONLY)
  return()
endif()
add_executable(pty_probe ${CMAKE_CURRENT_LIST_DIR}/pty/pty_probe.cpp)

add_executable(pty_harness_tests ${CMAKE_CURRENT_LIST_DIR}/pty_harness_test.cpp ${NEEDS_PSEUDO_TERMINAL})
target_link_libraries(pty_harness_tests PRIVATE pty_harness test_support test_main)
target_compile_definitions(pty_harness_tests PRIVATE PTY_PROBE="$<TARGET_FILE:pty_probe>")
add_dependencies(pty_harness_tests pty_probe)
gtest_discover_tests(pty_harness_tests DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
