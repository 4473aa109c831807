// SKIM.CFG as bytes: tables of (file in, settings read) and (settings,
// file written), and the round trip between them.
#include "setup/config_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "tests/skimcfg_test_directory.h"
#include "tests/support/other_user.h"

namespace skimcfg::test {
namespace {

using namespace std::string_literals;

// Seven hand-written lines before the paging line, values short.
std::string head(const std::string& end = "\r\n") {
  // The reader goes by position, so these lines must keep the file's order: the first seven
  // settings, with the paging line next as the eighth. Passing a bare line feed as `end` gives the
  // same lines without their CR.
  return cfg_line("BBSDir", "D:\\B", end) + cfg_line("TextfileDir", "D:\\T", end) +
         cfg_line("LogFileName", "L.LOG", end) + cfg_line("MaximumDoorTime", "5", end) +
         cfg_line("InactivityTimeout", "90", end) + cfg_line("SysopName", "Ann", end) +
         cfg_line("SystemName", "Fido", end);
}

// What the buffers should hold after reading head() and a paging line with these two times. The
// seven fixed values must stay equal to those in head(); only the times differ from case to case.
Settings head_with(const std::string& start, const std::string& end) {
  // Each value is paired with the buffer it belongs to, so the order of the pairs does not follow
  // the file.
  return {{bbsdir, "D:\\B"}, {textfiledir, "D:\\T"}, {logfile, "L.LOG"},   {maxtime, "5"},  {timeout, "90"},
          {sysop, "Ann"},    {system_name, "Fido"},  {startpaging, start}, {endpaging, end}};
}

// The eighth line, the only paging line whose value is read. The value goes in as given, so a case
// decides the blanks around and between the times itself.
std::string sunday(const std::string& value) { return cfg_line("SundayPagingHours", value); }

struct ReadCase {
  const char* what;
  std::optional<std::string> file;  // none: no SKIM.CFG at all
  // A buffer left out here is expected to be empty: the case of an empty file names none at all.
  Settings expected;
};

// The running digits show where a cut fell: of the 35 characters kept, 3 are the drive and 32 are
// digits, so the last one kept is a 1. One character more would end in 2.
const std::string kForty = "C:\\0123456789012345678901234567890123456";  // 40 characters
// With the 24 characters of the key, 54 make 78, exactly one read, which leaves no room for the
// line feed. The cases around that limit take one character off (77) or add one (79).
const std::string kFiftyFour(54, 'd');

// The defaults as a save and a read return them: text and numbers keep the blanks they were padded
// with, so "60" becomes "60 ".
const Settings kFullWidth = read_back(kDefaults);

// Expected values follow from the 24-character key and the 78-character read. "  09:00   17:30" is
// cut to 13 characters before it is split, and 2 + 5 + 3 of them are gone when the second time
// starts, so "17:" remains. In the line of 24 + 78 characters the first read takes the key and 54
// a's; the second starts at the b's, which stand where a key would, so VALUE lands in the second
// setting. Of 511 x's the seventh read gets 43, which leaves 19 after column 24, and the Sunday
// line is then the eighth.
const ReadCase kReadCases[] = {
    {"no file gives the defaults", std::nullopt, kDefaults},
    {"a file the program wrote", saved_file(kDefaults), kFullWidth},
    {"an empty file", ""s, {}},
    {"short hand-written values", head() + sunday("09:00   17:30"), head_with("09:00", "17:30")},
    {"three lines only",
     cfg_line("BBSDir", "D:\\B") + cfg_line("TextfileDir", "D:\\T") + cfg_line("LogFileName", "L.LOG"),
     {{bbsdir, "D:\\B"}, {textfiledir, "D:\\T"}, {logfile, "L.LOG"}}},
    {"times one blank apart", head() + sunday("09:00 17:30"), head_with("09:00", "17:30")},
    {"times a tab apart", head() + sunday("09:00\t17:30"), head_with("09:00", "17:30")},
    {"blanks before the times", head() + sunday(" \t09:00 17:30"), head_with("09:00", "17:30")},
    {"a single time", head() + sunday("09:00"), head_with("09:00", "")},
    {"a paging line of blanks", head() + sunday("      "), head_with("", "")},
    {"a paging line without value", head() + cfg_line("SundayPagingHours", ""), head_with("", "")},
    {"no paging line", head(), head_with("", "")},
    {"words longer than five are cut", head() + sunday("123456 7890AB"), head_with("12345", "7890A")},
    {"the paging value is cut to 13 first", head() + sunday("  09:00   17:30"), head_with("09:00", "17:")},
    {"other days' times are ignored",
     head() + sunday("09:00   17:30") + cfg_line("MondayPagingHours", "00:00   23:59") +
         cfg_line("SaturdayPagingHours", "10:00   11:00"),
     head_with("09:00", "17:30")},
    {"lines out of order go to the wrong settings",
     cfg_line("TextfileDir", "D:\\T") + cfg_line("BBSDir", "D:\\B") + cfg_line("MaximumDoorTime", "5"),
     {{bbsdir, "D:\\T"}, {textfiledir, "D:\\B"}, {logfile, "5"}}},
    {"a 40-character directory is cut to 35", cfg_line("BBSDir", kForty), {{bbsdir, kForty.substr(0, 35)}}},
    {"a line of 24 characters gives an empty value",
     cfg_line("BBSDir", "") + cfg_line("TextfileDir", "X"),
     {{textfiledir, "X"}}},
    // 24 + 53 characters and the line feed make 78: one read, CR LF counted once.
    {"a line of 77 characters",
     cfg_line("BBSDir", kFiftyFour.substr(1)) + cfg_line("TextfileDir", "D:\\T") +
         cfg_line("LogFileName", "L.LOG"),
     {{bbsdir, std::string(35, 'd')}, {textfiledir, "D:\\T"}, {logfile, "L.LOG"}}},
    // The read stops before the line feed, which the next read gets alone.
    {"a line of 78 characters",
     cfg_line("BBSDir", kFiftyFour) + cfg_line("TextfileDir", "D:\\T") + cfg_line("LogFileName", "L.LOG"),
     {{bbsdir, std::string(35, 'd')}, {logfile, "D:\\T"}, {maxtime, "L.L"}}},
    {"a line of 79 characters",
     cfg_line("BBSDir", kFiftyFour + "Z") + cfg_line("TextfileDir", "D:\\T") +
         cfg_line("LogFileName", "L.LOG"),
     {{bbsdir, std::string(35, 'd')}, {logfile, "D:\\T"}, {maxtime, "L.L"}}},
    {"a line of 24 + 78 characters",
     cfg_line("BBSDir", std::string(54, 'a') + std::string(24, 'b') + "VALUE"),
     {{bbsdir, std::string(35, 'a')}, {textfiledir, "VALUE"}}},
    // Six reads of 78 and 43 more characters: the CR LF straddles the
    // reader's 512-byte blocks and still counts as one line feed.
    {"a CR LF across the reader's blocks",
     std::string(511, 'x') + "\r\n" + sunday("09:00   17:30"),
     {{bbsdir, std::string(35, 'x')},
      {textfiledir, std::string(35, 'x')},
      {logfile, std::string(35, 'x')},
      {maxtime, "xxx"},
      {timeout, "xxx"},
      {sysop, std::string(35, 'x')},
      {system_name, std::string(19, 'x')},
      {startpaging, "09:00"},
      {endpaging, "17:30"}}},
    {"line feeds only", head("\n") + sunday("09:00   17:30").substr(0, 37) + "\n",
     head_with("09:00", "17:30")},
    {"no line end after the last line", head() + "SundayPagingHours       09:00   17:30",
     head_with("09:00", "17:30")},
    {"no line end after a short last line", "BBSDir                  D:\\B"s, {{bbsdir, "D:\\B"}}},
    {"bytes outside 0x20-0x7E are kept",
     cfg_line("BBSDir", "C:\\\x8E\xFF\x01\x1A\x7F") + cfg_line("TextfileDir", "a\rb"),
     {{bbsdir, "C:\\\x8E\xFF\x01\x1A\x7F"}, {textfiledir, "a\rb"}}},
    {"a CR before the CR LF is kept", cfg_line("BBSDir", "C:\\X\r"), {{bbsdir, "C:\\X\r"}}},
    {"a NUL ends a value",
     cfg_line("BBSDir", "C:\\\0BBS"s) + cfg_line("TextfileDir", "T"),
     {{bbsdir, "C:\\"}, {textfiledir, "T"}}},
    {"a NUL in the key is no matter", cfg_line("BBS\0Dir"s, "C:\\BBS"), {{bbsdir, "C:\\BBS"}}},
    {"a long line does not leak into a shorter one",
     cfg_line("BBSDir", std::string(40, 'x')) + "short\r\n",
     {{bbsdir, std::string(35, 'x')}}},
};

class ReadConfig : public InTempDirectory {};

TEST_F(ReadConfig, TakesEachValueByPosition) {
  for (const auto& c : kReadCases) {
    // The cases share one directory: a file left from the case before would be read by the case
    // that has none.
    std::filesystem::remove("SKIM.CFG");
    if (c.file) {
      put_file("SKIM.CFG", *c.file);
    }
    // The buffers still hold the previous case's values here, so a read that did not clear them
    // first would show up as a wrong value in the next shorter file.
    read_config();
    EXPECT_EQ(Settings::current(), c.expected) << c.what;
    // The descriptor is a global; it must be back at -1 after a complete read as well as after a
    // failed open.
    EXPECT_EQ(handle, -1) << c.what;
  }
}

// The files pile up instead of replacing each other, so each step also shows which of the names
// present is preferred.
TEST_F(ReadConfig, FindsTheFileWhateverItsCase) {
  put_file("skim.cfg", cfg_line("BBSDir", "lower"));
  read_config();
  EXPECT_STREQ(bbsdir, "lower");

  // skim.cfg is still there; the capital S (0x53) sorts before the small s (0x73), so the new file
  // is the one found.
  put_file("Skim.Cfg", cfg_line("BBSDir", "mixed"));
  read_config();
  EXPECT_STREQ(bbsdir, "mixed");  // of several matches, the first in byte order

  put_file("SKIM.CFG", cfg_line("BBSDir", "exact"));
  read_config();
  EXPECT_STREQ(bbsdir, "exact");
}

// A plain read-only open of a directory succeeds on POSIX systems, so the defaults appear only if
// the open helper itself turns the directory down.
TEST_F(ReadConfig, ADirectoryOfThatNameGivesTheDefaults) {
  std::filesystem::create_directory("SKIM.CFG");
  read_config();
  EXPECT_EQ(Settings::current(), kDefaults);
}

// Read through a link only where a save would write through it: the
// user's own; another user's link, or one to nothing, is a file that cannot
// be opened.
TEST_F(ReadConfig, ThroughTheUsersOwnLinksOnly) {
  std::filesystem::create_directory("shared");
  put_file("shared/SKIM.CFG", cfg_line("BBSDir", "shared"));
  std::filesystem::create_symlink("shared/SKIM.CFG", "SKIM.CFG");
  read_config();
  EXPECT_STREQ(bbsdir, "shared");
  // Removes the link alone; shared/SKIM.CFG stays for the last part of the test.
  std::filesystem::remove("SKIM.CFG");
  std::filesystem::create_symlink("shared/missing", "SKIM.CFG");
  read_config();
  EXPECT_EQ(Settings::current(), kDefaults);
  // Giving a link to another user takes root's privileges, so other users skip this part.
  if (::geteuid() == 0) {
    std::filesystem::remove("SKIM.CFG");
    std::filesystem::create_symlink("shared/SKIM.CFG", "SKIM.CFG");
    // lchown changes the owner of the link, not of the file behind it. The target is still there
    // with "shared" in it, so getting the defaults means that the link was refused because of its
    // owner.
    ASSERT_EQ(::lchown("SKIM.CFG", 65534, 65534), 0);
    read_config();
    EXPECT_EQ(Settings::current(), kDefaults);
  }
}

struct UnreadableCase {
  const char* what;
  std::function<void()> make;  // SKIM.CFG, or nothing of the name
  std::string why;             // empty: nothing to say
  bool needs_root = false;     // to make another user's link, or to be another user
  bool as_nobody = false;      // read as nobody, in a directory it may search
};

// A file of the name that is there but cannot be read gives the defaults,
// as no file does, but says why, so that the form can say so and never
// save the defaults over it. No file says nothing.
TEST_F(ReadConfig, AFileThereThatCannotBeReadGivesTheDefaultsAndWhy) {
  const auto link = [](const char* target) { std::filesystem::create_symlink(target, "SKIM.CFG"); };
  const UnreadableCase cases[] = {
      {"no file", [] {}, ""},
      {"a directory", [] { std::filesystem::create_directory("SKIM.CFG"); }, "a directory"},
      {"a pipe", [] { ASSERT_EQ(::mkfifo("SKIM.CFG", 0644), 0); }, "not a file"},
      {"a link to nothing", [&] { link("missing"); }, "a link to nothing"},
      {"a link to itself", [&] { link("SKIM.CFG"); }, "too many links"},
      // Memory at address 0 is never mapped, so reading it fails.
      {"a file whose reading fails", [&] { link("/proc/self/mem"); }, "Input/output error"},
      {"another user's link",
       [&] {
         put_file("shared", cfg_line("BBSDir", "shared"));
         link("shared");
         ASSERT_EQ(::lchown("SKIM.CFG", test_support::kNobody, test_support::kNogroup), 0);
       },
       "another user's link", true},
      {"root's file of mode 0600, read by nobody",
       [] {
         put_file("SKIM.CFG", cfg_line("BBSDir", "root's"));
         ASSERT_EQ(::chmod("SKIM.CFG", 0600), 0);
         ASSERT_EQ(::chmod(".", 0755), 0);
       },
       "Permission denied", true, true},
  };
  for (const UnreadableCase& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.needs_root && !test_support::can_be_another_user()) {
      continue;
    }
    std::filesystem::remove_all("SKIM.CFG");
    std::filesystem::remove_all("shared");
    c.make();
    head_with("09:00", "17:30").apply();
    ReadResult read;
    {
      std::optional<test_support::AsOtherUser> nobody;
      if (c.as_nobody) {
        nobody.emplace();
      }
      read = read_config();
    }
    EXPECT_EQ(read.unreadable, c.why);
    EXPECT_EQ(read.file_name, "SKIM.CFG");
    EXPECT_EQ(Settings::current(), kDefaults);
    EXPECT_TRUE(read.untypeable.empty());
    EXPECT_EQ(handle, -1);
  }
}

TEST_F(ReadConfig, StartsFromEmptyBuffersWhateverTheyHeld) {
  // Fills the end time with "22:00". The file below has only a start time, and an absent word
  // leaves its buffer alone, so the end time comes out empty only because read_config clears the
  // buffers first.
  kDefaults.apply();
  put_file("SKIM.CFG", head() + sunday("09:00"));
  read_config();
  EXPECT_EQ(Settings::current(), head_with("09:00", ""));
}

// Every value is narrower than its field, so each needs padding. The paging line becomes "9:00",
// one blank of padding, three blanks between the times, then "5" and four blanks: 13 characters as
// usual.
const Settings kShort{{bbsdir, "A"},      {textfiledir, "B"},    {logfile, "C"},
                      {maxtime, "1"},     {timeout, "2"},        {sysop, "S"},
                      {system_name, "N"}, {startpaging, "9:00"}, {endpaging, "5"}};

// Every value fills its field, so nothing is padded, and each text has a letter of its own, which
// makes swapped lines visible.
const Settings kWidest{{bbsdir, std::string(35, 'a')},
                       {textfiledir, std::string(35, 'b')},
                       {logfile, std::string(35, 'c')},
                       {maxtime, "999"},
                       {timeout, "000"},
                       {sysop, std::string(35, 'e')},
                       {system_name, std::string(35, 'f')},
                       {startpaging, "23:59"},
                       {endpaging, "00:01"}};

struct WriteCase {
  const char* what;
  Settings settings;
  std::string file;
};

// The first case spells out all the lines, so the layout is not checked against the helper
// saved_file alone, as it is in the later ones. The second expects the same bytes from values that
// already carry their blanks: padding must add nothing to a full field.
const WriteCase kWriteCases[] = {
    {"the defaults, padded to their widths", kDefaults,
     cfg_line("BBSDir", "C:\\BBS" + std::string(29, ' ')) +
         cfg_line("TextfileDir", pad("C:\\BBS\\LIBRARY", 35)) + cfg_line("LogFileName", pad("SKIM.LOG", 35)) +
         cfg_line("MaximumDoorTime", "60 ") + cfg_line("InactivityTimeout", "360") +
         cfg_line("SysopName", pad("The Best Sysop", 35)) + cfg_line("SystemName", pad("The Best BBS", 35)) +
         cfg_line("SundayPagingHours", "08:00   22:00") + cfg_line("MondayPagingHours", "08:00   22:00") +
         cfg_line("TuesdayPagingHours", "08:00   22:00") + cfg_line("WednesdayPagingHours", "08:00   22:00") +
         cfg_line("ThursdayPagingHours", "08:00   22:00") + cfg_line("FridayPagingHours", "08:00   22:00") +
         cfg_line("SaturdayPagingHours", "08:00   22:00")},
    {"values at full width as the form hands them back", kFullWidth, saved_file(kDefaults)},
    {"nothing set", {}, saved_file({})},
    {"short times", kShort, saved_file(kShort)},
    {"values of their full widths", kWidest, saved_file(kWidest)},
};

class WriteConfig : public InTempDirectory {};

TEST_F(WriteConfig, WritesTheFourteenLines) {
  for (const auto& c : kWriteCases) {
    c.settings.apply();
    const SaveResult result = write_config();
    EXPECT_TRUE(result.saved()) << c.what << ": " << result.message();
    EXPECT_EQ(file_bytes("SKIM.CFG"), c.file) << c.what;
    EXPECT_EQ(handle, -1) << c.what;
  }
}

TEST_F(WriteConfig, EveryLineHasItsFixedLength) {
  kDefaults.apply();
  const std::string text = config_text();
  // The key's 24 characters plus the field: 35 for texts (59), 3 for numbers (27), and 5 + 3 + 5
  // for a pair of times (37), once for each day of the week.
  const std::size_t lengths[] = {59, 59, 59, 27, 27, 59, 59, 37, 37, 37, 37, 37, 37, 37};
  std::size_t at = 0;
  for (const std::size_t length : lengths) {
    const std::size_t end = text.find("\r\n", at);
    // Has to stop the test: npos + 2 wraps round to 1, and the scan would go on from the start of
    // the text.
    ASSERT_NE(end, std::string::npos);
    EXPECT_EQ(end - at, length) << text.substr(at, end - at);
    at = end + 2;
  }
  // Nothing may follow the last line's CR LF.
  EXPECT_EQ(at, text.size());
}

// A sysop's own file: short values come back at full width, each still on
// its line, and the week takes the Sunday pair whatever the other days said.
TEST_F(WriteConfig, AHandWrittenFileIsSavedAtFullWidthWithTheSundayPairAllWeek) {
  // The times stand one blank apart here and come back three apart, since the line is rebuilt from
  // the two buffers and not copied.
  put_file("SKIM.CFG", head() + sunday("09:00 17:30") + cfg_line("MondayPagingHours", "00:00   23:59") +
                           cfg_line("SaturdayPagingHours", "10:00   11:00"));
  read_config();
  ASSERT_TRUE(write_config().saved());
  const auto file = file_bytes("SKIM.CFG");
  ASSERT_TRUE(file.has_value());
  EXPECT_EQ(*file, saved_file(head_with("09:00", "17:30")));
  // 24 for the key, 4 for the value, 31 blanks up to the width of 35 and the CR LF make 61.
  EXPECT_EQ(file->substr(0, 61), "BBSDir                  D:\\B" + std::string(31, ' ') + "\r\n");
  // The last 39 bytes are the whole Saturday line: 24 + 13 + 2.
  EXPECT_EQ(file->substr(file->size() - 39), "SaturdayPagingHours     09:00   17:30\r\n");
}

// Each setting in a letter of its own at its field's width: a save and a
// read give every one back into its own buffer, none lost or swapped.
TEST_F(WriteConfig, EverySettingComesBackIntoItsOwnBuffer) {
  Settings each;
  for (const Setting& setting : settings()) {
    // Letters only, without blanks, because a time is read back as a word and would end at the
    // first blank.
    each[setting.buffer] =
        std::string(static_cast<std::size_t>(setting.width), static_cast<char>('a' + setting.row));
  }
  each.apply();
  ASSERT_TRUE(write_config().saved());
  clear_settings();
  read_config();
  EXPECT_EQ(Settings::current(), each);
}

TEST_F(WriteConfig, ReadsBackAndSavesAgainIdentically) {
  // Values that could change on the way: a missing end time, times shorter than their field,
  // control characters, and CRs inside a value. The CR ending "x\r" is followed by padding in the
  // file, so it does not touch the line's own CR LF.
  const Settings cases[] = {kDefaults,
                            kFullWidth,
                            {},
                            head_with("09:00", ""),
                            head_with("1", "2"),
                            {{bbsdir, "C:\\\x8E\xFF\x01\x1A\x7F"}, {textfiledir, "a\rb"}, {logfile, "x\r"}}};
  for (const auto& settings : cases) {
    settings.apply();
    ASSERT_TRUE(write_config().saved());
    const auto first = file_bytes("SKIM.CFG");
    read_config();
    // The first save may widen a value with blanks, so the comparison is with the padded form.
    // From then on nothing may change, and the second save has to repeat the first byte for byte.
    EXPECT_EQ(Settings::current(), read_back(settings));
    ASSERT_TRUE(write_config().saved());
    EXPECT_EQ(file_bytes("SKIM.CFG"), first);
  }
}

}  // namespace
}  // namespace skimcfg::test
