/* The floor of a Dropfix cycle: what a correct /Old and /NEW must do to the
 * files and no more, in the current directory, on ExitInfo.BBS and Exit.BBS
 * spelt so. Each run holds the directory's lock (flock on the directory)
 * and lists the directory once, as the sweep of a killed run's unfinished
 * files must; every file opened is looked at once (fstat: that it is a
 * regular file, its length, its mode, owner and group) and its extended
 * attributes listed once (flistxattr, which gives nothing here), since the
 * new file is to take them; each new file is made exclusively 0600 beside
 * the old one, written, given its owner and mode, flushed, closed and
 * renamed over the old name, and the directory flushed after the rename.
 * /Old writes the copy Exit.BBS from the bytes it reads and the 1.11 file
 * from the same bytes; /NEW reads both files, writes the 2.0/g file and
 * erases Exit.BBS. Before the files, what a correct run must set up as
 * well: a file-size limit made a failing write rather than a killing
 * signal, a handler for the break key, and whether standard output is a
 * terminal (colours or plain text; the floor's are plain); the console lines are then written, to
 * what standard output is. No field is mapped: the bytes written are those read, cut or padded
 * to the record's length. Linked statically, like the program it is set
 * against. */
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#define kRecord20g 2363
#define kRecord111 1493
#define kBlock ((size_t)4096)

static const char kInfo[] = "ExitInfo.BBS";
static const char kSaved[] = "Exit.BBS";

static void say(const char* line) {
  if (write(STDOUT_FILENO, line, strlen(line)) < 0) {
    exit(2);
  }
}

static volatile sig_atomic_t broken = 0;

static void on_break(int signal_number) { broken = signal_number; }

static void fail(const char* what) {
  perror(what);
  exit(1);
}

/* The lock, held until the process ends; the directory's descriptor, which
 * the flushes after the renames use too. */
static int lock_directory(void) {
  const int dir = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0 || flock(dir, LOCK_EX | LOCK_NB) != 0) {
    fail("lock");
  }
  return dir;
}

static void list_directory(void) {
  DIR* dir = opendir(".");
  if (dir == NULL) {
    fail("opendir");
  }
  while (readdir(dir) != NULL) {
  }
  closedir(dir);
}

/* Opens an existing file for reading and writing, and looks at it. */
static int open_existing(const char* name, struct stat* info) {
  const int fd = open(name, O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0 || fstat(fd, info) != 0 || !S_ISREG(info->st_mode)) {
    fail(name);
  }
  if (flistxattr(fd, NULL, 0) < 0) {
    fail("flistxattr");
  }
  return fd;
}

/* Reads until a read gives nothing, as a copy must to know it has all. */
static size_t read_all(int fd, char* bytes, size_t size) {
  size_t got = 0;
  for (;;) {
    const ssize_t n = read(fd, bytes + got, size - got < kBlock ? size - got : kBlock);
    if (n < 0) {
      fail("read");
    }
    if (n == 0) {
      return got;
    }
    got += (size_t)n;
  }
}

static void read_record(int fd, char* bytes, size_t size) {
  if (read(fd, bytes, size) != (ssize_t)size || close(fd) != 0) {
    fail("read");
  }
}

/* `name` replaced by `size` bytes, with the attributes in `like`. */
static void replace(int dir, const char* name, const char* bytes, size_t size, const struct stat* like) {
  char temporary[64];
  snprintf(temporary, sizeof temporary, ".%s.XXXXXX.new", name);
  const int fd = mkstemps(temporary, 4);
  if (fd < 0 || write(fd, bytes, size) != (ssize_t)size || fchown(fd, like->st_uid, like->st_gid) != 0 ||
      fchmod(fd, like->st_mode & 07777) != 0 || fsync(fd) != 0 || close(fd) != 0 ||
      rename(temporary, name) != 0 || fsync(dir) != 0) {
    fail(name);
  }
}

static void convert(int dir) {
  static char original[kRecord20g + kBlock];
  struct stat info;
  say("Saving ExitInfo.BBS (2.0/g) as Exit.BBS for later use.\n");
  const int fd = open_existing(kInfo, &info);
  const size_t length = read_all(fd, original, sizeof original);
  if (close(fd) != 0) {
    fail(kInfo);
  }
  replace(dir, kSaved, original, length, &info);
  say("Converting the 2.0/g format Dropfix file to the 1.11 format.\n");
  replace(dir, kInfo, original, kRecord111, &info);
  say("The Dropfix file has been processed....\n");
}

static void regenerate(int dir) {
  static char changed[kRecord111];
  static char saved[kRecord20g];
  struct stat info;
  struct stat saved_info;
  say("Regenerating the 2.0/g format Dropfix file.\n");
  read_record(open_existing(kInfo, &info), changed, sizeof changed);
  read_record(open_existing(kSaved, &saved_info), saved, sizeof saved);
  memcpy(saved, changed, sizeof changed);
  replace(dir, kInfo, saved, sizeof saved, &info);
  if (unlink(kSaved) != 0) {
    fail(kSaved);
  }
  say("The Dropfix file has been restored...       Goodbye....\n");
}

int main(int argc, char** argv) {
  struct sigaction on_int;
  if (argc != 2) {
    return 2;
  }
  memset(&on_int, 0, sizeof on_int);
  on_int.sa_handler = on_break;
  on_int.sa_flags = SA_RESTART;
  signal(SIGXFSZ, SIG_IGN);
  sigaction(SIGINT, &on_int, NULL);
  if (isatty(STDOUT_FILENO)) {
    broken = 0; /* a terminal: the floor writes its lines plain all the same */
  }
  const int dir = lock_directory();
  list_directory();
  if (strcmp(argv[1], "/NEW") == 0) {
    regenerate(dir);
  } else {
    convert(dir);
  }
  return 0;
}
