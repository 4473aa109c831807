// Replacing a file as a whole. The new content goes into a new file beside
// the old one, created exclusively (so a planted link is never followed),
// flushed to disk and then renamed over the old name: at every moment the
// name holds the old file or the new one, whole. The new file keeps the old
// one's permission bits; a read-only file is refused, never replaced.
// A Replacement that is not committed removes its new file again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace dropfix {

class Replacement {
 public:
  Replacement() = default;
  Replacement(const Replacement&) = delete;
  Replacement& operator=(const Replacement&) = delete;
  ~Replacement() { Abandon(); }

  // Each returns 0 or an errno value.
  int Begin(const std::string& name);
  // Appends bytes; `written` gets how many arrived (fewer on a full disk).
  int Write(std::span<const std::uint8_t> bytes, std::size_t& written);
  // Flushes, closes and puts the new file in place of the old.
  int Commit();
  // Drops the new file; the old one stays as it was.
  void Abandon();

 private:
  std::string target_;
  std::string temporary_;
  int fd_ = -1;
};

enum class ReplaceStage : std::uint8_t { Create, Write, Close };

struct ReplaceFailure {
  ReplaceStage stage = ReplaceStage::Create;
  std::uint8_t code = 0;  // DOS-style
};

// Replaces `name` by exactly `bytes`; code 0 when it is done.
ReplaceFailure ReplaceFile(const std::string& name, std::span<const std::uint8_t> bytes);

}  // namespace dropfix
