/* The floor of a full-screen program's start: raw mode on the terminal,
 * the bytes given as the one argument written in one write, then waiting
 * in poll, what the terminal sends read and dropped, until it hangs up;
 * the terminal's settings back then. Linked statically, like the programs
 * it is set against. */
#include <poll.h>
#include <string.h>
#include <termios.h>
#include <unistd.h>

int main(int argc, char** argv) {
  struct termios saved;
  struct termios raw;
  struct pollfd key = {STDIN_FILENO, POLLIN, 0};
  if (argc != 2 || tcgetattr(STDIN_FILENO, &saved) != 0) {
    return 2;
  }
  raw = saved;
  cfmakeraw(&raw);
  raw.c_lflag |= ISIG;
  if (tcsetattr(STDIN_FILENO, TCSANOW, &raw) != 0) {
    return 2;
  }
  if (write(STDOUT_FILENO, argv[1], strlen(argv[1])) < 0) {
    return 2;
  }
  for (;;) {
    char bytes[256];
    if (poll(&key, 1, -1) < 0 || read(STDIN_FILENO, bytes, sizeof bytes) <= 0) {
      break;
    }
  }
  tcsetattr(STDIN_FILENO, TCSANOW, &saved);
  return 0;
}
