# Dropfix on a terminal as a person sees it: the help screen in a
# pseudo-terminal, read back through the pty harness's terminal emulator.
add_executable(dropfix_screen_tests ${CMAKE_CURRENT_LIST_DIR}/dropfix_screen_test.cpp ${NEEDS_PSEUDO_TERMINAL})
target_link_libraries(dropfix_screen_tests PRIVATE pty_harness test_support test_main)
target_compile_definitions(dropfix_screen_tests PRIVATE DROPFIX_BINARY="$<TARGET_FILE:Dropfix>")
add_dependencies(dropfix_screen_tests Dropfix)
gtest_discover_tests(dropfix_screen_tests DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
