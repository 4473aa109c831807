# The recordings of real key presses (tests/keyrec/record.sh) as data: their
# reader, the test that decodes them against the PC codes the keys pressed
# must give, and keyrec_replay, which shows a recording press by press, by
# hand (see docs/keys.md).
add_library(keyrec_data STATIC ${CMAKE_CURRENT_SOURCE_DIR}/keyrec/key_recording.cpp)
target_include_directories(keyrec_data PUBLIC ${PROJECT_SOURCE_DIR})

add_executable(keyrec_replay ${CMAKE_CURRENT_SOURCE_DIR}/keyrec/keyrec_replay.cpp)
target_link_libraries(keyrec_replay PRIVATE keyrec_data textwin_terminal)
target_compile_definitions(keyrec_replay PRIVATE KEYREC_DIR="${CMAKE_CURRENT_SOURCE_DIR}/keyrec")

add_executable(recorded_keys_tests ${CMAKE_CURRENT_SOURCE_DIR}/keyrec/recorded_keys_test.cpp)
target_link_libraries(recorded_keys_tests PRIVATE keyrec_data textwin_terminal test_main)
target_compile_definitions(recorded_keys_tests PRIVATE KEYREC_DIR="${CMAKE_CURRENT_SOURCE_DIR}/keyrec")
gtest_discover_tests(recorded_keys_tests DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
