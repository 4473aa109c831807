# What `cmake --install` puts in place and what `cpack -G DEB` packages.
add_test(NAME install_and_package COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/install_test.sh ${PROJECT_BINARY_DIR})
