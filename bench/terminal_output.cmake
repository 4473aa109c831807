# Bytes the terminal back end sends for one changed cell and a full repaint.
add_executable(bench_terminal_output ${CMAKE_CURRENT_SOURCE_DIR}/terminal_output.cpp)
target_link_libraries(bench_terminal_output PRIVATE textwin_terminal)
add_test(NAME bench_terminal_output COMMAND $<TARGET_FILE:in_test_environment> $<TARGET_FILE:bench_terminal_output>)
set_tests_properties(bench_terminal_output PROPERTIES LABELS bench)
