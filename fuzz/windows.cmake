# Window text output reads any bytes a caller writes: escape commands and
# their argument bytes, in random windows opened and closed between them.
add_fuzz_target(window_output_fuzz ${CMAKE_CURRENT_LIST_DIR}/window_output_fuzz.cpp textwin)
