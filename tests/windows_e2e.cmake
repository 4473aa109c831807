# The Windows programs end to end, from the Linux build: Dropfix.exe under
# Wine through the same runner and state table as the Linux program, beside
# the Linux program where the two are compared, and with another Windows
# program holding a file open (hold_open.exe). They need the Windows build
# (WINDOWS_BUILD, scripts/windows_test.sh makes it), so ctest does not run
# them: scripts/windows_test.sh does, after that build.
set(WINDOWS_BUILD ${PROJECT_SOURCE_DIR}/build/windows CACHE PATH "The Windows build whose programs the Windows end-to-end tests run")
add_executable(dropfix_windows_e2e_tests ${CMAKE_CURRENT_LIST_DIR}/dropfix_runner.cpp
                                         ${CMAKE_CURRENT_LIST_DIR}/dropfix_states_test.cpp
                                         ${CMAKE_CURRENT_LIST_DIR}/windows_dropfix_test.cpp)
target_link_libraries(dropfix_windows_e2e_tests PRIVATE dropfix_core test_support test_main util)
target_compile_definitions(dropfix_windows_e2e_tests PRIVATE
  DROPFIX_BINARY="${WINDOWS_BUILD}/dropfix/Dropfix.exe" DROPFIX_LAUNCHER="${PROJECT_SOURCE_DIR}/scripts/wine.sh"
  DROPFIX_FOR_WINDOWS=true LINUX_DROPFIX="$<TARGET_FILE:Dropfix>" HOLD_OPEN="${WINDOWS_BUILD}/tests/hold_open.exe")
add_dependencies(dropfix_windows_e2e_tests Dropfix)
