// CopyFile over the file services: the source opened as an existing file,
// the target written as a replacement of itself (dosfiles/file_replace.h)
// with the source's mode, owner, group and extended attributes, blocks of
// 4096 bytes until a read gives nothing or a write comes short.
#include "dropfix/copy_file.h"

#include <array>

#include "dosfiles/file_replace.h"
#include "dropfix/dos_error.h"
#include "dropfix/file_access.h"

namespace dropfix {
namespace {

struct PassCounts {
  std::size_t read = 0;
  std::size_t written = 0;
};

// Repeats read-then-write until a read gives nothing or a write comes short.
std::optional<Halt> CopyBlocks(FileHandle& source, dosfiles::FileReplacement& target, PassCounts& last) {
  std::array<std::uint8_t, kCopyBufferSize> buffer;
  do {
    if (const std::uint8_t code = ReadBlock(source, buffer, last.read); code != 0) {
      return Halt{code, Step::CopyRead};
    }
    last.written = 0;
    if (last.read > 0) {
      const dosfiles::ReplaceResult put = target.write(std::span(buffer.data(), last.read), last.written);
      if (!put.done() && !IsDiskFull(put.error)) {
        return Halt{kShortWrite, Step::CopyWrite};
      }
    }
  } while (last.read != 0 && last.written == last.read);
  return std::nullopt;
}

}  // namespace

CopyOutcome CopyFile(std::string_view source_name, std::string_view target_name) {
  // The names as the files are named: a name longer than a file name may be
  // is cut before it is compared.
  if (source_name.substr(0, kMaxNameLength) == target_name.substr(0, kMaxNameLength)) {
    return {CopyResult::CopySameName, std::nullopt};
  }
  FileHandle source;
  if (OpenExisting(LocateName(source_name).name, source) != 0) {
    return {CopyResult::CopyNoSource, std::nullopt};
  }
  // The copy is the source's in every respect: a door's 0600 drop file does
  // not become a world-readable file of whoever ran the copy.
  const FoundName target_found = LocateName(target_name);
  dosfiles::FileReplacement target;
  if (target_found.error != 0 || !target.begin(target_found.name, source.fd()).done()) {
    return {CopyResult::CopyNoTarget, std::nullopt};
  }
  PassCounts last;
  if (auto halt = CopyBlocks(source, target, last)) {
    return {CopyResult::CopyDone, halt};
  }
  if (const std::uint8_t code = CloseFile(source); code != 0) {
    return {CopyResult::CopyDone, Halt{code, Step::CopyCloseSource}};
  }
  if (last.read != last.written) {
    target.abandon();
    return {CopyResult::CopyShortWrite, std::nullopt};
  }
  if (const dosfiles::ReplaceResult put = target.commit(); !put.done()) {
    if (IsDiskFull(put.error)) {
      return {CopyResult::CopyShortWrite, std::nullopt};
    }
    // A copy that cannot be given its source's permissions is not the copy
    // that was to be made.
    if (put.failure == dosfiles::ReplaceFailure::attributes) {
      return {CopyResult::CopyNoTarget, std::nullopt};
    }
    return {CopyResult::CopyDone, Halt{CodeForReplace(put), Step::CopyCloseTarget}};
  }
  return {CopyResult::CopyDone, std::nullopt};
}

}  // namespace dropfix
