// The escape commands: a table of letters, the number of argument bytes each
// takes, and a small handler for each. Each attribute command computes from
// the text attribute in force when it runs, so that the commands of a run
// compose: 27 F x 27 B y gives foreground x on background y. (Taking the
// attribute once, when the run begins, would let the second undo the first.)
#include "textwin/window/escape_commands.h"

#include <optional>

#include "textwin/output.h"
#include "textwin/window/interior.h"

namespace textwin {

namespace {

int window_row(const WindowRecord& window) { return window.cursor_row - interior_of(window).top; }
int window_col(const WindowRecord& window) { return window.cursor_col - interior_of(window).left; }

void increment(WindowRecord& w, int, int) { wtextattr((w.text_attr + 1) & 0xFF); }
void decrement(WindowRecord& w, int, int) { wtextattr((w.text_attr - 1) & 0xFF); }
void set_attr(WindowRecord&, int x, int) { wtextattr(x); }
void background(WindowRecord& w, int x, int) {
  wtextattr((x & kAttrBackground) | (w.text_attr & ~kAttrBackground));
}
void foreground(WindowRecord& w, int x, int) {
  wtextattr((x & kAttrForeground) | (w.text_attr & ~kAttrForeground));
}
void intensity(WindowRecord& w, int, int) { wtextattr(w.text_attr ^ kAttrIntensity); }
void blink(WindowRecord& w, int, int) { wtextattr(w.text_attr ^ kAttrBlink); }
void reverse(WindowRecord& w, int, int) { wtextattr(revsattr(w.text_attr)); }
void to_column(WindowRecord& w, int x, int) { wgotoxy(window_row(w), x); }
void to_row(WindowRecord& w, int x, int) { wgotoxy(x, window_col(w)); }
void repeat(WindowRecord&, int x, int y) { wdupc(x, y); }

// 27 E and a second letter: any other letter does nothing.
void clear(WindowRecord& w, int x, int) {
  switch (x) {
    case 'L': wclreol(); break;
    case 'S': wclreos(); break;
    case 'W': wcclear(w.window_attr); break;
    default: break;
  }
}

struct Command {
  int letter;
  int arguments;  // argument bytes after the letter
  void (*run)(WindowRecord& window, int x, int y);
};

constexpr Command kCommands[] = {
    {'+', 0, increment}, {'-', 0, decrement}, {'A', 1, set_attr}, {'B', 1, background},
    {'C', 1, to_column}, {'D', 2, repeat},    {'E', 1, clear},    {'F', 1, foreground},
    {'I', 0, intensity}, {'L', 0, blink},     {'R', 1, to_row},   {'X', 0, reverse},
};

const Command* command_for(int letter) {
  for (const Command& command : kCommands) {
    if (command.letter == letter) {
      return &command;
    }
  }
  return nullptr;
}

}  // namespace

bool run_escape_command(WindowRecord& window, TextReader& text) {
  const std::optional<int> letter = text.character();
  if (!letter) {
    return false;
  }
  const Command* command = command_for(*letter);
  if (command == nullptr) {
    text.unread();
    return true;
  }
  int arguments[2] = {0, 0};
  for (int i = 0; i < command->arguments; ++i) {
    const std::optional<int> byte = text.argument();
    if (!byte) {
      return false;
    }
    arguments[i] = *byte;
  }
  command->run(window, arguments[0], arguments[1]);
  return true;
}

}  // namespace textwin
