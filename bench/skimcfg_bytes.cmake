# The bytes SKIMCFG writes for its first frame, a redraw, a typed character
# and Tab on five terminals, against the floor of the same screens:
#   build/plain/bench/bench_skimcfg_bytes [OTHER_SKIMCFG]
add_executable(bench_skimcfg_bytes ${CMAKE_CURRENT_LIST_DIR}/skimcfg_bytes.cpp
                                   ${CMAKE_CURRENT_LIST_DIR}/screen_floor.cpp)
target_link_libraries(bench_skimcfg_bytes PRIVATE pty_harness test_support skimcfg_core textwin_terminal)
target_compile_definitions(bench_skimcfg_bytes PRIVATE SKIMCFG="$<TARGET_FILE:SKIMCFG>")
add_dependencies(bench_skimcfg_bytes SKIMCFG)
add_test(NAME bench_skimcfg_bytes COMMAND $<TARGET_FILE:in_test_environment> $<TARGET_FILE:bench_skimcfg_bytes>)
# COST: about its seconds (skimcfg_dialog.cmake says why).
set_tests_properties(bench_skimcfg_bytes PROPERTIES LABELS bench SKIP_RETURN_CODE 77 COST 6)
