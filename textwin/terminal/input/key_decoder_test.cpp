// The key decoder, table by table: the bytes a terminal of each family sends
// for a key, and the PC code that must come out. Each table is also fed
// split at every byte, and one byte at a time, to show that the wait for the
// rest of a sequence does not cut it up.
#include "textwin/terminal/input/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "textwin/terminal/input/key_decoder_check.h"

namespace textwin::platform {
namespace {

using namespace std::string_literals;
using namespace test;

KeyDecoder make(TerminalFamily family, Terminfo terminfo = {}, int esc_delay = 35) {
  KeyDecoderConfig config = config_for(family, std::move(terminfo));
  config.esc_delay_ms = esc_delay;
  return KeyDecoder(config);
}

// One read with everything, then the wait runs out.
Codes decode(TerminalFamily family, const std::string& bytes, const Terminfo& terminfo = {},
             std::uint8_t console_shift = 0) {
  KeyDecoder decoder = make(family, terminfo);
  decoder.feed(bytes, 0, console_shift);
  decoder.advance(1000);
  return drain(decoder);
}

// Keys that arrive alike from every family: characters, control characters
// and the keys that send one.
// clang-format off
const std::vector<Case> kCommon = {
    {"a", {0x1E61}},    {"A", {0x1E41}},    {".", {0x342E}},    {"1", {0x0231}},
    {" ", {0x3920}},    {"!", {0x0221}},    {"z", {0x2C7A}},    {"/", {0x352F}},
    {"~", {0x297E}},    {"\\", {0x2B5C}},   {"|", {0x2B7C}},    {"=", {0x0D3D}},
    {"0", {0x0B30}},    {"?", {0x353F}},    {"\"", {0x2822}},   {"`", {0x2960}},
    {"\x12", {0x1312}}, {"\x14", {0x1414}}, {"\x19", {0x1519}}, {"\x15", {0x1615}},
    {"\x01", {0x1E01}}, {"\x1a", {0x2C1A}}, {"\x1d", {0x1B1D}}, {"\x1f", {0x0C1F}},
    {"\0"s, {0x0300}},
    {"\r", {0x1C0D}},   {"\n", {0x1C0A}},   {"\t", {0x0F09}},
    {"\x7f", {0x0E08}}, {"\x08", {0x0E7F}},
    {"\x1b[Z", {0x0F00}},
    {"\x1b", {0x011B}},
    {"ab", {0x1E61, 0x3062}},
    {"\x1b" "a", {0x1E00}},       // Alt as an Esc prefix
    {"\x1b" "1", {0x7800}},
    {"\x1b\r", {0x1C00}},
    // Code page 437 characters typed as UTF-8; others have no key.
    {"\xc3\xa9", {0x0082}},       // é
    {"\xe2\x96\x91", {0x00B0}},   // ░
    {"\xc3\x9f", {0x00E1}},       // ß
    {"\xe2\x86\x91", {0x0018}},   // ↑, a glyph below the space: not Ctrl-X (0x2D18)
    {"\xe2\x99\xaa", {0x000D}},   // ♪: not Enter (0x1C0D)
    {"\xe2\x82\xac", {}},         // € is not in the code page
    {"\xff", {}},                 // not UTF-8
    {"\xc3" "a", {0x1E61}},       // a broken character, then a letter
};

// What xterm and the terminals that follow it (kitty, VTE, foot, iTerm2,
// WezTerm) send, in normal and application cursor mode, with the xterm
// modifier forms, modifyOtherKeys and the kitty protocol.
const std::vector<Case> kXterm = {
    {"\x1bOP", {0x3B00}},       {"\x1bOQ", {0x3C00}},       {"\x1bOR", {0x3D00}},
    {"\x1bOS", {0x3E00}},       {"\x1b[15~", {0x3F00}},     {"\x1b[17~", {0x4000}},
    {"\x1b[18~", {0x4100}},     {"\x1b[19~", {0x4200}},     {"\x1b[20~", {0x4300}},
    {"\x1b[21~", {0x4400}},     {"\x1b[23~", {0x8500}},     {"\x1b[24~", {0x8600}},
    {"\x1b[A", {0x4800}},       {"\x1b[B", {0x5000}},       {"\x1b[C", {0x4D00}},
    {"\x1b[D", {0x4B00}},       {"\x1bOA", {0x4800}},       {"\x1bOB", {0x5000}},
    {"\x1bOC", {0x4D00}},       {"\x1bOD", {0x4B00}},       {"\x1b[H", {0x4700}},
    {"\x1b[F", {0x4F00}},       {"\x1bOH", {0x4700}},       {"\x1bOF", {0x4F00}},
    {"\x1b[2~", {0x5200}},      {"\x1b[3~", {0x5300}},      {"\x1b[5~", {0x4900}},
    {"\x1b[6~", {0x5100}},      {"\x1b[E", {0x4C00}},
    {"\x1b[1;5D", {0x7300}},    {"\x1b[1;5C", {0x7400}},    {"\x1b[1;5H", {0x7700}},
    {"\x1b[1;5F", {0x7500}},    {"\x1b[1;5A", {0x8D00}},    {"\x1b[1;5B", {0x9100}},
    {"\x1b[3;5~", {0x9300}},    {"\x1b[2;5~", {0x9200}},    {"\x1b[5;5~", {0x8400}},
    {"\x1b[6;5~", {0x7600}},    {"\x1b[1;2D", {0x4B00}},    {"\x1b[1;3A", {0x9800}},
    {"\x1b[3;2~", {0x5300}},    {"\x1b[1;6D", {0x7300}},    {"\x1b[1;7D", {0x9B00}},
    {"\x1b[1;2P", {0x5400}},    {"\x1b[1;5P", {0x5E00}},    {"\x1b[1;3P", {0x6800}},
    {"\x1b[21;2~", {0x5D00}},   {"\x1b[21;5~", {0x6700}},   {"\x1b[21;3~", {0x7100}},
    {"\x1b[23;2~", {0x8700}},   {"\x1b[24;5~", {0x8A00}},   {"\x1b[24;3~", {0x8C00}},
    {"\x1b[1;2R", {0x5600}},    {"\x1bO5D", {0x7300}},
    // Application keypad: the keys with Num Lock off (with Num Lock on
    // every terminal of the family sends the digits plainly).
    {"\x1bOn", {0x5300}},       {"\x1bOM", {0x1C0D}},       {"\x1bOp", {0x5200}},
    {"\x1bOq", {0x4F00}},       {"\x1bOy", {0x4900}},       {"\x1bOk", {0x4E2B}},
    {"\x1bOu", {0x4C00}},       {"\x1bOx", {0x4800}},       {"\x1bOr", {0x5000}},
    {"\x1bOm", {0x4A2D}},       {"\x1bOj", {0x372A}},       {"\x1bOo", {0x352F}},
    // modifyOtherKeys.
    {"\x1b[27;5;13~", {0x1C0A}},  {"\x1b[27;2;13~", {0x1C0D}},  {"\x1b[27;5;9~", {0x9400}},
    {"\x1b[27;5;127~", {0x0E7F}}, {"\x1b[27;5;8~", {0x0E7F}},   {"\x1b[27;6;82~", {0x1312}},
    {"\x1b[27;3;97~", {0x1E00}},  {"\x1b[27;2;33~", {0x0221}},
    // The kitty keyboard protocol.
    {"\x1b[27u", {0x011B}},       {"\x1b[13u", {0x1C0D}},       {"\x1b[13;5u", {0x1C0A}},
    {"\x1b[13;2u", {0x1C0D}},     {"\x1b[9u", {0x0F09}},        {"\x1b[9;2u", {0x0F00}},
    {"\x1b[127u", {0x0E08}},      {"\x1b[127;5u", {0x0E7F}},    {"\x1b[127;2u", {0x0E08}},
    {"\x1b[114;5u", {0x1312}},    {"\x1b[116;5u", {0x1414}},    {"\x1b[121;5u", {0x1519}},
    {"\x1b[117;5u", {0x1615}},    {"\x1b[114;6u", {0x1312}},    {"\x1b[97;3u", {0x1E00}},
    {"\x1b[97;2u", {0x1E41}},     {"\x1b[49;5u", {}},           {"\x1b[114;69u", {0x1312}},
    {"\x1b[57409u", {0x532E}},    {"\x1b[57426u", {0x5300}},    {"\x1b[57414u", {0x1C0D}},
    {"\x1b[57414;5u", {0x1C0A}},  {"\x1b[57399u", {0x5230}},    {"\x1b[57408u", {0x4939}},
    {"\x1b[57417u", {0x4B00}},    {"\x1b[57411u", {0x372A}},    {"\x1b[57427u", {0x4C00}},
    {"\x1b[114;5:1u", {0x1312}},  {"\x1b[114;5:2u", {0x1312}},  {"\x1b[114;5:3u", {}},
    {"\x1b[57441;2u", {}},        {"\x1b[57358u", {}},          {"\x1b[233u", {0x0082}},
    // Alt sent as an Esc prefix before a sequence.
    {"\x1b\x1b[A", {0x9800}},     {"\x1b\x1bOD", {0x9B00}},     {"\x1b\t", {0xA500}},
};

// tmux and screen send the VT220 Home and End; tmux passes xterm's modifier
// forms and its extended keys (modifyOtherKeys or CSI u) through.
const std::vector<Case> kTmuxScreen = {
    {"\x1b[1~", {0x4700}},     {"\x1b[4~", {0x4F00}},     {"\x1bOA", {0x4800}},
    {"\x1bOP", {0x3B00}},      {"\x1b[1;5D", {0x7300}},   {"\x1b[1;5C", {0x7400}},
    {"\x1b[1;5H", {0x7700}},   {"\x1b[1;5F", {0x7500}},   {"\x1b[27;5;13~", {0x1C0A}},
    {"\x1b[13;5u", {0x1C0A}},  {"\x1bOn", {0x532E}},      {"\x1b[21~", {0x4400}},
    // tmux 3.3 with extended-keys on, once the program asked for modifyOtherKeys.
    {"\x1b[127;5u", {0x0E7F}}, {"\x1b[9;5u", {0x9400}},     {"\x1b[1;3A", {0x9800}},
    {"\x1b" "a", {0x1E00}},
};

// The Linux console: F1-F5 as ESC [ [ A-E, Shift-Tab as ESC Tab, and its
// shift state for the keys whose bytes do not change with Ctrl or Shift.
constexpr std::uint8_t kConsoleShift = 0x01;
constexpr std::uint8_t kConsoleCtrl = 0x04;
const std::vector<Case> kLinuxConsole = {
    {"\x1b[[A", {0x3B00}},     {"\x1b[[B", {0x3C00}},     {"\x1b[[C", {0x3D00}},
    {"\x1b[[D", {0x3E00}},     {"\x1b[[E", {0x3F00}},     {"\x1b[17~", {0x4000}},
    {"\x1b[21~", {0x4400}},    {"\x1b[23~", {0x8500}},    {"\x1b[24~", {0x8600}},
    {"\x1b[1~", {0x4700}},     {"\x1b[4~", {0x4F00}},     {"\x1b[D", {0x4B00}},
    {"\x1b[C", {0x4D00}},      {"\x1b[A", {0x4800}},      {"\x1b[B", {0x5000}},
    {"\x1b[2~", {0x5200}},     {"\x1b[3~", {0x5300}},     {"\x1b[G", {0x4C00}},
    {"\x1b\t", {0x0F00}},      {"\x1bOn", {0x532E}},      {"\x1b[25~", {0x5600}},
    {"\x1b[34~", {0x5D00}},
    {"\r", {0x1C0A}, kConsoleCtrl},       {"\x7f", {0x0E7F}, kConsoleCtrl},
    {"\x1b[D", {0x7300}, kConsoleCtrl},   {"\x1b[C", {0x7400}, kConsoleCtrl},
    {"\x1b[1~", {0x7700}, kConsoleCtrl},  {"\x1b[4~", {0x7500}, kConsoleCtrl},
    {"\x1b[3~", {0x9300}, kConsoleCtrl},  {"\x1b[[J", {}, kConsoleCtrl},
    {"\r", {0x1C0D}, kConsoleShift},      {"\t", {0x0F00}, kConsoleShift},
    {"\x1b[23~", {0x5400}, kConsoleShift}, {"\x1b[24~", {0x5500}, kConsoleShift},
    {"\x1b[21~", {0x6700}, kConsoleCtrl}, {"a", {0x1E61}, kConsoleCtrl},
    {"\x12", {0x1312}, kConsoleCtrl},
};

// rxvt: VT220 function keys, Home and End as 7 and 8, '$' '^' '@' for Shift,
// Ctrl and both, lower-case finals for Shift and Ctrl with the cursor keys.
const std::vector<Case> kRxvt = {
    {"\x1b[11~", {0x3B00}},    {"\x1b[12~", {0x3C00}},    {"\x1b[13~", {0x3D00}},
    {"\x1b[14~", {0x3E00}},    {"\x1b[21~", {0x4400}},    {"\x1b[23~", {0x8500}},
    {"\x1b[24~", {0x8600}},    {"\x1b[7~", {0x4700}},     {"\x1b[8~", {0x4F00}},
    {"\x1b[A", {0x4800}},      {"\x1b[D", {0x4B00}},      {"\x1bOd", {0x7300}},
    {"\x1bOc", {0x7400}},      {"\x1bOa", {0x8D00}},      {"\x1b[d", {0x4B00}},
    {"\x1b[7^", {0x7700}},     {"\x1b[8^", {0x7500}},     {"\x1b[3^", {0x9300}},
    {"\x1b[2^", {0x9200}},     {"\x1b[3$", {0x5300}},     {"\x1b[11^", {0x5E00}},
    {"\x1b[21^", {0x6700}},    {"\x1b[23$", {0x8700}},    {"\x1b[24^", {0x8A00}},
    {"\x1b[25~", {0x5600}},    {"\x1b[34~", {0x5D00}},    {"\x1b[23@", {0x8900}},
    {"\x1bOM", {0x1C0D}},
    // The application keypad with Num Lock off (Num Lock on sends digits).
    // Alt with a keypad digit key is the PC's entry of a character by its
    // number, whatever the Num Lock state: no key; the grey Alt-Up is one.
    {"\x1bOw", {0x4700}},      {"\x1bOx", {0x4800}},      {"\x1bOy", {0x4900}},
    {"\x1bOt", {0x4B00}},      {"\x1bOu", {0x4C00}},      {"\x1bOv", {0x4D00}},
    {"\x1bOq", {0x4F00}},      {"\x1bOr", {0x5000}},      {"\x1bOs", {0x5100}},
    {"\x1bOp", {0x5200}},      {"\x1bOn", {0x5300}},      {"\x1b\x1bOx", {}},
    {"\x1b\x1b[A", {0x9800}},
};
// clang-format on

TEST(KeyDecoderTable, Common) {
  for (const auto family : {TerminalFamily::xterm, TerminalFamily::tmux, TerminalFamily::screen,
                            TerminalFamily::linux_console, TerminalFamily::rxvt, TerminalFamily::other}) {
    SCOPED_TRACE(static_cast<int>(family));
    check_table(family, kCommon);
  }
}

TEST(KeyDecoderTable, Xterm) { check_table(TerminalFamily::xterm, kXterm); }
TEST(KeyDecoderTable, Tmux) { check_table(TerminalFamily::tmux, kTmuxScreen); }
TEST(KeyDecoderTable, Screen) { check_table(TerminalFamily::screen, kTmuxScreen); }
TEST(KeyDecoderTable, LinuxConsole) { check_table(TerminalFamily::linux_console, kLinuxConsole); }
TEST(KeyDecoderTable, Rxvt) { check_table(TerminalFamily::rxvt, kRxvt); }

// The strings terminfo gives win over the built-in forms: a terminal whose
// entry says F1 is ESC [ 9 9 ~ gets F1 for it.
TEST(KeyDecoderTerminfo, StringsAreAddedToTheTable) {
  const Terminfo terminfo = {{"kf1", "\x1b[99~"},    {"kLFT5", "\x1b[5D"}, {"kpDOT", "\x1bOz"},
                             {"kcbt", "\x1b\x1b[W"}, {"kf2", "q"},         {"nonsense", "\x1b[A"}};
  check_table(TerminalFamily::xterm,
              {{"\x1b[99~", {0x3B00}},
               {"\x1b[5D", {0x7300}},
               {"\x1bOz", {0x532E}},
               {"\x1b\x1b[W", {0x0F00}},
               {"q", {0x1071}},
               {"\x1b[A", {0x4800}}},
              terminfo);
}

// Backspace is the terminal's erase character where it is 0x08 or 0x7F,
// else terminfo's kbs; the other of the two bytes is Ctrl-Backspace.
TEST(KeyDecoderTerminfo, BackspaceFollowsEraseThenKbs) {
  struct BackspaceCase {
    const char* kbs;  // null: the entry has none
    char erase;       // 0: unset
    Codes codes;      // for 0x08 0x7F
  };
  const BackspaceCase cases[] = {
      {"\x08", 0, {0x0E08, 0x0E7F}},    {"\x7f", 0, {0x0E7F, 0x0E08}},
      {nullptr, 0, {0x0E7F, 0x0E08}},   {"\x08", 0x7F, {0x0E7F, 0x0E08}},  // vt100's entry, today's keyboard
      {"\x7f", 0x08, {0x0E08, 0x0E7F}}, {"\x08", 0x15, {0x0E08, 0x0E7F}},  // erase ^U: not a Backspace byte
      {"\x08", 0x08, {0x0E08, 0x0E7F}},
  };
  for (const BackspaceCase& c : cases) {
    KeyDecoderConfig config{TerminalFamily::xterm, {}, kDefaultEscDelayMs, c.erase};
    if (c.kbs != nullptr) {
      config.terminfo_keys.emplace_back("kbs", c.kbs);
    }
    KeyDecoder decoder(config);
    decoder.feed("\x08\x7f", 0);
    EXPECT_EQ(drain(decoder), c.codes) << (c.kbs ? int{c.kbs[0]} : -1) << " erase " << int{c.erase};
  }
}

// terminfo's kb2 (the keypad's centre) and its other keypad strings do not
// take over what the family's keypad sends: mlterm's entry says kb2=\EOr,
// vt100's too, and xterm's \EOu (which zutty and Eterm send for keypad 5).
TEST(KeyDecoderTerminfo, KeypadStringsAreTheFamilys) {
  check_table(TerminalFamily::rxvt, {{"\x1bOr", {0x5000}}, {"\x1bOq", {0x4F00}}, {"\x1bOp", {0x5200}}},
              {{"kb2", "\x1bOr"}, {"kpZRO", "\x1bOp"}});
  check_table(TerminalFamily::xterm, {{"\x1bOr", {0x5000}}, {"\x1bOu", {0x4C00}}, {"\x1bOE", {0x4C00}}},
              {{"kb2", "\x1bOr"}, {"kb2", "\x1bOu"}, {"kb2", "\x1bOE"}});
}

// The entries of the real terminfo databases give the same codes as the
// built-in forms (a sample of each family's entry).
TEST(KeyDecoderTerminfo, RealEntries) {
  const Terminfo linux_entry = {{"kcbt", "\x1b\t"},  {"kf1", "\x1b[[A"}, {"khome", "\x1b[1~"},
                                {"kend", "\x1b[4~"}, {"kbs", "\x7f"},    {"kb2", "\x1b[G"}};
  check_table(TerminalFamily::linux_console, kLinuxConsole, linux_entry);
  const Terminfo rxvt_entry = {{"khome", "\x1b[7~"}, {"kend", "\x1b[8~"},  {"kLFT5", "\x1bOd"},
                               {"kRIT5", "\x1bOc"},  {"kHOM5", "\x1b[7^"}, {"kEND5", "\x1b[8^"},
                               {"kent", "\x1bOM"},   {"kf1", "\x1b[11~"}};
  check_table(TerminalFamily::rxvt, kRxvt, rxvt_entry);
  const Terminfo xterm_entry = {{"kLFT5", "\x1b[1;5D"}, {"kRIT5", "\x1b[1;5C"}, {"kHOM5", "\x1b[1;5H"},
                                {"kEND5", "\x1b[1;5F"}, {"kpDOT", "\x1bOn"},    {"khome", "\x1bOH"},
                                {"kend", "\x1bOF"},     {"kcbt", "\x1b[Z"},     {"kbs", "\x7f"}};
  check_table(TerminalFamily::xterm, kXterm, xterm_entry);
}

// Every name the back end asks terminfo for is one the decoder uses: its
// string, here one no family knows, becomes a key; a name outside the list
// is ignored. (kbs is a single byte and has a test of its own.)
TEST(KeyDecoderTerminfo, EveryNameAskedForIsUsed) {
  const std::string unknown = "\x1b[99~";
  ASSERT_EQ(decode(TerminalFamily::other, unknown), Codes{});
  for (const char* name : terminfo_key_names()) {
    if (std::string(name) == "kbs") {
      continue;
    }
    const Codes codes = decode(TerminalFamily::other, unknown, {{name, unknown}});
    ASSERT_EQ(codes.size(), 1u) << name;
    EXPECT_NE(key_name(codes[0]), "") << name;
  }
  EXPECT_EQ(decode(TerminalFamily::other, unknown, {{"kf63", unknown}}), Codes{});
}

// A lone Esc is told from the start of a sequence by the wait alone.
TEST(KeyDecoderEscWait, LoneEscWaitsForTheDeadline) {
  KeyDecoder decoder = make(TerminalFamily::xterm, {}, 35);
  decoder.feed("\x1b", 100);
  EXPECT_EQ(decoder.next(), std::nullopt);
  EXPECT_EQ(decoder.deadline(), 135);
  decoder.advance(134);
  EXPECT_EQ(decoder.next(), std::nullopt);
  decoder.advance(135);
  EXPECT_EQ(drain(decoder), (Codes{0x011B}));
  EXPECT_EQ(decoder.deadline(), std::nullopt);
}

TEST(KeyDecoderEscWait, RestOfASequenceWithinTheWaitIsOneKey) {
  KeyDecoder decoder = make(TerminalFamily::xterm, {}, 35);
  decoder.feed("\x1b", 0);
  decoder.feed("[1;", 30);
  EXPECT_EQ(decoder.deadline(), 65);  // the wait starts again with each byte
  decoder.feed("5D", 60);
  EXPECT_EQ(drain(decoder), (Codes{0x7300}));
  EXPECT_EQ(decoder.deadline(), std::nullopt);
}

TEST(KeyDecoderEscWait, BytesAfterTheWaitAreKeysOfTheirOwn) {
  // The back end did not call advance(): the late bytes settle the Esc first.
  KeyDecoder decoder = make(TerminalFamily::xterm, {}, 35);
  decoder.feed("\x1b", 0);
  decoder.feed("[A", 50);
  EXPECT_EQ(drain(decoder), (Codes{0x011B, 0x1A5B, 0x1E41}));
  decoder.feed("\x1b", 100);
  decoder.feed("a", 200);
  EXPECT_EQ(drain(decoder), (Codes{0x011B, 0x1E61}));
}

TEST(KeyDecoderEscWait, EscDelayIsConfigurable) {
  KeyDecoder slow = make(TerminalFamily::xterm, {}, 200);
  slow.feed("\x1b", 0);
  slow.advance(150);
  slow.feed("OA", 150);
  EXPECT_EQ(drain(slow), (Codes{0x4800}));
  KeyDecoder fast = make(TerminalFamily::xterm, {}, 5);
  fast.feed("\x1b", 0);
  fast.advance(10);
  fast.feed("OA", 10);
  EXPECT_EQ(drain(fast), (Codes{0x011B, 0x184F, 0x1E41}));
}

TEST(KeyDecoderEscWait, UnfinishedPrefixesSettle) {
  const std::vector<Case> cases = {
      {"\x1b\x1b", {0x011B, 0x011B}},
      {"\x1b[", {0x1A00}},  // Alt-[
      {"\x1bO", {0x1800}},  // Alt-O
      {"\x1b[1;5", {}},     // a sequence cut short
      {"\xc3", {}},         // a character cut short
      {"\x1b\x1b[", {0x011B, 0x1A00}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.bytes));
    KeyDecoder decoder = make(TerminalFamily::xterm);
    decoder.feed(c.bytes, 0);
    EXPECT_TRUE(decoder.deadline().has_value());
    decoder.advance(*decoder.deadline());
    EXPECT_EQ(drain(decoder), c.codes);
    EXPECT_EQ(decoder.deadline(), std::nullopt);
  }
}

// The unambiguous forms need no wait: the key is there as soon as its last byte.
TEST(KeyDecoderEscWait, CompleteSequencesDoNotWait) {
  for (const std::string bytes : {"\x1b[27u", "\x1b[13;5u", "\x1b[27;5;13~", "\x1b[1;5D", "\x1bOn"}) {
    KeyDecoder decoder = make(TerminalFamily::xterm);
    decoder.feed(bytes, 0);
    EXPECT_EQ(decoder.deadline(), std::nullopt) << testing::PrintToString(bytes);
    EXPECT_TRUE(decoder.next().has_value()) << testing::PrintToString(bytes);
  }
}

TEST(KeyDecoderEscWait, KeysTypedAheadComeInOrder) {
  EXPECT_EQ(decode(TerminalFamily::xterm, "x\x1b[Ay\r\x1b[21~\x1b"),
            (Codes{0x2D78, 0x4800, 0x1579, 0x1C0D, 0x4400, 0x011B}));
}

// The replies to the back end's queries are noted and never become keys.
TEST(KeyDecoderReplies, KittyAndPrimaryAttributes) {
  KeyDecoder decoder = make(TerminalFamily::xterm);
  decoder.feed("\x1b[?1u\x1b[?62;22c", 0);
  EXPECT_TRUE(decoder.replies().kitty_keyboard);
  EXPECT_TRUE(decoder.replies().primary_attributes);
  EXPECT_EQ(drain(decoder), Codes{});
}

TEST(KeyDecoderReplies, OnlyPrimaryAttributesMeansNoKittyProtocol) {
  KeyDecoder decoder = make(TerminalFamily::tmux);
  decoder.feed("a\x1b[?6", 0);
  EXPECT_FALSE(decoder.replies().primary_attributes);
  decoder.feed("4;1;9c", 5);
  EXPECT_FALSE(decoder.replies().kitty_keyboard);
  EXPECT_TRUE(decoder.replies().primary_attributes);
  decoder.advance(1000);
  EXPECT_EQ(drain(decoder), (Codes{0x1E61}));
}

// The answers of real terminals, however many attributes they list: xterm's
// DA1 answer is 36 bytes, mlterm's 33.
TEST(KeyDecoderReplies, LongAnswersAreNoted) {
  for (const std::string answer :
       {"\x1b[?64;1;2;6;9;15;16;17;18;21;22;28c", "\x1b[?63;1;2;3;4;6;7;15;18;22;29c"}) {
    KeyDecoder decoder = make(TerminalFamily::xterm);
    decoder.feed("\x1b[>41;379;0c" + answer + "a", 0);
    EXPECT_TRUE(decoder.replies().primary_attributes) << answer.substr(1);
    EXPECT_EQ(decoder.replies().secondary_attributes, "41;379;0");
    EXPECT_EQ(drain(decoder), (Codes{0x1E61}));
  }
}

// A TERM that names PuTTY says what its DA2 answer would: its cursor keys
// in the other mode are its Ctrl-arrows from the start.
TEST(KeyDecoderReplies, PuttyByNameAsByItsAnswer) {
  KeyDecoderConfig putty = config_for(TerminalFamily::xterm);
  putty.putty = true;
  check_keys(putty, "\x1b[D\x1b[A", typed({0x7300, 0x8D00}));
  check_keys(config_for(TerminalFamily::xterm), "\x1b[D\x1b[A", typed({0x4B00, 0x4800}));
  check_keys(config_for(TerminalFamily::xterm), "\x1b[D\x1b[A", typed({0x7300, 0x8D00}), 0,
             "\x1b[>0;136;0c\x1b[?6c");
}

TEST(KeyDecoderReplies, RepliesSplitAnywhere) {
  const std::string bytes = "\x1b[?0u\x1b[?1;2c\r";
  for (std::size_t cut = 1; cut < bytes.size(); ++cut) {
    KeyDecoder decoder = make(TerminalFamily::xterm);
    decoder.feed(bytes.substr(0, cut), 0);
    decoder.feed(bytes.substr(cut), 1);
    EXPECT_TRUE(decoder.replies().kitty_keyboard) << cut;
    EXPECT_TRUE(decoder.replies().primary_attributes) << cut;
    EXPECT_EQ(drain(decoder), (Codes{0x1C0D})) << cut;
  }
}

// Unknown sequences are taken whole and give nothing; what follows them is
// decoded as usual.
TEST(KeyDecoderUnknown, SequencesAreConsumedWhole) {
  const std::vector<Case> cases = {
      {"\x1b[99~a", {0x1E61}},
      {"\x1b[?1049hb", {0x3062}},
      {"\x1b[>1;2;3cc", {0x2E63}},
      {"\x1b[1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17;18;19;20xd", {0x2064}},
      {"\x1bO9;9Ze", {0x1265}},
      {"\x1b[1\r", {0x1C0D}},  // a control byte ends a broken sequence
      {"\x1b[1\x1b[A", {0x4800}},
      {"\x1b[M", {}},
      {"\x1b[~", {}},
      {"\x1b[$", {}},
      {"\x1b[;5~", {}},
      {"\x1b[99999999999u", {}},
  };
  check_table(TerminalFamily::xterm, cases);
}

TEST(KeyDecoderUnknown, OverlongSequenceIsDroppedToItsEnd) {
  KeyDecoder decoder = make(TerminalFamily::xterm);
  decoder.feed("\x1b[" + std::string(500, '1'), 0);
  decoder.feed(std::string(500, ';') + "~g", 1);
  decoder.advance(1000);
  EXPECT_EQ(drain(decoder), (Codes{0x2267}));
  EXPECT_EQ(decoder.deadline(), std::nullopt);
}

// After CSI O (an SS3 key with CSI's introducer) the SS3 sequence is what
// grows: one too long for any key is dropped to its own end, and what
// follows is decoded, however the bytes arrive.
TEST(KeyDecoderUnknown, OverlongSequenceAfterCsiOIsDroppedToItsEnd) {
  const std::string tail(62, ';');
  check_table(TerminalFamily::xterm,
              {
                  {"\x1b[O" + tail + "\"", {0x2822}},  // a byte no sequence holds ends it
                  {"\x1b[O" + tail + "3Pg", {0x2267}},
                  {"\x1b[O" + tail + "1;5P\x1b[O3P", {0x6800}},
              });
}

// A line feed is Ctrl-J, the one way to Ctrl-Enter where Ctrl-Enter sends
// what Enter sends; where a key pressed as Enter sends it (alacritty's
// keypad Enter) it is Enter.
TEST(KeyDecoderLineFeed, CtrlEnterUnlessItIsEnter) {
  check_table(TerminalFamily::xterm, {{"\n", {0x1C0A}}, {"\r", {0x1C0D}}});
  KeyDecoderConfig config = config_for(TerminalFamily::xterm);
  config.line_feed_is_enter = true;
  check_table(config, {{"\n", {0x1C0D}}, {"\r", {0x1C0D}}, {"\x1b[13;5u", {0x1C0A}}, {"\x1b\n", {0x1C00}}});
}

// --- Pasted text: between the brackets of bracketed paste.

constexpr std::string_view kStart = "\x1b[200~";
constexpr std::string_view kEnd = "\x1b[201~";

std::string pasted(std::string_view text) {
  return std::string(kStart) + std::string(text) + std::string(kEnd);
}

// The codes the text gives when typed, marked as paste number n.
Keys paste_of(const std::string& text, std::uint32_t n = 1) {
  Keys keys;
  for (const std::uint16_t code : decode(TerminalFamily::xterm, text)) {
    keys.push_back({code, n});
  }
  return keys;
}

Keys operator+(Keys a, const Keys& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct PasteCase {
  std::string bytes;
  Keys keys;
};

// Printable characters arrive as typed, each marked with its paste's
// number; line ends, tabs, Esc and every other control character are
// dropped, so nothing in a paste moves, accepts or leaves; what follows
// the paste is typed again.
TEST(KeyDecoderPaste, TextArrivesAsTextAndNothingElse) {
  const std::vector<PasteCase> cases = {
      {pasted("Line one\r\nLine two\r\n"), paste_of("Line oneLine two")},
      {pasted("C:\\BBS\n"), paste_of("C:\\BBS")},
      {pasted("a\tb\x1b\x7f\x08\x03\x1a c"), paste_of("ab c")},
      {pasted("\x1b[A\x1b[21~\x1bOP"), paste_of("[A[21~OP")},  // a key's bytes are text too
      {pasted("\xc3\xa9t\xc3\xa9 \xe2\x82\xac \xc2\x85"),
       paste_of("\xc3\xa9t\xc3\xa9  ")},                                     // é kept, € and NEL not
      {pasted("\xe2\x86\x91\xe2\x99\xaa"), Keys{{0x0018, 1}, {0x000D, 1}}},  // glyphs, not keys
      {pasted("\x1b[20x\x1b[201"), paste_of("[20x[201")},                    // a part of the end is text
      {pasted("\r") + "\r", typed({0x1C0D})},
      {pasted("") + "\x1b[21~", typed({0x4400})},
      {pasted("ab") + "x" + pasted("c"), paste_of("ab") + typed({0x2D78}) + paste_of("c", 2)},
      {"\x1b[201~a", typed({0x1E61})},  // an end without a start is an unknown sequence
  };
  for (const PasteCase& c : cases) {
    check_keys(config_for(TerminalFamily::xterm), c.bytes, c.keys);
  }
}

// A paste has no Esc wait: its bytes, and a part of its end, wait for the
// rest however long it takes.
TEST(KeyDecoderPaste, WaitsForItsEndWithoutADeadline) {
  KeyDecoder decoder = make(TerminalFamily::xterm);
  decoder.feed(std::string(kStart) + "ab\x1b[20", 0);
  EXPECT_EQ(decoder.deadline(), std::nullopt);
  decoder.advance(60'000);
  EXPECT_EQ(drain_keys(decoder), paste_of("ab"));
  decoder.feed("1~\x1b", 60'000);
  EXPECT_EQ(decoder.deadline(), 60'035) << "typed again: a lone Esc waits";
  decoder.advance(60'035);
  EXPECT_EQ(drain_keys(decoder), typed({0x011B}));
}

// A stop throws away the input not yet read: the end of a paste then never
// comes, and what is typed after `fg` is keys again.
TEST(KeyDecoderPaste, DiscardedInputEndsAPaste) {
  KeyDecoder decoder = make(TerminalFamily::xterm);
  decoder.feed(std::string(kStart) + "ab", 0);
  EXPECT_EQ(drain_keys(decoder), paste_of("ab"));
  decoder.input_discarded();
  decoder.feed("\rc", 10);
  EXPECT_EQ(drain_keys(decoder), typed({0x1C0D, 0x2E63}));
}

// The brackets terminfo names (PS, PE) are the ones looked for; every
// entry gives xterm's, and an entry that gives none keeps them.
TEST(KeyDecoderPaste, BracketsFromTerminfo) {
  KeyDecoderConfig config = config_for(TerminalFamily::xterm);
  config.paste_start = "\x1b[300~";
  config.paste_end = "\x1b[301~";
  check_keys(config, "\x1b[300~a\rb\x1b[301~\r", paste_of("ab") + typed({0x1C0D}));
  config.paste_start = "";
  config.paste_end = "";
  check_keys(config, pasted("a\r"), paste_of("a"));
}

// --- Mouse reports: the wheel as Up and Down, nothing else.

TEST(KeyDecoderMouse, OnlyTheWheelMoves) {
  const std::vector<Case> cases = {
      // SGR form (1006): press M, release m.
      {"\x1b[<64;10;5M", {0x4800}},
      {"\x1b[<65;10;5M", {0x5000}},
      {"\x1b[<68;1;1M", {0x4800}},     // with Shift
      {"\x1b[<81;200;60M", {0x5000}},  // with Ctrl
      {"\x1b[<0;10;5M", {}},           // a click ...
      {"\x1b[<0;10;5m", {}},           // ... and its release
      {"\x1b[<2;10;5M", {}},
      {"\x1b[<32;11;5M", {}},  // a drag
      {"\x1b[<66;10;5M", {}},  // the wheel sideways
      {"\x1b[<64;10;5m", {}},
      {"\x1b[<;10;5M", {}},
      {"\x1b[<64M", {}},
      // The first form (1000 alone): ESC [ M, then 32 + button, column, row.
      {"\x1b[M`!!", {0x4800}},
      {"\x1b[Ma!!", {0x5000}},
      {"\x1b[M`\xff\xff", {0x4800}},
      {"\x1b[M !!", {}},
      {"\x1b[M#!!", {}},
      {"\x1b[M\x1b[A", {}},  // whatever the three bytes are
      // Each report is taken whole: what follows is typed.
      {"\x1b[<64;10;5Ma\x1b[<0;1;1Mb\x1b[M !!c", {0x4800, 0x1E61, 0x3062, 0x2E63}},
  };
  check_table(TerminalFamily::xterm, cases);
  check_table(TerminalFamily::screen, cases);
  check_table(TerminalFamily::rxvt, cases);
}

TEST(KeyDecoderMouse, ACutFirstFormSettlesToNothing) {
  KeyDecoder decoder = make(TerminalFamily::xterm);
  decoder.feed("\x1b[M`", 0);
  ASSERT_TRUE(decoder.deadline().has_value());
  decoder.advance(*decoder.deadline());
  decoder.feed("a", 100);
  EXPECT_EQ(drain(decoder), (Codes{0x1E61}));
}

TEST(KeyDecoderFamily, FromTerm) {
  EXPECT_EQ(family_of("xterm-256color"), TerminalFamily::xterm);
  EXPECT_EQ(family_of("xterm-kitty"), TerminalFamily::xterm);
  EXPECT_EQ(family_of("tmux-256color"), TerminalFamily::tmux);
  EXPECT_EQ(family_of("screen.xterm-256color"), TerminalFamily::screen);
  EXPECT_EQ(family_of("linux"), TerminalFamily::linux_console);
  EXPECT_EQ(family_of("rxvt-unicode-256color"), TerminalFamily::rxvt);
  EXPECT_EQ(family_of("mlterm"), TerminalFamily::rxvt);
  EXPECT_EQ(family_of("st-256color"), TerminalFamily::rxvt);
  EXPECT_EQ(family_of("stterm-256color"), TerminalFamily::rxvt);
  EXPECT_EQ(family_of("sun"), TerminalFamily::xterm);
  EXPECT_EQ(family_of(static_cast<const char*>(nullptr)), TerminalFamily::other);
}

TEST(KeyName, NamesOfTheTableAndCharacters) {
  const std::vector<std::pair<std::uint16_t, std::string>> cases = {
      {0x011B, "Esc"},      {0x0E08, "Backspace"}, {0x0E7F, "Ctrl-Backspace"}, {0x0F00, "Shift-Tab"},
      {0x0F09, "Tab"},      {0x1312, "Ctrl-R"},    {0x1C0A, "Ctrl-Enter"},     {0x1C0D, "Enter"},
      {0x342E, "'.'"},      {0x4400, "F10"},       {0x4700, "Home"},           {0x4800, "Up"},
      {0x532E, "Keypad ."}, {0x7300, "Ctrl-Left"}, {0x7700, "Ctrl-Home"},      {0x1E61, "'a'"},
      {0x1E41, "'A'"},      {0x3920, "Space"},     {0x9800, "Alt-Up"},         {0x1E00, "Alt-A"},
      {0x8600, "F12"},      {0x5400, "Shift-F1"},  {0x0082, "'\xc3\xa9'"},     {0x0000, ""},
      {0xFFFF, ""},
  };
  for (const auto& [code, name] : cases) {
    EXPECT_EQ(key_name(code), name) << std::hex << code;
  }
}

}  // namespace
}  // namespace textwin::platform
