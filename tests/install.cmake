# What `cmake --install` puts in place.
add_test(NAME install_tree COMMAND $<TARGET_FILE:in_test_environment> bash ${CMAKE_CURRENT_LIST_DIR}/install_test.sh ${PROJECT_BINARY_DIR})

# The Debian package, made as scripts/package.sh makes it, in a build of its
# own (the programs linked against the shared libraries, with Debian's
# flags), then unpacked and checked, and checked by lintian. Only in a build
# without the sanitizers: the package is the same whichever build asks.
if(NOT SANITIZE)
  set(package_build ${CMAKE_CURRENT_BINARY_DIR}/debian-package)
  add_test(NAME debian_package_build COMMAND $<TARGET_FILE:in_test_environment> bash ${PROJECT_SOURCE_DIR}/scripts/package.sh ${package_build})
  add_test(NAME debian_package_contents COMMAND $<TARGET_FILE:in_test_environment> bash ${CMAKE_CURRENT_LIST_DIR}/package_test.sh ${package_build})
  add_test(NAME debian_package_lintian COMMAND $<TARGET_FILE:in_test_environment> bash ${CMAKE_CURRENT_LIST_DIR}/lintian_test.sh ${package_build})
  # COST: about the seconds of a first build of the package, so that a ctest
  # that has kept no timings yet (a fresh build, CI's) starts it among the
  # first, and the two tests that wait for it are not left to the end.
  set_tests_properties(debian_package_build PROPERTIES FIXTURES_SETUP debian_package TIMEOUT 900 COST 13)
  set_tests_properties(debian_package_contents debian_package_lintian PROPERTIES FIXTURES_REQUIRED debian_package)
  set_tests_properties(debian_package_lintian PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)
endif()
