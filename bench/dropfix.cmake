# Dropfix's cycle against `cp` run twice. Not a test: run it with
#   cmake --build build/plain --target bench_dropfix
# A quick smoke run (a few rounds, no judgement of time) is part of ctest.
add_executable(dropfix_cycle_bench ${CMAKE_CURRENT_LIST_DIR}/dropfix_cycle_bench.cpp)
target_link_libraries(dropfix_cycle_bench PRIVATE test_support)
add_custom_target(bench_dropfix
                  COMMAND dropfix_cycle_bench $<TARGET_FILE:Dropfix> 300
                  DEPENDS dropfix_cycle_bench Dropfix
                  USES_TERMINAL)
add_test(NAME dropfix_cycle_bench_smoke COMMAND $<TARGET_FILE:in_test_environment> $<TARGET_FILE:dropfix_cycle_bench> $<TARGET_FILE:Dropfix> 3)
