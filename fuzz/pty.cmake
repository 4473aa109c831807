# The end-to-end harness reads whatever the program under test writes.
if(TARGET pty_harness)
  add_fuzz_target(pty_emulator_fuzz ${CMAKE_CURRENT_LIST_DIR}/pty_emulator_fuzz.cpp pty_harness)
endif()
