# What termdemo costs on a pseudo-terminal: CPU time and wake-ups while it
# waits for a key and during delay_, bytes written for a key press. The
# ctest only checks that it runs; the numbers are for reading.
add_executable(bench_terminal_e2e ${CMAKE_CURRENT_LIST_DIR}/terminal_e2e.cpp)
target_link_libraries(bench_terminal_e2e PRIVATE pty_harness test_support)
target_compile_definitions(bench_terminal_e2e PRIVATE TERMDEMO="$<TARGET_FILE:termdemo>")
add_dependencies(bench_terminal_e2e termdemo)
add_test(NAME bench_terminal_e2e COMMAND $<TARGET_FILE:in_test_environment> $<TARGET_FILE:bench_terminal_e2e>)
# COST: about its seconds (skimcfg_dialog.cmake says why).
set_tests_properties(bench_terminal_e2e PROPERTIES LABELS bench SKIP_RETURN_CODE 77 COST 7)
