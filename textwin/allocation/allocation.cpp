// The allocation point: the heap, a count of blocks held, and a countdown to
// the one allocation a test wants to fail.
#include "textwin/allocation.h"

#include <cstdlib>
#include <cstring>

namespace textwin::allocation {

namespace {

std::size_t held = 0;
std::size_t countdown = 0;  // 0: no failure asked for
bool failed = false;

// Counts an allocation down to the one that is to fail.
bool this_one_fails() {
  if (countdown == 0) {
    return false;
  }
  if (--countdown != 0) {
    return false;
  }
  failed = true;
  return true;
}

}  // namespace

void* allocate_bytes(std::size_t bytes, bool zeroed) {
  if (this_one_fails()) {
    return nullptr;
  }
  // malloc(0) may give null; a block of no bytes is still a block.
  void* block = std::malloc(bytes == 0 ? 1 : bytes);
  if (block != nullptr) {
    if (zeroed) {
      std::memset(block, 0, bytes);
    }
    ++held;
  }
  return block;
}

void release(void* block) {
  if (block != nullptr) {
    std::free(block);
    --held;
  }
}

void fail_nth(std::size_t nth) {
  countdown = nth;
  failed = false;
}

bool failure_happened() { return failed; }

std::size_t blocks_held() { return held; }

void reset() { fail_nth(0); }

}  // namespace textwin::allocation
