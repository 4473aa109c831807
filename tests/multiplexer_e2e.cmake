# The encoder's bytes through tmux and GNU screen: termdemo's runs mode in
# each, the multiplexer in the pty harness.
add_executable(multiplexer_e2e_tests ${CMAKE_CURRENT_LIST_DIR}/multiplexer_e2e_test.cpp ${NEEDS_PSEUDO_TERMINAL})
target_link_libraries(multiplexer_e2e_tests PRIVATE pty_harness test_support textwin_terminal test_main)
target_compile_definitions(multiplexer_e2e_tests PRIVATE TERMDEMO="$<TARGET_FILE:termdemo>")
add_dependencies(multiplexer_e2e_tests termdemo)
gtest_discover_tests(multiplexer_e2e_tests DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
