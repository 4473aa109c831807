// Dropfix end to end: every ending of the two procedures with both files'
// bytes, the exit code and the messages; the dispatch on the first word; the
// help screen; the colours on a terminal.
#include <gtest/gtest.h>

#include <cctype>

#include "dropfix_fixture.h"
#include "tests/support/machine_can.h"
#include "tests/support/test_names.h"

namespace dropfix::test {
namespace {

using File = std::optional<std::string>;
// Stands for a file that does not exist, as opposed to "", a file of no bytes.
const File kNone = std::nullopt;

// One run of the program: the two drop files before it, the words given, and the files, output and
// exit code expected after it. The rows are filled by position, so the order of the fields
// matters, above all among the four neighbouring File members.
struct StateCase {
  std::string name;
  std::vector<std::string> args;
  File info_before, saved_before;
  File info_after, saved_after;
  std::string out;
  int exit_code;
};

// Works on its own copy, so `r` and `d` stay intact for the other rows. The value goes in low byte
// first: 0xBEEF at 445 puts EF at 445 and BE at 446.
std::string Changed(std::string record, std::size_t at, int width, std::uint32_t value) {
  PutLe(record, at, width, value);
  return record;
}

// Every expected record comes from `r`. As `d` is made by the library's own MapTo111, the rows
// test which bytes end up in which file, not whether the mapping itself is right. The shortened
// records are one byte under a full one, 2362 of 2363 and 1492 of 1493, to hit the exact limit.
std::vector<StateCase> StateCases() {
  const std::string r = Record20g();
  const std::string d = Down(r);
  // 2363 + 637 = 3000 bytes. Converting keeps all 3000 in Exit.BBS, but regenerating from them
  // writes back only the 2363 of the record.
  const std::string longer = r + std::string(637, 'T');
  // These two differ from `d` in the match string alone, the second merely in its case, and both
  // must be refused with the two files deleted.
  const std::string other = Down(Record20g("NODE2-SYSOP"));
  const std::string other_case = Down(Record20g("node1-sysop"));
  // Changes made to the 1.11 record alone that must not reach the regenerated file: the row using
  // it expects plain `r`. The change at 445 in the row before it is the opposite case and turns up
  // at 1299 of the 2.0/g record.
  std::string d_new_strings = d;
  PutString(d_new_strings, 319, "CHANGED");
  PutString(d_new_strings, 332, "ALSO");
  return {
      {"ConvertMissing", {"/Old"}, kNone, "old saved", kNone, "old saved", kSaving + kInfoNotFound, 0},
      {"ConvertMissingNoArgument", {}, kNone, kNone, kNone, kNone, kSaving + kInfoNotFound, 0},
      // clang-format off
      {"ConvertCompleted", {"/Old"}, r, kNone, d, r, kSaving + kConverting + kProcessed, 0},
      {"ConvertOverOldSaved", {}, r, "stale", d, r, kSaving + kConverting + kProcessed, 0},
      {"ConvertLonger", {"/Old"}, longer, kNone, d, longer, kSaving + kConverting + kProcessed, 0},
      {"ConvertShorter", {"/Old"}, r.substr(0, 2362), kNone, r.substr(0, 2362), r.substr(0, 2362),
       kSaving + kConverting + "Runtime error 100 at 0003:0061.\n", 100},
      {"ConvertEmpty", {"/Old"}, "", "old", "", "", kSaving + kConverting + "Runtime error 100 at 0003:0061.\n",
       100},
      // Run twice without /NEW: Exit.BBS holds the only 2.0/g record and is kept.
      {"ConvertAgainKeepsTheSavedRecord", {"/Old"}, d, r, d, r,
       kSaving + kConverting + "Runtime error 100 at 0003:0061.\n", 100},
      {"ConvertAgainOverAShortSaved", {"/Old"}, d, r.substr(0, 2362), d, d,
       kSaving + kConverting + "Runtime error 100 at 0003:0061.\n", 100},
      {"RegenerateInfoMissing", {"/NEW"}, kNone, r, kNone, r, kRegenerating + kInfoNotFound, 0},
      {"RegenerateInfoShorter", {"/NEW"}, d.substr(0, 1492), r, d.substr(0, 1492), r,
       kRegenerating + "Runtime error 100 at 0004:0030.\n", 100},
      {"RegenerateSavedMissing", {"/NEW"}, d, kNone, kNone, kNone, kRegenerating + kSavedNotFound, 0},
      // A /NEW given twice, or without /Old before it: ExitInfo.BBS holds the
      // only 2.0/g record and stays.
      {"RegenerateSavedMissingKeepsA20gInfo", {"/NEW"}, r, kNone, r, kNone, kRegenerating + kSavedNotFound, 0},
      {"RegenerateSavedMissingKeepsALongerInfo", {"/NEW"}, longer, kNone, longer, kNone,
       kRegenerating + kSavedNotFound, 0},
      {"RegenerateSavedMissingErasesAShorterInfo", {"/NEW"}, r.substr(0, 2362), kNone, kNone, kNone,
       kRegenerating + kSavedNotFound, 0},
      {"RegenerateSavedShorter", {"/NEW"}, d, r.substr(0, 2362), d, r.substr(0, 2362),
       kRegenerating + "Runtime error 100 at 0004:0050.\n", 100},
      {"RegenerateMismatch", {"/NEW"}, other, r, kNone, kNone, kRegenerating + kMismatch + kDeleting, 0},
      {"RegenerateMismatchInCaseOnly", {"/new"}, other_case, r, kNone, kNone,
       kRegenerating + kMismatch + kDeleting, 0},
      {"RegenerateCompleted", {"/NEW"}, d, r, r, kNone, kRegenerating + kRestored, 0},
      {"RegenerateLongerInfo", {"/NEW"}, d + std::string(500, 'x'), r, r, kNone, kRegenerating + kRestored, 0},
      {"RegenerateLongerSaved", {"/NEW"}, d, longer, r, kNone, kRegenerating + kRestored, 0},
      {"RegenerateTakesBackAChange", {"/NEW"}, Changed(d, 445, 2, 0xBEEF), r, Changed(r, 1299, 2, 0xBEEF), kNone,
       kRegenerating + kRestored, 0},
      {"RegenerateIgnoresFieldsNotTakenBack", {"/NEW"}, Changed(d_new_strings, 365, 2, 0x4242), r, r, kNone,
       kRegenerating + kRestored, 0},
      // clang-format on
  };
}

class StateTable : public DropfixCase, public ::testing::WithParamInterface<StateCase> {};

TEST_P(StateTable, FilesOutputAndExitCode) {
  const StateCase& c = GetParam();
  // An absent optional writes nothing, so the file is missing for the program; an empty string
  // still creates a file.
  if (c.info_before) {
    Write("ExitInfo.BBS", *c.info_before);
  }
  if (c.saved_before) {
    Write("Exit.BBS", *c.saved_before);
  }
  const RunResult result = Dropfix(c.args);
  EXPECT_EQ(result.out, c.out);
  EXPECT_EQ(result.exit_code, c.exit_code);
  EXPECT_EQ(Read("ExitInfo.BBS"), c.info_after);
  EXPECT_EQ(Read("Exit.BBS"), c.saved_after);
  // Counts the files the row expects, 0 to 2, so that a temporary file left behind, or a drop file
  // written under a second spelling of its name, fails the row even when both contents are right.
  const std::size_t files = (c.info_after ? 1u : 0u) + (c.saved_after ? 1u : 0u);
  EXPECT_EQ(Entries().size(), files) << "files left beside the drop files";
}

INSTANTIATE_TEST_SUITE_P(Dropfix, StateTable, ::testing::ValuesIn(StateCases()),
                         [](const auto& param_info) { return param_info.param.name; });

// /NEW over every pair of what the two files may hold. A 1.11 record is
// 1493 bytes: ExitInfo.BBS is merged only when it cannot hold a 2.0/g record
// (below 2363 bytes; only its first 1493 are read). One that can is never
// merged. Beside the same bytes in Exit.BBS, or as Exit.BBS's record with a
// 1.11 record merged in, it is what an interrupted run leaves, finished by
// erasing Exit.BBS; beside anything else it is a conflict that changes
// nothing and halts with 80 (DOS's "file exists") at 0004:0053.
std::vector<StateCase> PairCases() {
  const std::string r = Record20g();
  const std::string d = Down(r);
  const std::string info_short = d.substr(0, 1000);
  const std::string between = d + std::string(500, 'x');  // 1993 bytes
  const std::string longer = r + std::string(637, 'T');
  const std::string saved_short = r.substr(0, 2362);
  const std::string given_back = Changed(r, 1299, 2, 0xBEEF);  // a field the 1.11 program gives back
  const std::string changed = Changed(r, 2300, 2, 0xBEEF);     // a field it has no part in
  const std::string other_user = Record20g("NODE2-SYSOP");
  const std::string merged = kRegenerating + kRestored;
  const std::string conflict = kRegenerating + "Runtime error 080 at 0004:0053.\n";
  const std::string short_saved = kRegenerating + "Runtime error 100 at 0004:0050.\n";
  const std::string short_info = kRegenerating + "Runtime error 100 at 0004:0030.\n";
  return {
      // clang-format off
      {"AbsentAbsent", {"/NEW"}, kNone, kNone, kNone, kNone, kRegenerating + kInfoNotFound, 0},
      {"AbsentShort", {"/NEW"}, kNone, saved_short, kNone, saved_short, kRegenerating + kInfoNotFound, 0},
      {"AbsentWhole", {"/NEW"}, kNone, r, kNone, r, kRegenerating + kInfoNotFound, 0},
      {"ShortAbsent", {"/NEW"}, info_short, kNone, info_short, kNone, short_info, 100},
      {"ShortWhole", {"/NEW"}, info_short, r, info_short, r, short_info, 100},
      {"Record111Absent", {"/NEW"}, d, kNone, kNone, kNone, kRegenerating + kSavedNotFound, 0},
      {"Record111Short", {"/NEW"}, d, saved_short, d, saved_short, short_saved, 100},
      {"Record111Whole", {"/NEW"}, d, r, r, kNone, merged, 0},
      {"Record111Longer", {"/NEW"}, d, longer, r, kNone, merged, 0},
      {"BetweenAbsent", {"/NEW"}, between, kNone, kNone, kNone, kRegenerating + kSavedNotFound, 0},
      {"BetweenShort", {"/NEW"}, between, saved_short, between, saved_short, short_saved, 100},
      {"BetweenWhole", {"/NEW"}, between, r, r, kNone, merged, 0},
      {"BetweenLonger", {"/NEW"}, between, longer, r, kNone, merged, 0},
      {"WholeAbsent", {"/NEW"}, r, kNone, r, kNone, kRegenerating + kSavedNotFound, 0},
      {"WholeShort", {"/NEW"}, r, saved_short, r, saved_short, short_saved, 100},
      {"WholeIdentical", {"/NEW"}, r, r, r, kNone, merged, 0},
      {"WholeMergedIntoTheSaved", {"/NEW"}, given_back, r, given_back, kNone, merged, 0},
      {"WholeMergedIntoALongerSaved", {"/NEW"}, r, longer, r, kNone, merged, 0},
      {"WholeDifferent", {"/NEW"}, changed, r, changed, r, conflict, 80},
      {"WholeOfAnotherUser", {"/NEW"}, other_user, r, other_user, r, conflict, 80},
      {"LongerMergedIntoTheSaved", {"/NEW"}, given_back + "T", r, given_back + "T", r, conflict, 80},
      {"LongerAbsent", {"/NEW"}, longer, kNone, longer, kNone, kRegenerating + kSavedNotFound, 0},
      {"LongerShort", {"/NEW"}, longer, saved_short, longer, saved_short, short_saved, 100},
      {"LongerIdentical", {"/NEW"}, longer, longer, longer, kNone, merged, 0},
      {"LongerDifferent", {"/NEW"}, longer, r, longer, r, conflict, 80},
      // clang-format on
  };
}

INSTANTIATE_TEST_SUITE_P(Pairs, StateTable, ::testing::ValuesIn(PairCases()),
                         [](const auto& param_info) { return param_info.param.name; });

using Cycle = DropfixCase;

// A batch file run again after a crash, or a sysop trying it by hand: the
// second /Old fails, the following /NEW still gives the file back.
TEST_F(Cycle, OldTwiceThenNewGivesTheFileBack) {
  const std::string r = Record20g();
  Write("ExitInfo.BBS", r);
  EXPECT_EQ(Dropfix({"/Old"}).exit_code, 0);
  // ExitInfo.BBS now holds 1493 bytes where the conversion needs 2363, hence the 100. Exit.BBS
  // must come through this failure unchanged, since the /NEW below rebuilds the record from it.
  EXPECT_EQ(Dropfix({"/Old"}).exit_code, 100);
  EXPECT_EQ(Dropfix({"/NEW"}).exit_code, 0);
  EXPECT_EQ(Read("ExitInfo.BBS"), r);
  EXPECT_EQ(Entries(), std::vector<std::string>{"ExitInfo.BBS"});
}

// A /NEW given once too often finds the regenerated file and leaves it.
TEST_F(Cycle, NewTwiceKeepsTheFile) {
  const std::string r = Record20g();
  Write("ExitInfo.BBS", r);
  EXPECT_EQ(Dropfix({"/Old"}).exit_code, 0);
  EXPECT_EQ(Dropfix({"/NEW"}).exit_code, 0);
  // The /NEW before has used up Exit.BBS, so this one stops at the missing file. ExitInfo.BBS
  // stays because it is a full 2.0/g record; a shorter one would be erased here, as the state
  // table shows.
  EXPECT_EQ(Dropfix({"/NEW"}).out, kRegenerating + kSavedNotFound);
  EXPECT_EQ(Read("ExitInfo.BBS"), r);
  // One more full cycle proves that the kept file is still good input, not just equal in its
  // bytes.
  EXPECT_EQ(Dropfix({"/Old"}).exit_code, 0);
  EXPECT_EQ(Dropfix({"/NEW"}).exit_code, 0);
  EXPECT_EQ(Read("ExitInfo.BBS"), r);
  EXPECT_EQ(Entries(), std::vector<std::string>{"ExitInfo.BBS"});
}

// The sizes go 2363, 1493, 2363. Equality at the end holds only because Record20g keeps its values
// and string lengths within what the 1.11 layout can carry.
TEST_F(Cycle, OldThenNewGivesTheFileBack) {
  const std::string r = Record20g();
  Write("ExitInfo.BBS", r);
  EXPECT_EQ(Dropfix({"/Old"}).exit_code, 0);
  EXPECT_EQ(Read("ExitInfo.BBS")->size(), 1493u);
  EXPECT_EQ(Dropfix({"/New"}).exit_code, 0);
  EXPECT_EQ(Read("ExitInfo.BBS"), r);
  EXPECT_EQ(Entries(), std::vector<std::string>{"ExitInfo.BBS"});
}

// What each word of the dispatch does, seen in an empty directory.
struct DispatchCase {
  std::vector<std::string> args;
  char action;  // 'h' help, 'v' version, 'c' convert, 'r' regenerate
};

class Dispatch : public DropfixCase, public ::testing::WithParamInterface<DispatchCase> {};

// A test name for a command line: letters and digits as they are, the words
// joined by '_', other characters spelt out ("/?" is "SlashQuery").
std::string NameOf(const DispatchCase& c) {
  // gtest accepts no empty test name, so the case without words needs one of its own.
  if (c.args.empty()) {
    return "NoArgument";
  }
  std::string name;
  for (const std::string& word : c.args) {
    name += name.empty() ? "" : "_";
    // An empty word still leaves a trace, so {"", "  /new"} becomes "Empty_BlankBlankSlashnew".
    if (word.empty()) {
      name += "Empty";
    }
    for (const char ch : word) {
      // isalnum is undefined for negative values, hence the cast; the test against 0x80 keeps the
      // name ASCII whatever the locale counts as a letter.
      const auto byte = static_cast<unsigned char>(ch);
      if (std::isalnum(byte) != 0 && byte < 0x80) {
        name += ch;
      } else if (ch == '/') {
        name += "Slash";
      } else if (ch == '?') {
        name += "Query";
      } else if (ch == '-') {
        name += "Dash";
      } else if (ch == ' ') {
        name += "Blank";
      } else {
        static constexpr char kHex[] = "0123456789ABCDEF";
        // Two hex digits for each byte, so "/n\xC3\x89w" gives "SlashnxC3x89w". Starting from a
        // std::string makes each '+' join text instead of moving a pointer.
        name += std::string("x") + kHex[byte >> 4] + kHex[byte & 15];
      }
    }
  }
  return name;
}

TEST_P(Dispatch, FirstWordChoosesTheAction) {
  const RunResult result = Dropfix(GetParam().args);
  EXPECT_EQ(result.exit_code, 0);
  switch (GetParam().action) {
    case 'h':
      EXPECT_EQ(result.out.substr(0, result.out.find('\n') + 1),
                "     .............Bramble's Dropfix converter............\n");
      break;
    case 'v': EXPECT_EQ(result.out, "Dropfix 1.0\n"); break;
    case 'c': EXPECT_EQ(result.out, kSaving + kInfoNotFound); break;
    case 'r': EXPECT_EQ(result.out, kRegenerating + kInfoNotFound); break;
  }
  EXPECT_TRUE(Entries().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Dropfix, Dispatch,
    ::testing::Values(DispatchCase{{"/?"}, 'h'}, DispatchCase{{"help"}, 'h'}, DispatchCase{{"Help"}, 'h'},
                      DispatchCase{{"HELP"}, 'h'}, DispatchCase{{"/?", "/NEW"}, 'h'},
                      DispatchCase{{"/help"}, 'c'}, DispatchCase{{"-?"}, 'c'}, DispatchCase{{"?"}, 'c'},
                      DispatchCase{{"/new"}, 'r'}, DispatchCase{{"/New"}, 'r'}, DispatchCase{{"/NEW"}, 'r'},
                      DispatchCase{{"/OLD"}, 'c'}, DispatchCase{{"NEW"}, 'c'}, DispatchCase{{"/NEWS"}, 'c'},
                      DispatchCase{{"/N"}, 'c'}, DispatchCase{{"/NEW", "extra"}, 'r'},
                      DispatchCase{{"/NEW extra"}, 'r'}, DispatchCase{{"", "  /new"}, 'r'},
                      DispatchCase{{"/n\xC3\x89w"}, 'c'}, DispatchCase{{"h\xC3\xA9lp"}, 'c'},
                      DispatchCase{{"\xC3\xA9"}, 'c'}, DispatchCase{{}, 'c'}, DispatchCase{{"--help"}, 'h'},
                      DispatchCase{{"-h"}, 'h'}, DispatchCase{{"--version"}, 'v'},
                      DispatchCase{{"--version", "/NEW"}, 'v'}, DispatchCase{{"--HELP"}, 'c'},
                      DispatchCase{{"-H"}, 'c'}, DispatchCase{{"-v"}, 'c'}),
    [](const auto& param_info) { return NameOf(param_info.param); });

// The rule character is a string because U+2500 takes three bytes in UTF-8: 63 columns are then
// 189 bytes.
std::string HelpText(const std::string& rule_char) {
  std::string rule = "     ";
  for (int i = 0; i < 63; ++i) {
    rule += rule_char;
  }
  const std::string b21(21, ' '), b28(28, ' ');
  return "     .............Bramble's Dropfix converter............\n" + rule + "\n\n" +
         "     Command Line:   Dropfix /?\n" + b21 + "Dropfix Help\n\n" +
         "     These two will all get you this help screen.\n\n" + b21 + "Dropfix\n\n" +
         "     This will make Dropfix convert the 2.0/g version of\n" +
         "     ExitInfo.BBS into a 1.11 version.\n\n" + b21 + "Dropfix /New\n\n" +
         "     This will make Dropfix recreate the 2.0/g ExitInfo.BBS\n\n" +
         "     Sample QWK.Bat         @Echo Off\n" + b28 + "Set Hold=\n" + b28 +
         "Set Ra=C:\\Ra\\Node1\\OldCfg\n" + b28 + "Dropfix /Old\n" + b28 + "MkQwk\n" + b28 + "Dropfix /New\n";
}

using HelpScreen = DropfixCase;

TEST_F(HelpScreen, TwentyThreeLinesInUtf8OrAscii) {
  EXPECT_EQ(Dropfix({"/?"}).out, HelpText("-"));
  // Each `env` is laid over the runner's LANG=C. The second setting therefore checks that LC_ALL
  // wins over LANG, and the third that LC_CTYPE does.
  RunOptions utf8;
  utf8.env = {"LANG=C.UTF-8"};
  EXPECT_EQ(Dropfix({"HELP"}, utf8).out, HelpText("\u2500"));
  utf8.env = {"LANG=C", "LC_ALL=en_US.UTF-8"};
  EXPECT_EQ(Dropfix({"help"}, utf8).out, HelpText("\u2500"));
  utf8.env = {"LC_CTYPE=UTF-8"};  // as macOS sends it over ssh
  EXPECT_EQ(Dropfix({"help"}, utf8).out, HelpText("\u2500"));
}

// On a terminal: the colours and the clear, read back from the sequences.
class Colours : public DropfixCase, public ::testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override { SKIP_WITHOUT_PSEUDO_TERMINAL(); }
  std::vector<int> ColoursOf(std::vector<std::string> args, long limit = -1, bool* cleared = nullptr) {
    RunOptions options;
    options.terminal = true;
    options.env = {"TERM=" + GetParam(), "LANG=C.UTF-8"};
    options.file_size_limit = limit;
    last_ = Dropfix(std::move(args), options);
    std::vector<int> colours;
    for (const ColoredLine& line : ColoredLines(last_.out, cleared)) {
      colours.push_back(line.color);
    }
    return colours;
  }
  RunResult last_;
};

TEST_P(Colours, HelpIsGreenAfterAClear) {
  bool cleared = false;
  // Parentheses, not braces: 23 elements of value 2. Blank lines count too, so the green has to
  // stay in force across the whole screen.
  EXPECT_EQ(ColoursOf({"/?"}, -1, &cleared), std::vector<int>(23, 2));
  EXPECT_TRUE(cleared);
  EXPECT_EQ(last_.exit_code, 0);
  EXPECT_NE(last_.out.find("\u2500"), std::string::npos);
  EXPECT_NE(last_.out.rfind("\x1b[m"), std::string::npos) << "the terminal's colours are put back";
}

// The steps share one directory and build on each other: /NEW needs the two files that the
// successful /Old leaves, and each later step writes the input it needs. The numbers are PC
// colours in the order of the messages, such as 10 for saving, 14 for converting and 11 for
// processed.
TEST_P(Colours, EachMessageInItsColour) {
  const std::string r = Record20g();
  EXPECT_EQ(ColoursOf({}), (std::vector<int>{10, 12}));  // not found
  Write("ExitInfo.BBS", r);
  EXPECT_EQ(ColoursOf({"/Old"}), (std::vector<int>{10, 14, 11}));
  EXPECT_EQ(ColoursOf({"/NEW"}), (std::vector<int>{14, 11}));
  // A record made with another match string, so the mismatch and the deletion are both reported,
  // in colour 4.
  Write("ExitInfo.BBS", Down(Record20g("SOMEONE")));
  Write("Exit.BBS", r);
  EXPECT_EQ(ColoursOf({"/NEW"}), (std::vector<int>{14, 4, 4}));
  Write("ExitInfo.BBS", r);
  // The 2363 bytes cannot be saved under a limit of 1000, so the run ends after its second
  // message, without the converting line and with exit code 1 instead of 100.
  EXPECT_EQ(ColoursOf({"/Old"}, 1000), (std::vector<int>{10, 4}));
  EXPECT_EQ(last_.exit_code, 1);
  fs::remove(At("Exit.BBS"));
  Write("ExitInfo.BBS", r.substr(0, 100));
  EXPECT_EQ(ColoursOf({"/Old"}), (std::vector<int>{10, 14, -1}));  // the report in the terminal's colour
  EXPECT_EQ(last_.exit_code, 100);
}

INSTANTIATE_TEST_SUITE_P(Dropfix, Colours, ::testing::Values("xterm", "xterm-256color", "linux"),
                         [](const auto& param_info) {
                           // gtest names may not contain the '-' of "xterm-256color", so the value
                           // cannot serve as the name directly.
                           return test_support::term_test_name(param_info.param);
                         });

// Over ssh from a terminal whose entry this machine lacks: a TERM that no
// terminfo has but whose name says its family (ncurses searches its own
// directories whatever TERMINFO_DIRS says, so an installed entry cannot be
// hidden), TERMINFO and TERMINFO_DIRS at a directory without it. The
// colours are the family's (16 where the name says so, else 8 with bold),
// and the last line, on standard error, says what was assumed.
TEST_F(DropfixCase, AnUnknownTerminalOfAKnownFamilyGetsItsColours) {
  SKIP_WITHOUT_PSEUDO_TERMINAL();
  const test_support::TempDirectory no_entries("dropfix-terminfo");
  for (const auto& [term, light_cyan] :
       {std::pair{"xterm-remote", "\x1b[36m"}, std::pair{"remote-256color", "\x1b[96m"}}) {
    SCOPED_TRACE(term);
    RunOptions options;
    options.terminal = true;
    options.env = {std::string("TERM=") + term, "TERMINFO=" + no_entries.path().string(),
                   "TERMINFO_DIRS=" + no_entries.path().string()};
    Write("ExitInfo.BBS", Record20g());
    const RunResult result = Dropfix({"/Old"}, options);
    EXPECT_EQ(result.exit_code, 0);
    const std::vector<ColoredLine> lines = ColoredLines(result.out);
    ASSERT_EQ(lines.size(), 4u) << result.out;
    EXPECT_EQ((std::vector<int>{lines[0].color, lines[1].color, lines[2].color, lines[3].color}),
              (std::vector<int>{10, 14, 11, -1}));
    EXPECT_NE(result.out.find(light_cyan), std::string::npos);
    const bool eight = std::string_view(term) == "xterm-remote";
    EXPECT_EQ(result.out.find("\x1b[1m") != std::string::npos, eight) << "the intensity as bold";
    EXPECT_EQ(lines[3].text,
              "Dropfix: TERM=" + std::string(term) +
                  " is not known to this machine's terminfo: drawn as an xterm-like terminal with " +
                  (eight ? "8" : "16") + " colours; Debian's package ncurses-term has its exact entry");
    fs::remove(At("Exit.BBS"));
  }
}

TEST_F(HelpScreen, PlainOnATerminalWithoutColours) {
  SKIP_WITHOUT_PSEUDO_TERMINAL();
  for (const std::vector<std::string>& env : std::vector<std::vector<std::string>>{
           {"TERM=xterm", "NO_COLOR=1"}, {"TERM=dumb"}, {"TERM=no-such-terminal"}}) {
    RunOptions options;
    options.terminal = true;
    options.env = env;
    const RunResult result = Dropfix({"/?"}, options);
    EXPECT_EQ(result.out.find('\x1b'), std::string::npos) << env.back();
    EXPECT_EQ(result.exit_code, 0);
  }
}

// NO_COLOR counts only when set and not empty, as for SKIMCFG.
TEST_F(HelpScreen, InColourWhereNoColorIsEmpty) {
  SKIP_WITHOUT_PSEUDO_TERMINAL();
  RunOptions options;
  options.terminal = true;
  options.env = {"TERM=xterm", "NO_COLOR="};
  std::vector<int> colours;
  for (const ColoredLine& line : ColoredLines(Dropfix({"/?"}, options).out)) {
    colours.push_back(line.color);
  }
  EXPECT_EQ(colours, std::vector<int>(23, 2));
}

// A terminal that shows no colours can still clear its screen.
TEST_F(HelpScreen, ClearedOnATerminalWithoutColours) {
  SKIP_WITHOUT_PSEUDO_TERMINAL();
  RunOptions options;
  options.terminal = true;
  options.env = {"TERM=vt100"};
  const RunResult result = Dropfix({"/?"}, options);
  bool cleared = false;
  const std::vector<ColoredLine> lines = ColoredLines(result.out, &cleared);
  EXPECT_TRUE(cleared);
  ASSERT_EQ(lines.size(), 23u);
  for (const ColoredLine& line : lines) {
    EXPECT_EQ(line.color, -1) << line.text;
  }
  EXPECT_EQ(result.exit_code, 0);
}

// gtest finds these by argument-dependent lookup, so they must stay in the namespace of the two
// types. The name alone keeps whole binary records out of a failure message.
void PrintTo(const StateCase& c, std::ostream* os) { *os << c.name; }
// Brackets make empty words and blanks visible: {"", "  /new"} prints as "[][  /new]".
void PrintTo(const DispatchCase& c, std::ostream* os) {
  for (const std::string& arg : c.args) {
    *os << '[' << arg << ']';
  }
}

}  // namespace
}  // namespace dropfix::test
