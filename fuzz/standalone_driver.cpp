// Runs a libFuzzer-style target without libFuzzer: a fixed sequence of
// pseudo-random inputs of growing size, so that a compiler without
// -fsanitize=fuzzer still exercises the target in the tests.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
  const long runs = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 1000;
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
