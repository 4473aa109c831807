# What opening and closing a full-screen window costs against copying its
# cells by hand. The ctest only checks that it runs; the numbers are for
# reading: build/plain/bench/bench_window_open_close [ROUNDS]
add_executable(bench_window_open_close ${CMAKE_CURRENT_LIST_DIR}/window_open_close.cpp)
target_link_libraries(bench_window_open_close PRIVATE textwin)
add_test(NAME bench_window_open_close COMMAND $<TARGET_FILE:in_test_environment> $<TARGET_FILE:bench_window_open_close> 3)
set_tests_properties(bench_window_open_close PROPERTIES LABELS bench)
