# The tests' support in the Windows build: their environment and main, and
# their temporary directories and files. The end-to-end tests of the
# Windows programs run from the Linux build, which starts them under Wine
# (tests/windows_e2e.cmake).
add_library(test_environment STATIC ${CMAKE_CURRENT_LIST_DIR}/support/test_environment.cpp
                                     ${CMAKE_CURRENT_LIST_DIR}/support/use_test_environment_windows.cpp)
target_include_directories(test_environment PUBLIC ${PROJECT_SOURCE_DIR})
add_library(test_main STATIC ${CMAKE_CURRENT_LIST_DIR}/support/test_main.cpp)
target_link_libraries(test_main PUBLIC test_environment GTest::gtest)

add_library(test_support STATIC ${CMAKE_CURRENT_LIST_DIR}/support/temp_directory_windows.cpp
                                 ${CMAKE_CURRENT_LIST_DIR}/support/files.cpp
                                 ${CMAKE_CURRENT_LIST_DIR}/support/doc_tables.cpp)
target_include_directories(test_support PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(test_support PUBLIC test_environment)

# Another program that holds a file open, shared with no one, for the
# end-to-end tests that run from the Linux build.
add_executable(hold_open ${CMAKE_CURRENT_LIST_DIR}/windows/hold_open.cpp)
