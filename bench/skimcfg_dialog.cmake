# SKIMCFG against the floor of its start, a static C program that writes the
# same opening screen and form with the same pause between (start_floor.c),
# and against `dialog --form` with the same fields. dialog is a
# benchmark-only dependency: the target below installs it when it is
# missing, and the ctest smoke run (one round, one second idle) measures
# SKIMCFG alone without it.
#   cmake --build build/plain --target bench_skimcfg
# C, compiled by the project's own compiler: a second one would not take
# the sanitizer and fuzzing options that the builds give every source.
add_executable(bench_start_floor ${CMAKE_CURRENT_LIST_DIR}/start_floor.c)
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/start_floor.c PROPERTIES LANGUAGE CXX)
if(NOT SANITIZE)
  target_link_options(bench_start_floor PRIVATE -static)
endif()
# SKIMCFG as a distribution's package links it, against the shared
# libraries, for its memory beside dialog's (the build's own SKIMCFG may be
# static).
add_executable(bench_skimcfg_packaged ${PROJECT_SOURCE_DIR}/setup/main.cpp)
target_link_libraries(bench_skimcfg_packaged PRIVATE skimcfg_core textwin_terminal)
add_executable(bench_skimcfg_dialog ${CMAKE_CURRENT_LIST_DIR}/skimcfg_dialog.cpp)
target_link_libraries(bench_skimcfg_dialog PRIVATE pty_harness test_support textwin_terminal skimcfg_core)
target_compile_definitions(bench_skimcfg_dialog PRIVATE SKIMCFG="$<TARGET_FILE:SKIMCFG>"
                                                        START_FLOOR="$<TARGET_FILE:bench_start_floor>"
                                                        SKIMCFG_PACKAGED="$<TARGET_FILE:bench_skimcfg_packaged>")
add_dependencies(bench_skimcfg_dialog SKIMCFG bench_start_floor bench_skimcfg_packaged)
add_custom_target(bench_skimcfg
                  COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/deps.sh bench
                  COMMAND bench_skimcfg_dialog 7 10
                  DEPENDS bench_skimcfg_dialog
                  USES_TERMINAL)
add_test(NAME bench_skimcfg_dialog_smoke COMMAND $<TARGET_FILE:in_test_environment> $<TARGET_FILE:bench_skimcfg_dialog> 1 1)
# COST: about its seconds, so that a ctest that has kept no timings yet (a
# fresh build, CI's) starts this, one of the longest tests, among the first.
set_tests_properties(bench_skimcfg_dialog_smoke PROPERTIES LABELS bench SKIP_RETURN_CODE 77 COST 12)
