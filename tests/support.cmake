# What the tests, fuzz targets and benchmarks share: their temporary
# directory, whole files written and read back with their attributes, a FAT
# or exFAT file system mounted through FUSE, the lists of the project's
# documents read as rows, and the entries of the terminfo database.
add_library(test_support STATIC ${CMAKE_CURRENT_LIST_DIR}/support/temp_directory.cpp
                                 ${CMAKE_CURRENT_LIST_DIR}/support/files.cpp
                                 ${CMAKE_CURRENT_LIST_DIR}/support/file_attributes.cpp
                                 ${CMAKE_CURRENT_LIST_DIR}/support/fuse_mount.cpp
                                 ${CMAKE_CURRENT_LIST_DIR}/support/doc_tables.cpp
                                 ${CMAKE_CURRENT_LIST_DIR}/support/terminfo_entries.cpp)
target_include_directories(test_support PUBLIC ${PROJECT_SOURCE_DIR})

# The screen encoder's output read back through the pty harness's emulator.
add_library(screen_readback STATIC ${CMAKE_CURRENT_LIST_DIR}/support/screen_readback.cpp)
target_link_libraries(screen_readback PUBLIC pty_harness textwin_terminal)
