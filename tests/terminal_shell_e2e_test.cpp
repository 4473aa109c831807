// The terminal back end as a shell and a failing system meet it: a stop and
// `fg` under an interactive shell's job control, a terminal that goes away
// without a hangup signal, a terminal that cannot be switched to raw mode,
// no pipe for the resize signal, and a terminal that takes output slowly.
// System calls are made to fail with strace's fault injection.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/pty/pty_harness.h"
#include "tests/support/job_control.h"
#include "tests/support/machine_can.h"
#include "tests/support/temp_directory.h"
#include "tests/termdemo_session.h"

namespace {

using pty::Session;
using namespace textwin::platform::test;
using test_support::process_state;

// --- Job control

// An interactive dash: it keeps no terminal settings of its own, so what a
// stopped program left behind is what the test sees.
std::unique_ptr<Session> shell(pty::Options options = {}) {
  options.argv = {"dash", "-i"};
  options.env.emplace_back("PS1", "sh$ ");
  std::string error;
  auto session = Session::start(options, &error);
  EXPECT_NE(session, nullptr) << error;
  return session;
}

// `fg`, then the screen as it was before the stop, drawn again on the
// alternate screen, the cursor where it stood.
bool fg_brings_back(Session& s, const std::string& before, const pty::Cursor& cursor) {
  return s.send("fg\r") && s.wait_until(
                               [&](const Session& t) {
                                 return t.alt_screen() && t.screen_text() == before &&
                                        t.cursor().row == cursor.row && t.cursor().col == cursor.col;
                               },
                               kTimeout);
}

struct StopCase {
  const char* label;
  bool kitty;
  std::function<void(Session&)> stop;
};

class TerminalJobControl : public testing::TestWithParam<StopCase> {};

// Stopped, the terminal is as the shell had it: line mode, the primary
// screen, every mode off. After `fg` the screen is the one before the stop,
// drawn again, and keys are read as before.
TEST_P(TerminalJobControl, StopGivesTheTerminalBackAndFgTakesItOver) {
  pty::Options options;
  options.kitty_keyboard = GetParam().kitty;
  auto s = shell(options);
  ASSERT_TRUE(s);
  ASSERT_TRUE(s->wait_for_text("sh$", kTimeout)) << s->screen_text();
  const std::string shell_settings = s->stty_now();
  ASSERT_TRUE(s->send(std::string(TERMDEMO) + " keys\r"));
  ASSERT_TRUE(s->wait_for_text("count: 0", kTimeout)) << s->screen_text();
  if (GetParam().kitty) {
    ASSERT_TRUE(
        s->wait_until([](const Session& t) { return t.keyboard_modes().kitty_flags() == 1; }, kTimeout));
  }
  ASSERT_TRUE(s->send("a"));
  ASSERT_EQ(key_after(*s, 1), hex4(0x1E61));
  const std::string before = s->screen_text();
  const pty::Cursor cursor = s->cursor();

  GetParam().stop(*s);
  ASSERT_TRUE(s->wait_for_text("Stopped", kTimeout)) << s->screen_text();
  ASSERT_TRUE(s->wait_for_text("sh$", kTimeout));
  EXPECT_FALSE(s->alt_screen());
  EXPECT_EQ(s->stty_now(), shell_settings);
  const pty::KeyboardModes stopped = s->keyboard_modes();
  EXPECT_EQ(stopped.modify_other_keys, 0);
  EXPECT_FALSE(stopped.meta_sends_escape);
  EXPECT_FALSE(stopped.application_cursor);
  EXPECT_FALSE(stopped.application_keypad);
  EXPECT_TRUE(stopped.kitty_main.empty());
  EXPECT_TRUE(stopped.kitty_alternate.empty());
  EXPECT_FALSE(stopped.bracketed_paste);
  EXPECT_FALSE(stopped.mouse_reporting);
  EXPECT_TRUE(s->cursor().visible);
  EXPECT_FALSE(s->screen_contains("Esc twice ends"));

  ASSERT_TRUE(fg_brings_back(*s, before, cursor)) << s->screen_text();
  EXPECT_NE(s->stty_now(), shell_settings);
  EXPECT_TRUE(s->keyboard_modes().bracketed_paste);
  EXPECT_TRUE(s->keyboard_modes().mouse_reporting);
  // kitty's own protocol instead of modifyOtherKeys, which kitty does not take.
  EXPECT_EQ(s->keyboard_modes().modify_other_keys, GetParam().kitty ? 0 : 1);
  if (GetParam().kitty) {
    EXPECT_TRUE(
        s->wait_until([](const Session& t) { return t.keyboard_modes().kitty_flags() == 1; }, kTimeout));
  }
  ASSERT_TRUE(s->send("b"));
  EXPECT_EQ(key_after(*s, 2), hex4(0x3062));
  EXPECT_FALSE(s->screen_contains("bb")) << "echoed";

  const std::string esc = GetParam().kitty ? "\x1b[27u" : "\x1b";
  ASSERT_TRUE(s->send(esc));
  ASSERT_TRUE(key_after(*s, 3));
  const std::size_t before_end = s->bytes_written();
  ASSERT_TRUE(s->send(esc));
  // The shell's next prompt, which it writes once the program has ended: the
  // old prompts on the main screen show before the settings are back.
  ASSERT_TRUE(s->wait_until(
      [&](const Session& t) {
        return !t.alt_screen() && t.output(before_end).find("sh$") != std::string_view::npos;
      },
      kTimeout));
  EXPECT_EQ(s->stty_now(), shell_settings);
  ASSERT_TRUE(s->send("exit\r"));
  ASSERT_TRUE(s->wait_exit(kTimeout));
}

void type(Session& s, std::string_view bytes) { ASSERT_TRUE(s.send(bytes)); }
void signal_job(Session& s, int signal_number) { ASSERT_TRUE(s.signal_foreground(signal_number)); }

INSTANTIATE_TEST_SUITE_P(
    Stops, TerminalJobControl,
    testing::Values(StopCase{"ctrl_z", false, [](Session& s) { type(s, "\x1a"); }},
                    StopCase{"sigtstp", false, [](Session& s) { signal_job(s, SIGTSTP); }},
                    StopCase{"sigttin", false, [](Session& s) { signal_job(s, SIGTTIN); }},
                    StopCase{"sigttou", false, [](Session& s) { signal_job(s, SIGTTOU); }},
                    // The kitty protocol sends Ctrl-Z as CSI 122;5u, past the driver.
                    StopCase{"kitty_ctrl_z", true, [](Session& s) { type(s, "\x1b[122;5u"); }}),
    [](const auto& param_info) { return std::string(param_info.param.label); });

// --- Continued in the background

struct BackgroundCase {
  const char* label;
  // Continues the stopped job, which stays in the background.
  std::function<void(Session&)> continue_it;
};

class TerminalInTheBackground : public testing::TestWithParam<BackgroundCase> {};

// Stopped, then continued in the background under bash: the program runs
// on, but the terminal stays the shell's (its settings, its screen, the
// keys typed meanwhile, which the program neither takes nor stops on)
// until `fg`, which sends no signal for a job that runs: then it is taken
// over and redrawn as before the stop, and keys are read as before.
TEST_P(TerminalInTheBackground, LeavesTheTerminalToTheShellUntilFg) {
  const test_support::TempDirectory home("termdemo-bash");
  pty::Options options;
  options.argv = test_support::interactive_bash(options.term, home.path());
  std::string error;
  auto s = Session::start(options, &error);
  ASSERT_TRUE(s) << error;
  ASSERT_TRUE(s->wait_for_text(test_support::kBashPrompt, kTimeout)) << s->screen_text();
  const std::string shell_settings = s->stty_now();
  ASSERT_TRUE(s->send(std::string(TERMDEMO) + " keys\r"));
  ASSERT_TRUE(s->wait_for_text("count: 0", kTimeout)) << s->screen_text();
  ASSERT_TRUE(s->send("a"));
  ASSERT_EQ(key_after(*s, 1), hex4(0x1E61));
  const std::string before = s->screen_text();
  const pty::Cursor cursor = s->cursor();
  const pid_t demo = test_support::first_child(s->pid());
  ASSERT_GT(demo, 0);

  ASSERT_TRUE(s->send("\x1a"));
  ASSERT_TRUE(s->wait_for_text("Stopped", kTimeout)) << s->screen_text();
  GetParam().continue_it(*s);
  ASSERT_TRUE(s->wait_polling([&](const Session&) { return process_state(demo) == 'S'; }, kTimeout))
      << process_state(demo);
  ASSERT_TRUE(s->send("echo typed-$((6 * 7))\r"));
  ASSERT_TRUE(s->wait_for_text("typed-42", kTimeout)) << s->screen_text();
  ASSERT_TRUE(s->wait_until(
      [](const Session& t) { return t.row_text(t.cursor().row).starts_with(test_support::kBashPrompt); },
      kTimeout))
      << s->screen_text();
  EXPECT_FALSE(s->alt_screen());
  EXPECT_FALSE(s->screen_contains("Esc twice ends"));
  EXPECT_EQ(s->stty_now(), shell_settings);
  // Running or asleep between its looks at the foreground, never stopped.
  EXPECT_NE(process_state(demo), 'T') << "stopped on the shell's keys";

  ASSERT_TRUE(fg_brings_back(*s, before, cursor)) << s->screen_text();
  EXPECT_NE(s->stty_now(), shell_settings);
  EXPECT_TRUE(s->keyboard_modes().mouse_reporting);
  ASSERT_TRUE(s->send("b"));
  EXPECT_EQ(key_after(*s, 2), hex4(0x3062));
  ASSERT_TRUE(s->send("\x1b"));
  ASSERT_TRUE(key_after(*s, 3));
  ASSERT_TRUE(s->send("\x1b"));
  ASSERT_TRUE(s->wait_until(
      [&](const Session& t) {
        return !t.alt_screen() && t.row_text(t.cursor().row).starts_with(test_support::kBashPrompt);
      },
      kTimeout))
      << s->screen_text();
  EXPECT_EQ(s->stty_now(), shell_settings);
  ASSERT_TRUE(s->send("exit\r"));
  ASSERT_TRUE(s->wait_exit(kTimeout));
}

INSTANTIATE_TEST_SUITE_P(Continues, TerminalInTheBackground,
                         testing::Values(BackgroundCase{"bg", [](Session& s) { type(s, "bg\r"); }},
                                         // From another terminal: the shell learns only that its job runs.
                                         BackgroundCase{"kill_cont",
                                                        [](Session& s) {
                                                          ASSERT_EQ(::kill(test_support::first_child(s.pid()),
                                                                           SIGCONT),
                                                                    0);
                                                        }}),
                         [](const auto& param_info) { return std::string(param_info.param.label); });

// --- Nothing left for the shell

// Once the program has ended, with its output held until now: a paste and
// the mouse reach the shell as they did before the program (bracketed paste
// and mouse reporting are off, so the terminal sends a paste as it stands
// and no reports), and nothing the terminal sent the program (a report, an
// answer to a query) was left for the shell to read.
void expect_nothing_left_for_the_shell(Session& s) {
  s.hold_output(false);
  const std::size_t before_end = s.bytes_written();
  ASSERT_TRUE(s.wait_until(
      [&](const Session& t) {
        return !t.alt_screen() && t.output(before_end).find("sh$") != std::string_view::npos;
      },
      kTimeout))
      << s.screen_text();
  const pty::KeyboardModes after = s.keyboard_modes();
  EXPECT_FALSE(after.bracketed_paste);
  EXPECT_FALSE(after.mouse_reporting);
  EXPECT_FALSE(after.mouse_sgr);
  ASSERT_TRUE(s.paste("echo pasted; echo\r"));
  ASSERT_TRUE(s.wait_for_text("pasted", kTimeout)) << s.screen_text();
  ASSERT_TRUE(s.send("exit\r"));
  ASSERT_TRUE(s.wait_exit(kTimeout));
  const std::string screen = s.screen_text();
  EXPECT_EQ(screen.find("<65"), std::string::npos) << screen;
  EXPECT_EQ(screen.find("200~"), std::string::npos) << screen;
  EXPECT_EQ(screen.find("?1;2c"), std::string::npos) << screen;
}

constexpr std::string_view kTwoWheelNotches = "\x1b[<65;40;12M\x1b[<65;40;12M";

// A report that the terminal sent before it had read the program's last
// bytes (the wheel turned as the program ends) is dropped with the answer
// to the program's last query, not left for the shell to read.
TEST(TerminalLeavesNothing, APasteAndTheMouseAfterTheProgramAreTheShells) {
  auto s = shell();
  ASSERT_TRUE(s);
  ASSERT_TRUE(s->wait_for_text("sh$", kTimeout)) << s->screen_text();
  ASSERT_TRUE(s->send(std::string(TERMDEMO) + " keys\r"));
  ASSERT_TRUE(s->wait_for_text("count: 0", kTimeout)) << s->screen_text();
  ASSERT_TRUE(s->keyboard_modes().mouse_reporting);
  s->hold_output(true);
  ASSERT_TRUE(s->signal_foreground(SIGTERM));
  ASSERT_TRUE(s->send(kTwoWheelNotches));
  expect_nothing_left_for_the_shell(*s);
}

struct LateAnswerCase {
  const char* label;
  bool answer_at_once;  // else only after the program would have given up on it
};

class TerminalEndsBeforeTheStartAnswer : public testing::TestWithParam<LateAnswerCase> {};

// The program ends before it has read the terminal's answer to its first
// DA1 query, which comes at once or late (a slow link); then the wheel
// turns before the terminal has read the program's last bytes. The answer
// and the reports after it are dropped all the same: where the start's
// answer is owed, the way out asks again, and waits for both answers.
TEST_P(TerminalEndsBeforeTheStartAnswer, ItsAnswerAndTheReportsAfterItAreDropped) {
  auto s = shell();
  ASSERT_TRUE(s);
  ASSERT_TRUE(s->wait_for_text("sh$", kTimeout)) << s->screen_text();
  const std::string shell_settings = s->stty_now();
  s->hold_replies(true);
  ASSERT_TRUE(s->send(std::string(TERMDEMO) + " keys\r"));
  ASSERT_TRUE(s->wait_for_text("count: 0", kTimeout)) << s->screen_text();
  ASSERT_TRUE(s->keyboard_modes().mouse_reporting);
  s->hold_output(true);
  ASSERT_TRUE(s->signal_foreground(SIGTERM));
  if (GetParam().answer_at_once) {
    s->hold_replies(false);
  }
  // A way out that asks nothing of its own has put the shell's settings
  // back by now, having seen the start's answer or given up on it; one that
  // asks is still waiting, since its query has not been read. (A bounded
  // wait that times out when all is well: no event tells of the wait.)
  s->wait_polling([&](const Session& t) { return t.stty_now() == shell_settings; },
                  std::chrono::milliseconds(300));
  s->hold_replies(false);
  ASSERT_TRUE(s->send(kTwoWheelNotches));
  expect_nothing_left_for_the_shell(*s);
}

INSTANTIATE_TEST_SUITE_P(Answers, TerminalEndsBeforeTheStartAnswer,
                         testing::Values(LateAnswerCase{"at_once", true}, LateAnswerCase{"late", false}),
                         [](const auto& param_info) { return std::string(param_info.param.label); });

// --- A terminal that is gone

// The pty's other side closes; with SIGHUP blocked no hangup signal reaches
// the program, and reading gives end of file or EIO. The program ends as a
// hangup ends it (in cursor mode, where Esc does nothing, instead of taking
// Esc for ever).
TEST(TerminalGone, EndsTheProgramAsAHangup) {
  for (const bool blocked : {true, false}) {
    SCOPED_TRACE(blocked ? "SIGHUP blocked" : "SIGHUP as usual");
    pty::Options options;
    if (blocked) {
      options.blocked_signals = {SIGHUP};
    }
    auto s = termdemo({"cursor"}, "xterm-256color", options);
    ASSERT_TRUE(s);
    ASSERT_TRUE(s->wait_for_text("cursor: small", kTimeout));
    s->hang_up();
    ASSERT_TRUE(s->wait_exit(kTimeout)) << "still running after the terminal went away";
    EXPECT_EQ(s->exit_signal(), SIGHUP);
  }
}

// --- System calls that fail

// strace with a fault injected into one system call, running termdemo.
std::unique_ptr<Session> under_strace(const std::vector<std::string>& strace_args,
                                      const std::vector<std::string>& demo_args) {
  pty::Options options;
  options.argv = {STRACE_PROGRAM, "-f", "-qq"};
  options.argv.insert(options.argv.end(), strace_args.begin(), strace_args.end());
  options.argv.push_back(TERMDEMO);
  options.argv.insert(options.argv.end(), demo_args.begin(), demo_args.end());
  // The sanitizers' leak check cannot run under strace.
  options.env.emplace_back("ASAN_OPTIONS", "detect_leaks=0");
  std::string error;
  auto session = Session::start(options, &error);
  EXPECT_NE(session, nullptr) << error;
  return session;
}

// Which call of `syscall` is the first one whose traced line holds `marker`
// (counted in a run under strace, so that an injection hits exactly that
// call; the sanitizers' runtime makes such calls of its own).
int call_number(const std::string& syscall, const std::string& marker) {
  const test_support::TempDirectory dir("termdemo-calls");
  const std::string log = dir / "strace.log";
  auto s = under_strace({"-e", "trace=" + syscall, "-o", log}, {"cursor"});
  if (!s || !s->wait_for_text("cursor: small", kTimeout) || !s->send("q") || !s->wait_exit(kTimeout)) {
    return 0;
  }
  std::ifstream in(log);
  std::string line;
  int count = 0;
  int found = 0;
  while (found == 0 && std::getline(in, line)) {
    if (line.find(syscall + "(") == std::string::npos) {
      continue;
    }
    ++count;
    if (line.find(marker) != std::string::npos) {
      found = count;
    }
  }
  return found;
}

// tcsetattr fails: the "no usable terminal" error, one line and nothing
// else written, status 2, the settings untouched.
TEST(TerminalFaults, RawModeRefusedIsNoUsableTerminal) {
  SKIP_WITHOUT_TRACING(STRACE_PROGRAM);
  const int call = call_number("ioctl", "TCSETS");
  ASSERT_GT(call, 0);
  auto s = under_strace(
      {"-o", "/dev/null", "-e", "trace=ioctl", "-e", "inject=ioctl:error=EIO:when=" + std::to_string(call)},
      {"cursor"});
  ASSERT_TRUE(s);
  ASSERT_TRUE(s->wait_exit(kTimeout)) << s->screen_text();
  EXPECT_EQ(s->exit_code(), 2);
  EXPECT_EQ(s->output(), "termdemo: the terminal cannot be switched to raw mode\r\n");
  EXPECT_EQ(s->stty_now(), s->stty_at_start());
}

int count_in_file(const std::string& path, const std::string& word) {
  std::ifstream in(path);
  std::string line;
  int count = 0;
  while (std::getline(in, line)) {
    count += line.find(word) != std::string::npos ? 1 : 0;
  }
  return count;
}

// Without the pipe that the resize signal writes to, a resize is still
// seen, at the next key after the signal at the latest (strace's log says
// when the signal has come).
TEST(TerminalFaults, WithoutTheResizePipeTheNextKeyRedraws) {
  SKIP_WITHOUT_TRACING(STRACE_PROGRAM);
  const test_support::TempDirectory dir("termdemo-winch");
  const std::string log = dir / "strace.log";
  const int call = call_number("pipe2", "O_NONBLOCK");
  ASSERT_GT(call, 0);
  auto s = under_strace({"-o", log, "-e", "trace=pipe2", "-e", "signal=SIGWINCH", "-e",
                         "inject=pipe2:error=EMFILE:when=" + std::to_string(call)},
                        {"keys"});
  ASSERT_TRUE(s);
  ASSERT_TRUE(s->wait_for_text("count: 0", kTimeout)) << s->screen_text();
  const auto signals_seen = [&](int n) {
    return s->wait_polling([&](const Session&) { return count_in_file(log, "SIGWINCH") >= n; }, kTimeout);
  };
  ASSERT_TRUE(s->resize(4, 40));
  ASSERT_TRUE(signals_seen(1));
  ASSERT_TRUE(s->send("a"));
  ASSERT_TRUE(s->wait_for_text("Enlarge to 20 x 5", kTimeout)) << s->screen_text();
  ASSERT_TRUE(s->resize(25, 80));
  ASSERT_TRUE(signals_seen(2));
  ASSERT_TRUE(s->send("b"));
  ASSERT_TRUE(s->wait_until(
      [](const Session& t) { return t.screen_contains("termdemo keys") && !t.screen_contains("nlarge"); },
      kTimeout))
      << s->screen_text();
  // 'a' may have come before the first resize was seen, or been dropped.
  EXPECT_TRUE(s->wait_until([](const Session& t) { return t.row_text(2).starts_with("last: 0x3062"); }))
      << s->screen_text();
}

// A non-blocking terminal that takes no more output answers EAGAIN: the
// program sleeps until there is room, never spinning, and loses nothing.
TEST(TerminalFaults, AFullTerminalIsWaitedFor) {
  pty::Options options;
  options.nonblocking = true;
  auto s = termdemo({"glyphs"}, "xterm-256color", options);
  ASSERT_TRUE(s);
  ASSERT_TRUE(s->wait_for_text("glyphs page 0/64", kTimeout));
  // Every page is a few kilobytes: together far more than a pty holds.
  s->hold_output(true);
  ASSERT_TRUE(s->send(std::string(63, ' ')));
  EXPECT_TRUE(s->wait_polling([](const Session& t) { return process_state(t.pid()) == 'S'; }, kTimeout))
      << "the program spins while the terminal is full: " << process_state(s->pid());
  s->hold_output(false);
  ASSERT_TRUE(s->wait_for_text("glyphs page 63/64", kTimeout)) << s->screen_text();
  ASSERT_TRUE(s->send("\x1b"));
  ASSERT_TRUE(s->wait_exit(kTimeout));
  EXPECT_EQ(s->exit_code(), 0);
}

}  // namespace
