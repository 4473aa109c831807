# What both programs decide from their environment (the locale, NO_COLOR,
# TERM, TMUX, STY), checked against the rules written out in the target,
# and the fallback for a TERM that terminfo does not know.
add_fuzz_target(environment_fuzz ${CMAKE_CURRENT_LIST_DIR}/environment_fuzz.cpp textwin_terminal dropfix_core)
