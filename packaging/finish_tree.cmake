# Run by cpack once the files are in its staging tree, before it packs them:
# the programs lose the sections a package has no use for (the compilers'
# notes), as dh_strip leaves them, and the copyright and the changelog go
# into the package's documentation directory, compressed as Debian keeps a
# changelog, and lintian's overrides go where lintian looks for them. These
# describe the package, not the programs, so they are not part of
# `cmake --install`.
set(root ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})

foreach(program ${CPACK_SKIMMER_PROGRAMS})
  execute_process(COMMAND ${CPACK_SKIMMER_STRIP} --remove-section=.comment --remove-section=.note
                          ${root}/${program} COMMAND_ERROR_IS_FATAL ANY)
endforeach()

set(doc ${root}/${CPACK_SKIMMER_DOC_DIR})
file(MAKE_DIRECTORY ${doc})
file(COPY_FILE ${CPACK_SKIMMER_COPYRIGHT} ${doc}/copyright)
file(COPY_FILE ${CPACK_SKIMMER_CHANGELOG} ${doc}/changelog.Debian)
execute_process(COMMAND ${CPACK_SKIMMER_GZIP} -9nf ${doc}/changelog.Debian COMMAND_ERROR_IS_FATAL ANY)
file(CHMOD ${doc}/copyright ${doc}/changelog.Debian.gz PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

set(overrides ${root}/${CPACK_SKIMMER_LINTIAN_OVERRIDES_DIR})
file(MAKE_DIRECTORY ${overrides})
file(COPY_FILE ${CPACK_SKIMMER_LINTIAN_OVERRIDES} ${overrides}/${CPACK_PACKAGE_NAME})
file(CHMOD ${overrides}/${CPACK_PACKAGE_NAME} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
