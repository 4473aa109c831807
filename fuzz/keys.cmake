# The key decoder reads whatever the terminal sends.
add_fuzz_target(key_decoder_fuzz ${CMAKE_CURRENT_SOURCE_DIR}/key_decoder_fuzz.cpp textwin_terminal)
# The paste cut under a form reader of the target's own: how much of a
# paste goes in, against the rule written out in the target.
add_fuzz_target(paste_cut_fuzz ${CMAKE_CURRENT_SOURCE_DIR}/paste_cut_fuzz.cpp textwin_terminal_input)
