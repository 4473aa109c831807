// Files of a test written and read back whole, and the names a directory
// holds, for the tests that check what a program left behind.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace test_support {

void put_file(const std::filesystem::path& path, std::string_view bytes);

// The bytes of a regular file (also behind a link); none for anything else.
std::optional<std::string> file_bytes(const std::filesystem::path& path);

// The names in a directory, sorted.
std::vector<std::string> entries(const std::filesystem::path& dir = ".");

}  // namespace test_support
