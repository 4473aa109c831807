# termdemo: a small program that drives the terminal platform, by hand (see
# docs/terminal.md) and from the end-to-end tests of the terminal back end.
add_executable(termdemo ${CMAKE_CURRENT_SOURCE_DIR}/termdemo.cpp)
target_link_libraries(termdemo PRIVATE textwin_terminal)
add_test(NAME termdemo_without_a_terminal
         COMMAND $<TARGET_FILE:in_test_environment> bash ${CMAKE_CURRENT_SOURCE_DIR}/no_terminal.sh $<TARGET_FILE:termdemo> keys)
set_tests_properties(termdemo_without_a_terminal PROPERTIES SKIP_RETURN_CODE 77)
