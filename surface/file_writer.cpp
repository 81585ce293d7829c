#include "surface/file_writer.h"

#include <fcntl.h>
#include <sys/file.h>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

namespace chromalo {

namespace {

std::string Reason(int error) { return std::strerror(error); }

// The folder of a path ("." for a bare name) and its last part.
void SplitPath(const std::string& path, std::string& folder, std::string& name) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) {
    folder = ".";
    name = path;
  } else {
    folder = slash == 0 ? "/" : path.substr(0, slash);
    // A trailing slash leaves the name empty, which the constructor rejects.
    name = path.substr(slash + 1);
  }
}

// Syncs a folder so that a name just made in it survives a crash. Folders that
// cannot be synced on their file system (EINVAL) are taken as they are.
std::string SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return Reason(errno);
  const int result = ::fsync(fd);
  // Saved at once because close may overwrite errno.
  const int error = errno;
  ::close(fd);
  return result == 0 || error == EINVAL ? std::string() : Reason(error);
}

// `path` with "-n" before the extension of its last part (n > 1).
std::string Numbered(const std::string& path, int n) {
  if (n == 1) return path;
  const auto slash = path.find_last_of('/');
  const auto dot = path.find_last_of('.');
  // The dot must lie past the first character of the last part: "out/pic.png" becomes
  // "out/pic-2.png", but "a.b/c" and "a/.rc" get the suffix at the end.
  const bool has_extension =
      dot != std::string::npos && dot > (slash == std::string::npos ? 0 : slash + 1);
  const std::string suffix = "-" + std::to_string(n);
  return has_extension ? path.substr(0, dot) + suffix + path.substr(dot) : path + suffix;
}

}  // namespace

PendingFile::PendingFile(std::string path) : path_(std::move(path)) {
  std::string name;
  SplitPath(path_, folder_, name);
  if (name.empty() || name == "." || name == "..") {
    Fail(Reason(EISDIR));
    return;
  }
  // Publishing renames over the target, which is right for a file but would put a
  // file in place of a device or a folder.
  struct stat target {};
  if (::stat(path_.c_str(), &target) == 0 && !S_ISREG(target.st_mode)) {
    Fail(S_ISDIR(target.st_mode) ? Reason(EISDIR) : "not a regular file");
    return;
  }
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    char tag[16];
    std::snprintf(tag, sizeof tag, "%08x", static_cast<unsigned>(random()));
    temp_ = folder_ + "/." + name + "." + tag + ".tmp";
    fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ >= 0) {
      // Held until the file is closed, or its process ends: a temporary file nobody
      // holds is one a killed writer left (see RemoveLeftTemporaries). One that a
      // starting program took for such in the moment before it was held is left to
      // it, and another name is tried.
      const int lock_error = ::flock(fd_, LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
      if (lock_error != 0 && lock_error != EWOULDBLOCK) return;  // a file system without locks: unheld
      struct stat made {};
      if (lock_error == 0 && ::fstat(fd_, &made) == 0 && made.st_nlink > 0) return;
      ::close(fd_);
      fd_ = -1;
      continue;
    }
    if (errno != EEXIST) break;
  }
  const int error = errno;
  temp_.clear();
  Fail(Reason(error));
}

PendingFile::~PendingFile() { Discard(); }

bool PendingFile::Fail(std::string why) {
  if (error_.empty()) error_ = std::move(why);
  Discard();
  return false;
}

// Resetting both members makes a second call do nothing, so the destructor can follow Fail or a
// successful publish.
void PendingFile::Discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temp_.empty()) ::unlink(temp_.c_str());
  temp_.clear();
}

bool PendingFile::Write(std::span<const std::uint8_t> bytes) {
  if (fd_ < 0) return false;
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    // A short write is normal and the loop goes on with the rest. A result of zero sets no errno,
    // so it is reported as a full disk.
    if (n <= 0) return Fail(Reason(n < 0 ? errno : ENOSPC));
    bytes = bytes.subspan(static_cast<std::size_t>(n));
  }
  return true;
}

