// Runs a libFuzzer-style target without libFuzzer: first every file of the
// seed directories given, then a fixed sequence of pseudo-random inputs of
// growing size, so that a compiler without -fsanitize=fuzzer still
// exercises the target in the tests.
//
// usage: TARGET [RUNS [SEED_DIR...]]
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

void run_seeds(const std::filesystem::path& dir) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.is_regular_file()) {
      files.push_back(entry.path());
    }
  }
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> input{std::istreambuf_iterator<char>(in), {}};
    LLVMFuzzerTestOneInput(input.data(), input.size());
  }
}

}  // namespace

int main(int argc, char** argv) {
  const long runs = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 1000;
  for (int i = 2; i < argc; ++i) {
    run_seeds(argv[i]);
  }
  std::mt19937 rng(12345);
  std::vector<std::uint8_t> input;
  for (long i = 0; i < runs; ++i) {
    const std::size_t size = static_cast<std::size_t>(rng() % (64 + static_cast<unsigned long>(i) * 4));
    input.resize(size);
    for (auto& byte : input) {
      byte = static_cast<std::uint8_t>(rng());
    }
    LLVMFuzzerTestOneInput(input.data(), input.size());
  }
  return 0;
}
