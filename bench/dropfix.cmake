# Dropfix's cycle against its floor (dropfix_floor.c), on the disk and on
# tmpfs. Not a test: run it with
#   cmake --build build/plain --target bench_dropfix
# or, beside an earlier build of Dropfix,
#   build/plain/bench/dropfix_cycle_bench build/plain/dropfix/Dropfix \
#     build/plain/bench/bench_dropfix_floor 300 OTHER_DROPFIX
# A quick smoke run (a few rounds, no judgement of time) is part of ctest.
# The floor is C, compiled by the project's own compiler (as start_floor.c
# is) and linked as Dropfix is (statically in build/plain).
add_executable(bench_dropfix_floor ${CMAKE_CURRENT_LIST_DIR}/dropfix_floor.c)
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/dropfix_floor.c PROPERTIES LANGUAGE CXX)
if(DROPFIX_STATIC AND NOT SANITIZE)
  target_link_options(bench_dropfix_floor PRIVATE -static)
endif()
add_executable(dropfix_cycle_bench ${CMAKE_CURRENT_LIST_DIR}/dropfix_cycle_bench.cpp)
target_link_libraries(dropfix_cycle_bench PRIVATE test_support)
add_custom_target(bench_dropfix
                  COMMAND dropfix_cycle_bench $<TARGET_FILE:Dropfix> $<TARGET_FILE:bench_dropfix_floor> 300
                  DEPENDS dropfix_cycle_bench bench_dropfix_floor Dropfix
                  USES_TERMINAL)
add_test(NAME dropfix_cycle_bench_smoke
         COMMAND $<TARGET_FILE:in_test_environment> $<TARGET_FILE:dropfix_cycle_bench> $<TARGET_FILE:Dropfix>
                 $<TARGET_FILE:bench_dropfix_floor> 3)
