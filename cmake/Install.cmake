# install_program(TARGET PAGE): the program into bin and its manual page
# into man1, each with a lower-case link beside it (skimcfg -> SKIMCFG,
# skimcfg.1 -> SKIMCFG.1), so that scripts and `man` find it by either name.
# The links are made in the build tree and installed as links, which
# `cmake --install` and cpack alike keep.
include_guard(GLOBAL)
include(GNUInstallDirs)

function(install_program target page)
  string(TOLOWER ${target} lower)
  set(links ${CMAKE_CURRENT_BINARY_DIR}/lower-case-links)
  file(MAKE_DIRECTORY ${links})
  file(CREATE_LINK ${target} ${links}/${lower} SYMBOLIC)
  file(CREATE_LINK ${target}.1 ${links}/${lower}.1 SYMBOLIC)
  install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${links}/${lower} DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${page} ${links}/${lower}.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