bool PendingFile::Write(std::string_view bytes) {
  return Write(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

bool PendingFile::FlushToDisk() {
  if (fd_ < 0) return false;
  if (::fsync(fd_) != 0) return Fail(Reason(errno));
  const int result = ::close(fd_);
  // Forgotten before the result is checked, so that Discard does not close the same descriptor
  // number again.
  fd_ = -1;
  if (result != 0) return Fail(Reason(errno));
  return true;
}

std::string PendingFile::PublishReplacing() {
  if (!FlushToDisk()) return error_;
  if (::rename(temp_.c_str(), path_.c_str()) != 0) {
    Fail(Reason(errno));
    return error_;
  }
  // The rename used up the temporary name, so the destructor must not unlink it. From here the
  // file is in place, even if the folder sync reports an error.
  temp_.clear();
  published_ = path_;
  error_ = SyncFolder(folder_);
  return error_;
}

int PendingFile::RenameNoReplace(const std::string& target) {
#ifdef RENAME_NOREPLACE
  int result = ::renameat2(AT_FDCWD, temp_.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE);
#else
  int result = -1;
  errno = ENOSYS;
#endif
  if (result != 0 && (errno == EINVAL || errno == ENOSYS || errno == ENOTSUP)) {
    // A file system without the no-replace rename: a hard link never replaces either.
    result = ::link(temp_.c_str(), target.c_str());
    if (result == 0) ::unlink(temp_.c_str());
  }
  if (result != 0) return errno;
  temp_.clear();
  published_ = target;
  error_ = SyncFolder(folder_);
  return 0;
}

std::string PendingFile::PublishNew() {
  if (!FlushToDisk()) return error_;
  constexpr int kMostNumbers = 100000;
  for (int n = 1; n <= kMostNumbers; ++n) {
    const int error = RenameNoReplace(Numbered(path_, n));
    if (error == 0) return error_;
    if (error != EEXIST) {
      Fail(Reason(error));
      return error_;
    }
  }
  Fail("every numbered name is taken");
  return error_;
}

std::string PendingFile::PublishNoReplace(bool& taken) {
  taken = false;
  if (!FlushToDisk()) return error_;
  const int error = RenameNoReplace(path_);
  if (error == 0) return error_;
  taken = error == EEXIST;
  Fail(taken ? "the name is taken" : Reason(error));
  return error_;
}

bool IsTemporaryOf(std::string_view name, std::string_view target_prefix) {
  // "." + target + "." + eight hex digits + ".tmp"
  constexpr std::string_view kEnd = ".tmp";
  constexpr std::size_t kTag = 8;
  if (name.size() < 1 + target_prefix.size() + 1 + kTag + kEnd.size() || name[0] != '.' || !name.ends_with(kEnd)) {
    return false;
  }
  if (name.substr(1, target_prefix.size()) != target_prefix) return false;
  const std::string_view tag = name.substr(name.size() - kEnd.size() - kTag, kTag);
  return name[name.size() - kEnd.size() - kTag - 1] == '.' &&
         tag.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

int RemoveLeftTemporaries(const std::string& folder, std::span<const std::string_view> target_prefixes) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return 0;
  int removed = 0;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    bool ours = false;
    for (std::string_view prefix : target_prefixes) ours = ours || IsTemporaryOf(name, prefix);
    if (!ours) continue;
    const std::string path = folder + "/" + std::string(name);
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat info {};
    // Only a plain file that no writer holds; a writer that is still at work holds it.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::unlink(path.c_str()) == 0) {
      ++removed;
    }
    ::close(fd);
  }
  ::closedir(dir);
  return removed;
}

std::string WriteFileReplacing(const std::string& path, std::span<const std::uint8_t> bytes) {
  PendingFile file(path);
  // A failed constructor leaves no open descriptor, so this check catches that case as well and
  // returns its reason.
  if (!file.Write(bytes)) return file.error();
  return file.PublishReplacing();
}

std::string WriteFileReplacing(const std::string& path, std::string_view bytes) {
  return WriteFileReplacing(
      path, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

std::string PublishNewFile(const std::string& path, std::span<const std::uint8_t> bytes,
                           std::string& published) {
  PendingFile file(path);
  if (!file.Write(bytes)) return file.error();
  std::string error = file.PublishNew();
  // Filled even when only the folder sync failed; empty when no name was taken.
  published = file.published_path();
  return error;
}

}  // namespace chromalo
