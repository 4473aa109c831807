# Forms read format strings and keys from their callers: random forms, read
# with random keys. The seeds in fuzz/corpus/form_fuzz/ are inputs of the
# target's seeded mode, each the seed of a long random script.
add_fuzz_target(form_fuzz ${CMAKE_CURRENT_LIST_DIR}/form_fuzz.cpp textwin)
