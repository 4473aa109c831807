# keyrec_replay: a recording of real key presses (tests/keyrec/record.sh)
# through the key decoder, by hand (see docs/keys.md).
add_executable(keyrec_replay ${CMAKE_CURRENT_SOURCE_DIR}/keyrec/keyrec_replay.cpp)
target_link_libraries(keyrec_replay PRIVATE textwin_terminal)
