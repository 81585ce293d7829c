// Every file the program writes goes through here, so that a file is either there
// whole or not there at all. The bytes go to a temporary file beside the target,
// which is flushed to the disk with its folder and then published under its name.
// A failure removes the temporary file and says why in one line.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace chromalo {

// A file being written. The temporary file is made by the constructor (so that a
// target that cannot be written is found before any work is done) and removed by
// the destructor unless it was published.
class PendingFile {
 public:
  // Starts a file that will be published as `path` (replacing) or under a new name
  // in the same folder (never replacing).
  explicit PendingFile(std::string path);
  ~PendingFile();
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;

  // Why the file cannot be written; empty while all is well.
  const std::string& error() const { return error_; }
  bool ok() const { return error_.empty(); }

  // Appends bytes; false (and error() set) when they cannot be written.
  bool Write(std::span<const std::uint8_t> bytes);
  bool Write(std::string_view bytes);

  // Flushes the file and puts it at `path`, replacing what was there. Returns the
  // error, empty on success.
  std::string PublishReplacing();
  // Flushes the file and puts it at the first free one of `path`, then the same
  // with "-2", "-3", ... before the extension, never replacing a file: another
  // program publishing at the same moment gets another number. Returns the error,
  // empty on success; the name taken is in published_path().
  std::string PublishNew();
  // Flushes the file and puts it at `path` only if no file is there; `taken` tells
  // that one was. Returns the error, empty on success.
  std::string PublishNoReplace(bool& taken);
  const std::string& published_path() const { return published_; }

  // Drops the temporary file.
  void Discard();

 private:
  bool Fail(std::string why);
  bool FlushToDisk();
  // Renames the flushed file to `target` unless a file is there; the errno, 0 on success.
  int RenameNoReplace(const std::string& target);

  std::string path_;
  std::string folder_;
  std::string temp_;
  std::string published_;
  std::string error_;
  int fd_ = -1;
};

// True when `name` is a temporary file of a file whose name starts with
// `target_prefix`, as PendingFile makes them.
bool IsTemporaryOf(std::string_view name, std::string_view target_prefix);
// Removes the temporary files in `folder` of files named with one of the prefixes
// that no writer holds any more (a writer killed before it published); returns how
// many.
int RemoveLeftTemporaries(const std::string& folder, std::span<const std::string_view> target_prefixes);

// Writes `bytes` as `path`, replacing it; returns the error, empty on success.
std::string WriteFileReplacing(const std::string& path, std::span<const std::uint8_t> bytes);
std::string WriteFileReplacing(const std::string& path, std::string_view bytes);

// Writes `bytes` as `path` or, when that name is taken, as the next free numbered
// name (see PendingFile::PublishNew); returns the error, empty on success, and the
// name taken in `published`.
std::string PublishNewFile(const std::string& path, std::span<const std::uint8_t> bytes,
                           std::string& published);

}  // namespace chromalo
