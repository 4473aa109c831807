// Retrace-synchronised access to video memory. Every access is made inside a
// display retrace: already in a vertical retrace, go at once; otherwise let a
// horizontal retrace under way end and catch the start of the next (or of a
// vertical one). The status port here always reads "in vertical retrace", so
// the wait returns at its first read. The PC holds interrupts off from that
// read to the end of the access; with one thread and no interrupts there is
// nothing to hold off.
#include <cstdint>

#include "textwin/screen.h"
#include "textwin/screen/adapter_ports.h"
#include "textwin/screen/video_memory.h"

namespace textwin {

namespace {

std::uint8_t display_status() { return adapter::inportb(adapter::kStatusPort); }

void wait_for_retrace() {
  if ((display_status() & adapter::kVerticalRetrace) != 0) {
    return;
  }
  while ((display_status() & adapter::kHorizontalRetrace) != 0) {
  }
  while ((display_status() & (adapter::kHorizontalRetrace | adapter::kVerticalRetrace)) == 0) {
  }
}

// Byte offset of the i-th cell from address on.
std::int64_t nth_cell(VideoAddress address, int i) {
  return static_cast<std::int64_t>(address) + 2 * static_cast<std::int64_t>(i);
}

}  // namespace

std::uint8_t cgardbyte(VideoAddress address) {
  wait_for_retrace();
  return video_memory::load_byte(address);
}

void cgawrbyte(VideoAddress address, std::uint8_t value) {
  wait_for_retrace();
  video_memory::store_byte(address, value);
}

CellWord cgardword(VideoAddress address) {
  wait_for_retrace();
  return video_memory::load_word(address);
}

void cgawrword(VideoAddress address, CellWord word) {
  wait_for_retrace();
  video_memory::store_word(address, word);
}

void cgawrstr(VideoAddress address, const char* str, int attr) {
  for (int i = 0; str[i] != '\0'; ++i) {
    wait_for_retrace();
    video_memory::store_word(nth_cell(address, i), cell_word(static_cast<unsigned char>(str[i]), attr));
  }
}

void cgareadn(VideoAddress source, CellWord* buffer, int count) {
  for (int i = 0; i < count; ++i) {
    wait_for_retrace();
    buffer[i] = video_memory::load_word(nth_cell(source, i));
  }
}

void cgawriten(const CellWord* buffer, VideoAddress destination, int count) {
  for (int i = 0; i < count; ++i) {
    wait_for_retrace();
    video_memory::store_word(nth_cell(destination, i), buffer[i]);
  }
}

}  // namespace textwin
