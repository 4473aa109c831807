# The terminal back end's small readers of outside input: ESCDELAY from the
# environment, and terminfo's strings with their delays.
add_fuzz_target(esc_delay_fuzz ${CMAKE_CURRENT_SOURCE_DIR}/esc_delay_fuzz.cpp textwin_terminal)
add_fuzz_target(terminfo_padding_fuzz ${CMAKE_CURRENT_SOURCE_DIR}/terminfo_padding_fuzz.cpp textwin_terminal)
