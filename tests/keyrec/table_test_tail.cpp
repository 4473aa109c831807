class RecordedKeys : public ::testing::TestWithParam<const Recorded*> {};

TEST_P(RecordedKeys, DecodeAsTheKeysPressed) {
  const Recorded& r = *GetParam();
  TermInfo info;
  std::string why;
  ASSERT_TRUE(load_terminfo(r.term, true, info, why)) << why;
  check_table(decoder_config_for(info, r.term, r.erase, kDefaultEscDelayMs), r.rows, r.replies);
}

INSTANTIATE_TEST_SUITE_P(Emulators, RecordedKeys, ::testing::ValuesIn(kEmulators),
                         [](const auto& param_info) {
                           std::string name = param_info.param->emulator;
                           for (char& c : name) {
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

}  // namespace
}  // namespace textwin::platform
