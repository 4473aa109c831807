# install_program(TARGET PAGE): the program into bin and its manual page,
# compressed as man expects it (gzip -9n: no name, no time stamp, so the
# same page gives the same bytes), into man1, each with a lower-case link
# beside it (skimcfg -> SKIMCFG, skimcfg.1.gz -> SKIMCFG.1.gz), so that
# scripts and `man` find it by either name. The links are made in the build
# tree and installed as links. The programs are the component `programs`,
# the pages and links `pages_and_links`: the Debian package takes the
# programs alone (`cmake --install --component programs`) and has debhelper
# install the pages and make the links. On Windows the program alone: no
# manual pages, and names there are found whatever their case
# (scripts/package-windows.sh makes the zip).
include_guard(GLOBAL)
include(GNUInstallDirs)
if(WIN32)
  function(install_program target page)
    install(TARGETS ${target} RUNTIME DESTINATION . COMPONENT programs)
  endfunction()
  return()
endif()
find_program(GZIP_PROGRAM gzip REQUIRED)

function(install_program target page)
  string(TOLOWER ${target} lower)
  get_filename_component(page_name ${page} NAME)
  set(pages ${CMAKE_CURRENT_BINARY_DIR}/man)
  set(compressed ${pages}/${page_name}.gz)
  add_custom_command(OUTPUT ${compressed}
                     COMMAND ${CMAKE_COMMAND} -E copy ${page} ${pages}/${page_name}
                     COMMAND ${GZIP_PROGRAM} -9nf ${pages}/${page_name}
                     DEPENDS ${page} VERBATIM)
  add_custom_target(${target}_page ALL DEPENDS ${compressed})

  set(links ${CMAKE_CURRENT_BINARY_DIR}/lower-case-links)
  file(MAKE_DIRECTORY ${links})
  file(CREATE_LINK ${target} ${links}/${lower} SYMBOLIC)
  file(CREATE_LINK ${page_name}.gz ${links}/${lower}.1.gz SYMBOLIC)
  install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT programs)
  install(FILES ${links}/${lower} DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT pages_and_links)
  install(FILES ${compressed} ${links}/${lower}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
          COMPONENT pages_and_links)
endfunction()
