// The one point through which the library takes memory from the heap: window
// records, saved areas, shadows, title copies, and the forms and strings
// built on them. A block comes back zeroed, or null when memory is short; a
// caller that gets null gives back what it already holds and reports
// WERR_NOMEM. Tests make the n-th allocation from now fail, to walk every
// such path, and count the blocks still held, to see that nothing leaks.
#pragma once

#include <cstddef>
#include <type_traits>

namespace textwin::allocation {

// bytes of zeroed memory, or null; unzeroed for a caller that writes them
// all at once (a saved area).
void* allocate_bytes(std::size_t bytes, bool zeroed = true);
// Gives back a block from allocate_bytes; null is allowed and does nothing.
void release(void* block);

// count zeroed objects of T, or null (also when count * sizeof(T) would not
// fit a size). Only plain records and buffers are made this way: nothing
// needs constructing beyond the zero bytes, and nothing needs destroying.
template <class T>
T* allocate(std::size_t count = 1, bool zeroed = true) {
  static_assert(std::is_trivially_default_constructible_v<T> && std::is_trivially_copyable_v<T>,
                "only plain records and buffers, whose zero bytes are their empty state");
  if (count > static_cast<std::size_t>(-1) / sizeof(T)) {
    return nullptr;
  }
  return static_cast<T*>(allocate_bytes(count * sizeof(T), zeroed));
}

// count objects of T whose every byte the caller writes at once.
template <class T>
T* allocate_for_overwrite(std::size_t count) {
  return allocate<T>(count, false);
}

// A deleter, for handing a block to a caller as a std::unique_ptr.
struct Release {
  void operator()(void* block) const { release(block); }
};

// --- For tests ---------------------------------------------------------------
// The nth allocation from now (1: the next one) fails, once; 0 cancels.
void fail_nth(std::size_t nth);
// Whether the failure asked for with fail_nth has happened.
bool failure_happened();
// Blocks allocated and not yet released, over the whole run.
std::size_t blocks_held();
// No failure pending (the count of blocks held stays: blocks still out are
// still out).
void reset();

}  // namespace textwin::allocation
