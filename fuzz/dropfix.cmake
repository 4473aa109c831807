# Dropfix's readers of outside input: the two drop files through a whole cycle.
add_fuzz_target(dropfix_cycle_fuzz ${CMAKE_CURRENT_LIST_DIR}/dropfix_cycle_fuzz.cpp dropfix_core test_support)
# The command line: the first word and the action it chooses.
add_fuzz_target(dropfix_command_fuzz ${CMAKE_CURRENT_LIST_DIR}/dropfix_command_fuzz.cpp dropfix_core)
