# The test locales (tests/make_locales.sh), made once for the whole suite
# by the fixture test_locales into TEST_LOCALES, in the byte order of the
# machine the tests run on; each test that types in one of them requires
# the fixture (FIXTURES_REQUIRED test_locales), so that ctest makes them
# first, also for a run of that test alone. A script of the build machine,
# also in a cross build.
add_test(NAME test_locales COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/make_locales.sh ${TEST_LOCALES} "${CMAKE_CXX_BYTE_ORDER}")
set_tests_properties(test_locales PROPERTIES FIXTURES_SETUP test_locales)
