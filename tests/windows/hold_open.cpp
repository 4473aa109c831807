// hold_open.exe NAME: another Windows program that holds a file open,
// shared with no one, until its standard input ends; "held" on standard
// output once it has it, or exit status 1 when it cannot open it. The
// Windows end-to-end tests start it under Wine beside the program tested.
#include <windows.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: hold_open NAME\n");
    return 2;
  }
  const std::string name = argv[1];
  HANDLE file = ::CreateFileW(std::wstring(name.begin(), name.end()).c_str(), GENERIC_READ | GENERIC_WRITE, 0,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    std::fprintf(stderr, "hold_open: cannot open %s (%lu)\n", argv[1], ::GetLastError());
    return 1;
  }
  std::printf("held\n");
  std::fflush(stdout);
  while (std::getchar() != EOF) {
  }
  ::CloseHandle(file);
  return 0;
}
