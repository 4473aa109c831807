# The key decoder reads whatever the terminal sends.
add_fuzz_target(key_decoder_fuzz ${CMAKE_CURRENT_SOURCE_DIR}/key_decoder_fuzz.cpp textwin_terminal)
