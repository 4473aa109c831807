# SKIM.CFG as any bytes in any shape of its directory, read and saved with
# the file layer's calls failing; and the string helpers that cut its values.
add_fuzz_target(config_file_fuzz ${CMAKE_CURRENT_LIST_DIR}/config_file_fuzz.cpp skimcfg_core skimcfg_installation)
add_fuzz_target(strings_fuzz ${CMAKE_CURRENT_LIST_DIR}/strings_fuzz.cpp textwin)
# SKIMCFG's run itself: the form of its settings read with any keys, over
# any SKIM.CFG, the saves failing as the file layer's calls fail.
add_fuzz_target(settings_form_fuzz ${CMAKE_CURRENT_LIST_DIR}/settings_form_fuzz.cpp skimcfg_core skimcfg_installation)
