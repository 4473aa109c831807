# What the tests, fuzz targets and benchmarks share: their temporary
# directory, and whole files written and read back.
add_library(test_support STATIC ${CMAKE_CURRENT_LIST_DIR}/support/temp_directory.cpp
                                 ${CMAKE_CURRENT_LIST_DIR}/support/files.cpp)
target_include_directories(test_support PUBLIC ${PROJECT_SOURCE_DIR})
