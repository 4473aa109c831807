# The terminal back end's small readers of outside input: ESCDELAY from the
# environment, and terminfo's strings with their delays.
add_fuzz_target(esc_delay_fuzz ${CMAKE_CURRENT_SOURCE_DIR}/esc_delay_fuzz.cpp textwin_terminal)
add_fuzz_target(terminfo_padding_fuzz ${CMAKE_CURRENT_SOURCE_DIR}/terminfo_padding_fuzz.cpp textwin_terminal)
# Terminfo entries that no machine has, compiled by the target into its own
# TERMINFO directory, as the library and Dropfix read them.
add_fuzz_target(terminfo_entry_fuzz ${CMAKE_CURRENT_SOURCE_DIR}/terminfo_entry_fuzz.cpp textwin_terminal dropfix_core
                fuzz_harness_files compiled_terminfo)
