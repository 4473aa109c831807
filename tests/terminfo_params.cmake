# Our fill-in of terminfo's parameters against tiparm's, over every entry of
# the system's terminfo database.
add_executable(terminfo_params_tests ${CMAKE_CURRENT_LIST_DIR}/terminfo_params_test.cpp)
target_link_libraries(terminfo_params_tests PRIVATE textwin_terminal test_support test_main)
gtest_discover_tests(terminfo_params_tests DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 600)
