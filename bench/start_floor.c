/* The floor of SKIMCFG's start, doing what it does and no more: raw mode on
 * the terminal, the opening screen (the first argument) in one write, the
 * pause of 44 ticks of the PC clock (18.2 a second, counted from local
 * midnight, so that it ends on the same boundary as SKIMCFG's), the form
 * (the second argument) in one write, then waiting in poll, what the
 * terminal sends read and dropped, until it hangs up; the terminal's
 * settings back then. Linked statically, like the programs it is set
 * against. */
#include <poll.h>
#include <string.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

enum { kPauseTicks = 44 };
static const long long kTickNumerator = 1193182;         /* ticks per 65,536 s */
static const long long kTickDenominator = 65536000000LL; /* in microseconds */

static long long us_since_local_midnight(void) {
  struct timespec now;
  struct tm local;
  clock_gettime(CLOCK_REALTIME, &now);
  localtime_r(&now.tv_sec, &local);
  return (local.tm_hour * 3600LL + local.tm_min * 60LL + local.tm_sec) * 1000000LL + now.tv_nsec / 1000;
}

/* Until the tick count has moved on kPauseTicks times. */
static void pause_ticks(void) {
  const long long now = us_since_local_midnight();
  const long long tick = now * kTickNumerator / kTickDenominator;
  const long long end = ((tick + kPauseTicks) * kTickDenominator + kTickNumerator - 1) / kTickNumerator;
  struct timespec left = {(time_t)((end - now) / 1000000), (long)((end - now) % 1000000) * 1000};
  while (nanosleep(&left, &left) != 0) {
  }
}

static int write_all(const char* bytes) { return write(STDOUT_FILENO, bytes, strlen(bytes)) < 0 ? -1 : 0; }

int main(int argc, char** argv) {
  struct termios saved;
  struct termios raw;
  struct pollfd key = {STDIN_FILENO, POLLIN, 0};
  if (argc != 3 || tcgetattr(STDIN_FILENO, &saved) != 0) {
    return 2;
  }
  raw = saved;
  cfmakeraw(&raw);
  raw.c_lflag |= ISIG;
  if (tcsetattr(STDIN_FILENO, TCSANOW, &raw) != 0 || write_all(argv[1]) != 0) {
    return 2;
  }
  pause_ticks();
  if (write_all(argv[2]) != 0) {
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
