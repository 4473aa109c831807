# End-to-end tests of Dropfix: the real program on real files, one temporary
# directory per case. In a build of the unit tests alone the state table
# (dropfix_states_test.cpp) is all: the faults need strace on the program
# itself and the runs at one instant its own speed, neither of which an
# emulator gives; there the program runs under the emulator of the build
# (CMAKE_CROSSCOMPILING_EMULATOR), whose words DROPFIX_LAUNCHER lists.
set(sources ${CMAKE_CURRENT_LIST_DIR}/dropfix_runner.cpp ${CMAKE_CURRENT_LIST_DIR}/dropfix_states_test.cpp)
if(NOT UNIT_TESTS_ONLY)
  list(APPEND sources ${CMAKE_CURRENT_LIST_DIR}/dropfix_faults_test.cpp
                      ${CMAKE_CURRENT_LIST_DIR}/dropfix_together_test.cpp)
endif()
add_executable(dropfix_e2e_tests ${sources})
set(launcher)
foreach(word ${CMAKE_CROSSCOMPILING_EMULATOR})
  list(APPEND launcher "\"${word}\"")
endforeach()
list(JOIN launcher "," launcher)
target_link_libraries(dropfix_e2e_tests PRIVATE dropfix_core test_support test_main util)
target_compile_definitions(dropfix_e2e_tests PRIVATE DROPFIX_BINARY="$<TARGET_FILE:Dropfix>"
                                                     DROPFIX_LAUNCHER=${launcher} DROPFIX_FOR_WINDOWS=false)
add_dependencies(dropfix_e2e_tests Dropfix)
gtest_discover_tests(dropfix_e2e_tests DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 600)
