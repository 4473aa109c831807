# ncursesw's libraries as imported targets: Curses::tinfo (terminfo alone,
# for Dropfix's colours) and Curses::ncursesw (the terminal back end).
# pkg-config is asked where it is installed; otherwise the libraries and
# term.h are looked for in the usual places, since a packager's machine may
# carry no more than a compiler, CMake and ncursesw. Libraries are linked by
# name (-ltinfo), so that a static link of a program finds the static one.
include_guard(GLOBAL)
find_package(PkgConfig QUIET)

# add_curses_library(TARGET MODULE [EXTRA_LIBS...]): TARGET from the
# pkg-config module MODULE, or from the library of that name (and the extra
# ones, where they exist) without pkg-config.
function(add_curses_library target module)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  string(TOUPPER "CURSES_${module}" prefix)
  if(PKG_CONFIG_FOUND)
    pkg_check_modules(${prefix} QUIET ${module})
  endif()
  if(${prefix}_FOUND)
    target_compile_options(${target} INTERFACE ${${prefix}_CFLAGS_OTHER})
    target_include_directories(${target} INTERFACE ${${prefix}_INCLUDE_DIRS})
    target_link_directories(${target} INTERFACE ${${prefix}_LIBRARY_DIRS})
    target_link_libraries(${target} INTERFACE ${${prefix}_LIBRARIES})
    return()
  endif()
  find_path(${prefix}_HEADER_DIR term.h PATH_SUFFIXES ncursesw ncurses)
  find_library(${prefix}_LIBRARY ${module})
  if(NOT ${prefix}_HEADER_DIR OR NOT ${prefix}_LIBRARY)
    message(FATAL_ERROR "${module} not found: install ncursesw's development files (Debian: libncurses-dev)")
  endif()
  get_filename_component(library_dir ${${prefix}_LIBRARY} DIRECTORY)
  target_include_directories(${target} INTERFACE ${${prefix}_HEADER_DIR})
  target_link_directories(${target} INTERFACE ${library_dir})
  target_link_libraries(${target} INTERFACE ${module})
  foreach(extra ${ARGN})
    find_library(${prefix}_${extra}_LIBRARY ${extra} HINTS ${library_dir})
    if(${prefix}_${extra}_LIBRARY)
      target_link_libraries(${target} INTERFACE ${extra})
    endif()
  endforeach()
endfunction()

add_curses_library(Curses::tinfo tinfo)
add_curses_library(Curses::ncursesw ncursesw tinfo)
