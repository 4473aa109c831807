# End-to-end tests of the terminal back end under a shell's job control and
# with system calls that fail (strace injects the faults).
find_program(STRACE_PROGRAM strace REQUIRED)
add_executable(terminal_shell_e2e_tests ${CMAKE_CURRENT_LIST_DIR}/terminal_shell_e2e_test.cpp ${NEEDS_PSEUDO_TERMINAL})
target_link_libraries(terminal_shell_e2e_tests PRIVATE pty_harness test_support test_main)
target_compile_definitions(terminal_shell_e2e_tests PRIVATE TERMDEMO="$<TARGET_FILE:termdemo>"
                                                           STRACE_PROGRAM="${STRACE_PROGRAM}")
add_dependencies(terminal_shell_e2e_tests termdemo)
gtest_discover_tests(terminal_shell_e2e_tests DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
