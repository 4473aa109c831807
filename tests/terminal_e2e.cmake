# End-to-end tests of the terminal back end: termdemo in a pseudo-terminal,
# read back through the pty harness's terminal emulator.
add_executable(terminal_e2e_tests ${CMAKE_CURRENT_LIST_DIR}/terminal_e2e_test.cpp ${NEEDS_PSEUDO_TERMINAL})
target_link_libraries(terminal_e2e_tests PRIVATE pty_harness test_support test_main)
target_compile_definitions(terminal_e2e_tests PRIVATE TERMDEMO="$<TARGET_FILE:termdemo>"
                                                      TEST_LOCALES="${TEST_LOCALES}")
add_dependencies(terminal_e2e_tests termdemo)
# The test that types in a locale that is not UTF-8 requires the fixture
# that makes it; the others do not wait for it.
gtest_discover_tests(terminal_e2e_tests DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES TEST_FILTER -TerminalLocale.*)
gtest_discover_tests(terminal_e2e_tests DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES TEST_FILTER TerminalLocale.*
                     PROPERTIES FIXTURES_REQUIRED test_locales)
