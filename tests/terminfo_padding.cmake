# Every terminal of the system's terminfo database, through both programs'
# readers of terminfo: no delay ("$<5>") may reach a terminal as text.
add_executable(terminfo_padding_tests ${CMAKE_CURRENT_LIST_DIR}/terminfo_padding_test.cpp)
target_link_libraries(terminfo_padding_tests PRIVATE textwin_terminal dropfix_core test_support test_main)
gtest_discover_tests(terminfo_padding_tests DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 600)
