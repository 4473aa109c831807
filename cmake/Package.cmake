# `cpack -G DEB` in a build directory: the Debian package skimmer of both
# programs, their lower-case links and manual pages under /usr, with the
# copyright and the changelog under /usr/share/doc/skimmer, as lintian
# expects a package to be.
#
# The package takes the programs linked against the shared libraries (the
# default build), so that a fix to the C library, the C++ library or
# ncurses reaches them with the distribution's update of that library, and
# its Depends are what dpkg-shlibdeps finds the programs need. A build that
# links them statically (for their start-up time and memory) or under the
# sanitizers is refused by cpack with a line that says how to configure one.
include_guard(GLOBAL)

set(PACKAGE_CONTACT "Skimmer setup project <skimmer-setup@example.org>"
    CACHE STRING "The Debian package's maintainer, as: Name <address>")

set(CPACK_PACKAGE_NAME skimmer)
set(CPACK_PACKAGE_CONTACT "${PACKAGE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "setup program of a BBS door and drop-file converter")
# Read here rather than named as CPACK_PACKAGE_DESCRIPTION_FILE, which cpack
# escapes for XML (an apostrophe would reach the package as "&apos;").
file(READ ${PROJECT_SOURCE_DIR}/packaging/description CPACK_DEBIAN_PACKAGE_DESCRIPTION)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION comm)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Terminfo entries beyond the basic ones (rxvt-unicode, st, kitty ...).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS ncurses-term)

# What the scripts below are told of this build (CPACK_ variables reach them).
set(CPACK_SKIMMER_SANITIZE ${SANITIZE})
set(CPACK_SKIMMER_STATIC)
foreach(program DROPFIX SKIMCFG)
  if(${program}_STATIC)
    list(APPEND CPACK_SKIMMER_STATIC ${program}_STATIC)
  endif()
endforeach()
set(CPACK_SKIMMER_PROGRAMS ${CMAKE_INSTALL_BINDIR}/Dropfix ${CMAKE_INSTALL_BINDIR}/SKIMCFG)
set(CPACK_SKIMMER_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/skimmer)
set(CPACK_SKIMMER_COPYRIGHT ${PROJECT_SOURCE_DIR}/packaging/copyright)
set(CPACK_SKIMMER_CHANGELOG ${PROJECT_BINARY_DIR}/packaging/changelog.Debian)
set(CPACK_SKIMMER_LINTIAN_OVERRIDES ${PROJECT_SOURCE_DIR}/packaging/lintian-overrides)
set(CPACK_SKIMMER_LINTIAN_OVERRIDES_DIR ${CMAKE_INSTALL_DATADIR}/lintian/overrides)
set(CPACK_SKIMMER_STRIP ${CMAKE_STRIP})
set(CPACK_SKIMMER_GZIP ${GZIP_PROGRAM})

set(PACKAGE_VERSION ${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE})
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.Debian.in ${CPACK_SKIMMER_CHANGELOG} @ONLY)

set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/packaging/check_build.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/finish_tree.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/installed_size.cmake)
include(CPack)
