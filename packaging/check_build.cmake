# Read by cpack before it packages: a Debian package is made only of a
# build whose programs use the shared libraries, and only where
# dpkg-shlibdeps can name the packages of those libraries.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
if(CPACK_SKIMMER_SANITIZE)
  message(FATAL_ERROR "This build runs the programs under the sanitizers; the Debian package is made "
                      "of a build configured without -DSANITIZE=ON.")
endif()
if(CPACK_SKIMMER_STATIC)
  list(TRANSFORM CPACK_SKIMMER_STATIC APPEND "=OFF" OUTPUT_VARIABLE off)
  list(TRANSFORM off PREPEND "-D")
  list(JOIN off " " off)
  message(FATAL_ERROR "This build links programs statically; the Debian package takes them linked "
                      "against the shared libraries: configure with ${off} (the default).")
endif()
find_program(CPACK_SKIMMER_SHLIBDEPS dpkg-shlibdeps)
if(NOT CPACK_SKIMMER_SHLIBDEPS)
  message(FATAL_ERROR "dpkg-shlibdeps names the libraries' packages for Depends: install dpkg-dev.")
endif()
