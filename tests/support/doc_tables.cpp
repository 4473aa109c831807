/*
 * Turns Markdown tables and manual page lists into rows that a test can compare with ==. Both
 * readers split the text with lines_of, walk to the line that matches exactly and collect rows
 * until the list ends; when no line matches, the index runs to the end and the result is empty,
 * not an error. The lines are views into the caller's text, while the rows hold copies and may
 * outlive it.
 */
#include "tests/support/doc_tables.h"

#include <fstream>
#include <iterator>
#include <ostream>
#include <stdexcept>

namespace test_support {

namespace {

// A final line end adds no empty line: "a\n" gives one line, "a\n\nb" gives three.
std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) {
      break;
    }
    text.remove_prefix(end + 1);
  }
  return lines;
}

// "| a | b | c |" as its cells, blanks around each taken off.
std::vector<std::string> cells_of(std::string_view row) {
  std::vector<std::string> cells;
  // Drops the leading bar, so the row must not be empty; markdown_table passes only lines that
  // start with one.
  row.remove_prefix(1);
  while (!row.empty()) {
    const std::size_t bar = row.find('|');
    std::string_view cell = row.substr(0, bar);
    while (cell.starts_with(' ')) {
      cell.remove_prefix(1);
    }
    while (cell.ends_with(' ')) {
      cell.remove_suffix(1);
    }
    // A cell counts only when a bar closes it, so text after the last bar is dropped.
    if (bar == std::string_view::npos) {
      break;
    }
    cells.emplace_back(cell);
    row.remove_prefix(bar + 1);
  }
  return cells;
}

// The request must be the whole line or be followed by a blank; otherwise ".P" would also match
// ".PD 0" and end the list early.
bool ends_list(std::string_view line) {
  for (const char* request : {".SH", ".SS", ".PP", ".LP", ".P", ".IP"}) {
    const std::string_view r = request;
    if (line == r || (line.starts_with(r) && line.substr(r.size()).starts_with(' '))) {
      return true;
    }
  }
  return false;
}

// ".B \"F10, Ctrl-Enter\"" as "F10, Ctrl-Enter".
std::string tag_of(std::string_view line) {
  if (line.starts_with(".B ") || line.starts_with(".I ")) {
    line.remove_prefix(3);
  }
  // A lone quote is both front and back; without the size check, size() - 2 would wrap.
  if (line.size() >= 2 && line.front() == '"' && line.back() == '"') {
    line = line.substr(1, line.size() - 2);
  }
  return std::string(line);
}

}  // namespace

std::vector<DocRow> markdown_table(std::string_view document, std::string_view header) {
  std::vector<DocRow> rows;
  const std::vector<std::string_view> lines = lines_of(document);
  std::size_t i = 0;
  while (i < lines.size() && lines[i] != header) {
    ++i;
  }
  // Skips the header and the dashed line under it.
  for (i += 2; i < lines.size() && lines[i].starts_with('|'); ++i) {
    std::vector<std::string> cells = cells_of(lines[i]);
    // Pads a one-cell row with an empty string, so that cells[1] exists.
    cells.resize(2);
    rows.push_back({cells[0], cells[1]});
  }
  return rows;
}

std::vector<DocRow> man_tagged_list(std::string_view page, std::string_view heading) {
  std::vector<DocRow> rows;
  const std::vector<std::string_view> lines = lines_of(page);
  std::size_t i = 0;
  while (i < lines.size() && lines[i] != heading) {
    ++i;
  }
  while (i < lines.size() && !lines[i].starts_with(".TP")) {
    ++i;
  }
  bool tag_next = false;
  for (; i < lines.size() && !ends_list(lines[i]); ++i) {
    const std::string_view line = lines[i];
    // The line after .TP is the tag, whatever it starts with; later lines that start with a dot
    // are left out of the text.
    if (line.starts_with(".TP")) {
      tag_next = true;
    } else if (tag_next) {
      rows.push_back({tag_of(line), ""});
      tag_next = false;
    } else if (!line.starts_with('.') && !rows.empty()) {
      std::string& text = rows.back().means;
      if (!text.empty()) {
        text += ' ';
      }
      text += line;
    }
  }
  return rows;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in DocRow's namespace.
void PrintTo(const DocRow& row, std::ostream* out) { *out << '"' << row.what << " | " << row.means << '"'; }

std::string one_line(std::string_view text) {
  std::string out;
  for (const char c : text) {
    const bool blank = c == ' ' || c == '\n' || c == '\t';
    if (blank && (out.empty() || out.back() == ' ')) {
      continue;
    }
    out += blank ? ' ' : c;
  }
  while (out.ends_with(' ')) {
    out.pop_back();
  }
  return out;
}

std::string document(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    throw std::runtime_error("cannot read " + path.string());
  }
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace test_support
