# add_fuzz_target(NAME SOURCE LIBS...)
#
# With clang the target is a libFuzzer binary and its test is a short,
# time-boxed fuzzing run. With any other compiler it links a small driver
# that feeds the target a fixed set of pseudo-random inputs, so the plain
# build exercises the same code.
set(FUZZ_SECONDS 20 CACHE STRING "Length of each fuzz target's run in the tests")
set(FUZZ_STANDALONE_RUNS 2000 CACHE STRING "Inputs for the driver without libFuzzer")

function(add_fuzz_target name source)
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE ${ARGN})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    set(corpus ${CMAKE_CURRENT_BINARY_DIR}/${name}_corpus)
    file(MAKE_DIRECTORY ${corpus})
    add_test(NAME ${name}
             COMMAND ${name} -max_total_time=${FUZZ_SECONDS} -seed=1
                     -rss_limit_mb=2048 -print_final_stats=1 ${corpus})
  else()
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/fuzz/standalone_driver.cpp)
    add_test(NAME ${name} COMMAND ${name} ${FUZZ_STANDALONE_RUNS})
  endif()
  set_tests_properties(${name} PROPERTIES LABELS fuzz)
endfunction()
