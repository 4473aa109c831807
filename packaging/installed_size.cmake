# Run by cpack once it has made the package: its Installed-Size counts a
# symbolic link as the file it names and a directory as 4 KiB, which makes
# the lower-case links cost as much as the programs and pages again. The
# package is unpacked and packed again with the size dpkg-gencontrol gives
# the same tree: each file and link in whole KiB rounded up, each directory
# one.
find_program(dpkg_deb dpkg-deb REQUIRED)

function(installed_size tree out)
  set(size 1)  # the root directory
  file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE ${tree} ${tree}/*)
  foreach(name ${entries})
    if(name MATCHES "^DEBIAN(/|$)")  # the control files, not installed
      continue()
    endif()
    set(entry ${tree}/${name})
    if(IS_SYMLINK ${entry})
      file(READ_SYMLINK ${entry} target)
      string(LENGTH "${target}" bytes)
    elseif(IS_DIRECTORY ${entry})
      math(EXPR size "${size} + 1")
      continue()
    else()
      file(SIZE ${entry} bytes)
    endif()
    math(EXPR size "${size} + (${bytes} + 1023) / 1024")
  endforeach()
  set(${out} ${size} PARENT_SCOPE)
endfunction()

foreach(deb ${CPACK_PACKAGE_FILES})
  set(tree ${CPACK_TOPLEVEL_DIRECTORY}/installed-size-tree)
  file(REMOVE_RECURSE ${tree})
  execute_process(COMMAND ${dpkg_deb} --raw-extract ${deb} ${tree} COMMAND_ERROR_IS_FATAL ANY)
  installed_size(${tree} size)
  file(READ ${tree}/DEBIAN/control control)
  string(REGEX REPLACE "\nInstalled-Size: [0-9]+\n" "\nInstalled-Size: ${size}\n" control "${control}")
  file(WRITE ${tree}/DEBIAN/control "${control}")
  execute_process(COMMAND ${dpkg_deb} --root-owner-group --build ${tree} ${deb} OUTPUT_QUIET
                  COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${tree})
endforeach()
