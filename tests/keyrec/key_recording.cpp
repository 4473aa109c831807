// Reads the recordings and their expectations: tab-separated lines, `#`
// for comments (a recording's header lines are `# NAME=VALUE`), codes in
// hex with a space between two, "-" for none.
#include "tests/keyrec/key_recording.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string_view>

namespace keyrec {
namespace {

std::vector<std::string> split_tabs(const std::string& line) {
  std::vector<std::string> fields(1);
  for (const char c : line) {
    if (c == '\t') {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

std::optional<std::string> from_hex(const std::string& hex) {
  std::istringstream in(hex);
  std::string out;
  for (std::string byte; in >> byte;) {
    unsigned value = 0;
    char rest = 0;
    if (byte.size() != 2 || std::sscanf(byte.c_str(), "%2x%c", &value, &rest) != 1) {
      return std::nullopt;
    }
    out.push_back(static_cast<char>(value));
  }
  return out;
}

std::optional<Codes> parse_codes(const std::string& text) {
  if (text == "-") {
    return Codes{};
  }
  std::istringstream in(text);
  Codes codes;
  for (std::string code; in >> code;) {
    unsigned value = 0;
    char rest = 0;
    if (code.size() != 4 || std::sscanf(code.c_str(), "%4x%c", &value, &rest) != 1) {
      return std::nullopt;
    }
    codes.push_back(static_cast<std::uint16_t>(value));
  }
  if (codes.empty()) {
    return std::nullopt;
  }
  return codes;
}

// The data lines of a file, each cut at its tabs, with its line number;
// comments and empty lines left out.
struct Line {
  int number;
  std::vector<std::string> fields;
};

std::optional<std::vector<Line>> data_lines(const std::string& path, std::string& why) {
  std::ifstream in(path);
  if (!in) {
    why = "cannot read " + path;
    return std::nullopt;
  }
  std::vector<Line> lines;
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (!line.empty() && line[0] != '#') {
      lines.push_back({number, split_tabs(line)});
    }
  }
  return lines;
}

std::string where(const std::string& path, int number) {
  std::string at = path;
  at += ':';
  at += std::to_string(number);
  at += ": ";
  return at;
}

void read_header(const std::string& line, Recording& r) {
  const auto value = [&](const char* name) -> std::optional<std::string> {
    const std::string_view rest = std::string_view(line).substr(std::min<std::size_t>(2, line.size()));
    const std::size_t size = std::char_traits<char>::length(name);
    if (!line.starts_with("# ") || !rest.starts_with(name) || rest.substr(size, 1) != "=") {
      return std::nullopt;
    }
    return std::string(rest.substr(size + 1));
  };
  if (const auto emulator = value("emulator")) {
    r.emulator = emulator->substr(0, emulator->find_first_of(" ,"));
  } else if (const auto term = value("TERM")) {
    r.term = *term;
  } else if (const auto erase = value("erase")) {
    r.erase = *erase == "^H" ? '\x08' : '\x7f';
  } else if (const auto replies = value("replies")) {
    r.replies = from_hex(*replies).value_or("");
  }
}

}  // namespace

std::optional<Recording> read_recording(const std::string& path, std::string& why) {
  std::ifstream in(path);
  if (!in) {
    why = "cannot read " + path;
    return std::nullopt;
  }
  Recording r;
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (line.starts_with("#")) {
      read_header(line, r);
      continue;
    }
    const auto f = split_tabs(line);
    const auto bytes = f.size() == 3 ? from_hex(f[2]) : std::nullopt;
    if (!bytes) {
      why = where(path, number) + "not KEY, NAME and the bytes in hex";
      return std::nullopt;
    }
    r.presses.push_back({f[0], f[1], *bytes});
  }
  if (r.emulator.empty() || r.term.empty()) {
    why = path + ": no emulator= or TERM= line";
    return std::nullopt;
  }
  return r;
}

std::optional<std::map<std::string, Codes>> read_pc_codes(const std::string& path, std::string& why) {
  const auto lines = data_lines(path, why);
  if (!lines) {
    return std::nullopt;
  }
  std::map<std::string, Codes> codes;
  for (const Line& line : *lines) {
    const auto parsed = line.fields.size() == 2 ? parse_codes(line.fields[1]) : std::nullopt;
    if (!parsed || !codes.emplace(line.fields[0], *parsed).second) {
      why = where(path, line.number) + "not NAME and its codes, or a name given twice";
      return std::nullopt;
    }
  }
  return codes;
}

std::optional<std::map<std::string, Limits>> read_limits(const std::string& path, std::string& why) {
  const auto lines = data_lines(path, why);
  if (!lines) {
    return std::nullopt;
  }
  std::map<std::string, Limits> limits;
  for (const Line& line : *lines) {
    const auto& f = line.fields;
    const auto gives = f.size() == 4 ? parse_codes(f[2]) : std::nullopt;
    if (!gives || f[3].empty() || !limits[f[0]].emplace(f[1], Limit{*gives, f[3]}).second) {
      why =
          where(path, line.number) + "not EMULATOR, PRESS, the codes it gives and why, or a row given twice";
      return std::nullopt;
    }
  }
  return limits;
}

std::vector<Row> rows_of(const Recording& recording) {
  std::vector<Row> rows;
  std::map<std::string, std::size_t> index;
  for (const Press& p : recording.presses) {
    if (p.bytes.empty()) {
      continue;
    }
    const auto [at, added] = index.emplace(p.bytes, rows.size());
    if (added) {
      rows.push_back({p.bytes, {}});
    }
    rows[at->second].presses.push_back(&p);
  }
  return rows;
}

bool modified(const Press& press) {
  for (const char* mod : {"Shift-", "Ctrl-", "Alt-"}) {
    if (press.name.find(mod) != std::string::npos) {
      return true;
    }
  }
  return false;
}

std::string codes_text(const Codes& codes) {
  if (codes.empty()) {
    return "-";
  }
  std::string text;
  for (const std::uint16_t code : codes) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "%04X", code);
    if (!text.empty()) {
      text += ' ';
    }
    text += hex;
  }
  return text;
}

}  // namespace keyrec
