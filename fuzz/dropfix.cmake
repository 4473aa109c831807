# Dropfix's readers of outside input: the two drop files through a whole cycle.
add_fuzz_target(dropfix_cycle_fuzz ${CMAKE_CURRENT_LIST_DIR}/dropfix_cycle_fuzz.cpp dropfix_core fuzz_harness_files)
# The command line: the first word and the action it chooses.
add_fuzz_target(dropfix_command_fuzz ${CMAKE_CURRENT_LIST_DIR}/dropfix_command_fuzz.cpp dropfix_core)
# One run of either procedure with the file layer's calls failing as the
# input says: every file old or new, the 2.0/g record never lost, the halt
# with the code of the call that failed.
add_fuzz_target(dropfix_faults_fuzz ${CMAKE_CURRENT_LIST_DIR}/dropfix_faults_fuzz.cpp dropfix_core fuzz_harness_files)
