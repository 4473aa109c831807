# add_fuzz_target(NAME SOURCE LIBS...)
#
# With clang the target is a libFuzzer binary and its test is a short,
# time-boxed fuzzing run. With any other compiler it links a small driver
# that feeds the target its seeds and then a fixed set of pseudo-random
# inputs, so the plain build exercises the same code.
#
# Seeds and dictionary are kept in the repository, taken from the tests'
# tables: fuzz/corpus/NAME/ (one input a file) and fuzz/dict/NAME.dict
# (libFuzzer's dictionary format), each used when it exists. By hand:
#   cd build/sanitize/fuzz && ./NAME -dict=../../../fuzz/dict/NAME.dict corpus ../../../fuzz/corpus/NAME
#
# In the sanitizer build with clang, where the targets are libFuzzer
# binaries, all of the project's code is compiled with coverage counters, so
# that a run is led by the branches of the libraries under test and not only
# by those of the harness; fuzz/coverage_ignore.txt lists what is left out,
# and why. Elsewhere the code stays uninstrumented: the counters' callbacks
# come from a sanitizer runtime, and a plain build's programs are the ones
# that get installed. The list is written out with the source directory
# filled in, under a name of what it then says, so that a change to it
# changes every compile command and everything is built again.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND SANITIZE)
  file(READ ${PROJECT_SOURCE_DIR}/fuzz/coverage_ignore.txt ignore)
  string(CONFIGURE "${ignore}" ignore @ONLY)
  string(MD5 ignore_hash "${ignore}")
  set(ignore_file ${PROJECT_BINARY_DIR}/coverage_ignore-${ignore_hash}.txt)
  file(WRITE ${ignore_file} "${ignore}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/fuzz/coverage_ignore.txt)
  add_compile_options(-fsanitize=fuzzer-no-link -fsanitize-coverage-ignorelist=${ignore_file})
endif()

set(FUZZ_SECONDS 20 CACHE STRING "Length of each fuzz target's run in the tests")
set(FUZZ_INPUT_SECONDS 10 CACHE STRING "Time one input may take before the run counts it as a hang")
set(FUZZ_STANDALONE_RUNS 2000 CACHE STRING "Inputs for the driver without libFuzzer")

function(add_fuzz_target name source)
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE ${ARGN})
  set(seeds ${PROJECT_SOURCE_DIR}/fuzz/corpus/${name})
  set(dict ${PROJECT_SOURCE_DIR}/fuzz/dict/${name}.dict)
  set(seed_dirs)
  if(EXISTS ${seeds})
    set(seed_dirs ${seeds})
  endif()
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    # The first directory takes what the run finds; the seeds are only read.
    set(corpus ${CMAKE_CURRENT_BINARY_DIR}/${name}_corpus)
    file(MAKE_DIRECTORY ${corpus})
    set(options -max_total_time=${FUZZ_SECONDS} -timeout=${FUZZ_INPUT_SECONDS} -seed=1
                -rss_limit_mb=2048 -print_final_stats=1
                -artifact_prefix=${CMAKE_CURRENT_BINARY_DIR}/${name}-)
    if(EXISTS ${dict})
      list(APPEND options -dict=${dict})
    endif()
    add_test(NAME ${name} COMMAND ${name} ${options} ${corpus} ${seed_dirs})
    # Among the longest tests of the suite: started among the first, also
    # by a ctest that has kept no timings yet (a fresh build, CI's). The
    # driver's runs below take a second or two and need no such place: at
    # the front they would meet the other tests whose saves are flushed to
    # the disk, and wait for the disk with them.
    set_tests_properties(${name} PROPERTIES COST ${FUZZ_SECONDS})
  else()
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/fuzz/standalone_driver.cpp)
    add_test(NAME ${name} COMMAND ${name} ${FUZZ_STANDALONE_RUNS} ${seed_dirs})
  endif()
  # However the run goes, it ends: a fuzzing run that has not stopped by
  # twice its length has hung outside any one input.
  math(EXPR limit "2 * ${FUZZ_SECONDS} + 60")
  set_tests_properties(${name} PROPERTIES LABELS fuzz TIMEOUT ${limit})
endfunction()
