# The screen encoder's output, read back through the pty harness's emulator,
# and its robustness against any terminal strings.
add_fuzz_target(fuzz_screen_encoder ${CMAKE_CURRENT_SOURCE_DIR}/screen_encoder_fuzz.cpp screen_readback)
