// The lists of the project's documents as rows of text, so that a test can
// hold them against the programs' own tables or against each other: a
// Markdown table (README, docs/) found by its header row, and a manual
// page's tagged list (.TP entries) found by the heading above it.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace test_support {

struct DocRow {
  std::string what;   // the first column, or the tag
  std::string means;  // the second column, or the text under the tag
  friend bool operator==(const DocRow&, const DocRow&) = default;
};

// For a test's failure message: the row as "what | means".
void PrintTo(const DocRow& row, std::ostream* out);

// The first two cells of each row of the Markdown table whose header row is
// exactly `header` ("| key | does |"); empty where there is none.
std::vector<DocRow> markdown_table(std::string_view document, std::string_view header);

// The entries of the first tagged list after the line `heading` (".SH KEYS")
// and before the next heading or paragraph: each .TP's tag, with its font
// request and quotes taken off, and its text lines joined by blanks.
std::vector<DocRow> man_tagged_list(std::string_view page, std::string_view heading);

// The text with every run of blanks and line ends made one blank.
std::string one_line(std::string_view text);

// A whole document; a test fails where it cannot be read.
std::string document(const std::filesystem::path& path);

}  // namespace test_support
