# The environment of the tests and of every program they start, set in one
# place (support/test_environment.h): the tests' main (test_main, which every
# test program links instead of GoogleTest's), the runners and the pty
# harness build on it, and ctest starts the shell tests and the benchmarks'
# smoke runs through in_test_environment.
add_library(test_environment STATIC ${CMAKE_CURRENT_LIST_DIR}/support/test_environment.cpp
                                     ${CMAKE_CURRENT_LIST_DIR}/support/use_test_environment.cpp)
target_include_directories(test_environment PUBLIC ${PROJECT_SOURCE_DIR})
add_library(test_main STATIC ${CMAKE_CURRENT_LIST_DIR}/support/test_main.cpp)
target_link_libraries(test_main PUBLIC test_environment GTest::gtest)
add_executable(in_test_environment ${CMAKE_CURRENT_LIST_DIR}/support/in_test_environment.cpp)
target_link_libraries(in_test_environment PRIVATE test_environment)

# What the tests, fuzz targets and benchmarks share: their temporary
# directory, whole files written and read back with their attributes, a FAT
# or exFAT file system mounted through FUSE, the lists of the project's
# documents read as rows, the entries of the terminfo database, and what
# the machine lets them do (a pseudo-terminal, tracing). A test program
# every test of which needs a pseudo-terminal adds ${NEEDS_PSEUDO_TERMINAL}
# to its sources.
add_library(test_support STATIC ${CMAKE_CURRENT_LIST_DIR}/support/temp_directory.cpp
                                 ${CMAKE_CURRENT_LIST_DIR}/support/files.cpp
                                 ${CMAKE_CURRENT_LIST_DIR}/support/file_attributes.cpp
                                 ${CMAKE_CURRENT_LIST_DIR}/support/fuse_mount.cpp
                                 ${CMAKE_CURRENT_LIST_DIR}/support/doc_tables.cpp
                                 ${CMAKE_CURRENT_LIST_DIR}/support/terminfo_entries.cpp
                                 ${CMAKE_CURRENT_LIST_DIR}/support/machine_can.cpp)
target_include_directories(test_support PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(test_support PUBLIC test_environment)
set(NEEDS_PSEUDO_TERMINAL ${CMAKE_CURRENT_LIST_DIR}/support/needs_pseudo_terminal.cpp)

# Terminfo entries that no machine has, in the form ncurses reads.
add_library(compiled_terminfo STATIC ${CMAKE_CURRENT_LIST_DIR}/support/compiled_terminfo.cpp)
target_include_directories(compiled_terminfo PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(compiled_terminfo PRIVATE Curses::tinfo)

# The screen encoder's output read back through the pty harness's emulator.
add_library(screen_readback STATIC ${CMAKE_CURRENT_LIST_DIR}/support/screen_readback.cpp)
target_link_libraries(screen_readback PUBLIC pty_harness textwin_terminal)
