# GoogleTest and GoogleMock as GTest::gtest_main and GTest::gmock: the
# installed libraries, or in a cross build the sources that Debian's
# googletest package installs (/usr/src/googletest), built for the target
# with the build's own compiler. Neither takes the project's warning flags,
# and their headers are system headers to the code that includes them.
include_guard(GLOBAL)
if(NOT CMAKE_CROSSCOMPILING)
  find_package(GTest REQUIRED)
  include(GoogleTest)
  return()
endif()

set(GOOGLETEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest's sources, for a cross build")
if(NOT EXISTS ${GOOGLETEST_SOURCE_DIR}/CMakeLists.txt)
  message(FATAL_ERROR "no GoogleTest sources in ${GOOGLETEST_SOURCE_DIR}: install googletest (Debian)")
endif()
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${GOOGLETEST_SOURCE_DIR} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
foreach(library gtest gtest_main gmock gmock_main)
  set_property(TARGET ${library} PROPERTY COMPILE_OPTIONS "")
endforeach()
include(GoogleTest)
