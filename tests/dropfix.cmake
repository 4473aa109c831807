# End-to-end tests of Dropfix: the real program on real files, one temporary
# directory per case.
add_executable(dropfix_e2e_tests
               ${CMAKE_CURRENT_LIST_DIR}/dropfix_runner.cpp
               ${CMAKE_CURRENT_LIST_DIR}/dropfix_states_test.cpp
               ${CMAKE_CURRENT_LIST_DIR}/dropfix_faults_test.cpp
               ${CMAKE_CURRENT_LIST_DIR}/dropfix_together_test.cpp)
target_link_libraries(dropfix_e2e_tests PRIVATE dropfix_core test_support test_main util)
target_compile_definitions(dropfix_e2e_tests PRIVATE DROPFIX_BINARY="$<TARGET_FILE:Dropfix>" DROPFIX_LAUNCHER=
                                                     DROPFIX_FOR_WINDOWS=false)
add_dependencies(dropfix_e2e_tests Dropfix)
gtest_discover_tests(dropfix_e2e_tests DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 600)
