// The tests' own environment on Windows reduced to the kept variables and
// those without which Windows itself does not work (where it lives, where
// temporary files go, whose the profile is): every other variable is
// removed, one by one, from the process and its C library alike.
#include <windows.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/test_environment.h"

namespace test_support {
namespace {

constexpr std::array<std::wstring_view, 11> kWindowsOwn = {
    L"SYSTEMROOT", L"WINDIR",  L"SYSTEMDRIVE", L"TEMP",    L"TMP",         L"USERPROFILE",
    L"COMSPEC",    L"PATHEXT", L"PROGRAMDATA", L"APPDATA", L"LOCALAPPDATA"};

std::wstring upper(std::wstring_view name) {
  std::wstring result(name);
  std::transform(result.begin(), result.end(), result.begin(), [](wchar_t c) {
    return c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - L'a' + L'A') : c;
  });
  return result;
}

bool kept(std::wstring_view name) {
  const std::wstring wanted = upper(name);
  if (std::find(kWindowsOwn.begin(), kWindowsOwn.end(), wanted) != kWindowsOwn.end()) {
    return true;
  }
  return std::any_of(kept_variables().begin(), kept_variables().end(), [&](std::string_view variable) {
    return wanted == upper(std::wstring(variable.begin(), variable.end()));
  });
}

// The names of the environment's variables; those Windows keeps for its
// drives ("=C:") are no variables of the program's.
std::vector<std::wstring> variable_names() {
  std::vector<std::wstring> names;
  wchar_t* block = ::GetEnvironmentStringsW();
  for (const wchar_t* entry = block; *entry != L'\0'; entry += std::wcslen(entry) + 1) {
    const std::wstring_view text(entry);
    if (const std::size_t equals = text.find(L'=', 1); equals != std::wstring_view::npos) {
      names.emplace_back(text.substr(0, equals));
    }
  }
  ::FreeEnvironmentStringsW(block);
  return names;
}

}  // namespace

void use_test_environment() {
  for (const std::wstring& name : variable_names()) {
    if (!kept(name)) {
      ::_wputenv_s(name.c_str(), L"");
    }
  }
}

}  // namespace test_support
