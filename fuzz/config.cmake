# SKIM.CFG as any bytes in any shape of its directory, read and saved with
# the file layer's calls failing; and the string helpers that cut its values.
add_fuzz_target(config_file_fuzz ${CMAKE_CURRENT_LIST_DIR}/config_file_fuzz.cpp skimcfg_core skimcfg_installation)
add_fuzz_target(strings_fuzz ${CMAKE_CURRENT_LIST_DIR}/strings_fuzz.cpp textwin)
