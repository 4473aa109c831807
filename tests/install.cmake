# What `cmake --install` puts in place.
add_test(NAME install_tree COMMAND $<TARGET_FILE:in_test_environment> bash ${CMAKE_CURRENT_LIST_DIR}/install_test.sh ${PROJECT_BINARY_DIR})

# The Debian package, made as scripts/package.sh makes it (dpkg-buildpackage
# from debian/ on a copy of the tree), then unpacked and checked, checked by
# lintian, and made twice more in other settings to show that it comes out
# the same. Only in a build without the sanitizers: the package is the same
# whichever build asks. These builds leave the tests out (nocheck), which
# run in this very build; the package's own build leaves these tests out,
# which would build it again inside.
option(DEBIAN_PACKAGE_TESTS "Build the Debian package from debian/ in the tests and check it" ON)
if(NOT SANITIZE AND DEBIAN_PACKAGE_TESTS)
  set(package_build ${CMAKE_CURRENT_BINARY_DIR}/debian-package)
  set(run $<TARGET_FILE:in_test_environment>)
  set(nocheck env "DEB_BUILD_OPTIONS=nocheck parallel=4" DEB_BUILD_PROFILES=nocheck)
  add_test(NAME debian_package_build COMMAND ${run} ${nocheck} bash ${PROJECT_SOURCE_DIR}/scripts/package.sh ${package_build})
  add_test(NAME debian_package_contents COMMAND ${run} bash ${CMAKE_CURRENT_LIST_DIR}/package_test.sh ${package_build})
  add_test(NAME debian_package_lintian COMMAND ${run} bash ${CMAKE_CURRENT_LIST_DIR}/lintian_test.sh ${package_build})
  add_test(NAME debian_package_reproducible
           COMMAND ${run} bash ${PROJECT_SOURCE_DIR}/scripts/reproducible.sh ${CMAKE_CURRENT_BINARY_DIR}/reproducible)
  # COST: about the seconds of a first build of the package, so that a ctest
  # that has kept no timings yet (a fresh build, CI's) starts it among the
  # first, and the two tests that wait for it are not left to the end.
  set_tests_properties(debian_package_build PROPERTIES FIXTURES_SETUP debian_package TIMEOUT 900 COST 13)
  set_tests_properties(debian_package_contents debian_package_lintian PROPERTIES FIXTURES_REQUIRED debian_package)
  set_tests_properties(debian_package_lintian PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)
  # The longest test of the suite (its second build runs one job): started
  # first, also by a ctest that has kept no timings yet.
  set_tests_properties(debian_package_reproducible PROPERTIES TIMEOUT 900 COST 45)
endif()
