# Forms read format strings and keys from their callers: random forms, read
# with random keys.
add_fuzz_target(form_fuzz ${CMAKE_CURRENT_LIST_DIR}/form_fuzz.cpp textwin)
