# End-to-end tests of SKIMCFG: the program in a pseudo-terminal, read back
# through the pty harness's terminal emulator; without a terminal; and its
# help where standard output cannot take it.
add_executable(skimcfg_e2e_tests ${CMAKE_CURRENT_LIST_DIR}/skimcfg_e2e_test.cpp
                                ${CMAKE_CURRENT_LIST_DIR}/typing_bytes_e2e_test.cpp ${NEEDS_PSEUDO_TERMINAL})
target_link_libraries(skimcfg_e2e_tests PRIVATE pty_harness test_support skimcfg_core test_main)
target_compile_definitions(skimcfg_e2e_tests PRIVATE SKIMCFG="$<TARGET_FILE:SKIMCFG>")
add_dependencies(skimcfg_e2e_tests SKIMCFG)
gtest_discover_tests(skimcfg_e2e_tests DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)

add_test(NAME skimcfg_without_a_terminal
         COMMAND $<TARGET_FILE:in_test_environment> bash ${CMAKE_CURRENT_LIST_DIR}/no_terminal.sh $<TARGET_FILE:SKIMCFG>)
set_tests_properties(skimcfg_without_a_terminal PROPERTIES SKIP_RETURN_CODE 77)
add_test(NAME skimcfg_help_output COMMAND $<TARGET_FILE:in_test_environment> bash ${CMAKE_CURRENT_LIST_DIR}/help_output.sh $<TARGET_FILE:SKIMCFG>)
