/*
 * Reads, writes, lists and removes kept work as plain files in one folder. A load that meets an
 * unusable file moves it to a numbered .bad- name, which frees the name for the next save. When
 * that move fails, the name joins a held set that Save consults before writing. Both kinds of save
 * pass their result through Kept, which raises or clears the notice.
 */
#include "backends/work_folder.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "surface/file_writer.h"

namespace chromalo {

namespace {

// Kept pictures are small; anything far larger is not one of ours.
constexpr std::uintmax_t kLargestFile = 16u << 20;

}  // namespace

WorkFolder::WorkFolder(std::string folder, std::FILE* report) : folder_(std::move(folder)), report_(report) {
  RemoveLeftTemporaries(folder_, kNamePrefixes);
}

// The notice is set even when the message is held back as a repeat, so a failure after a success
// shows it again.
void WorkFolder::Report(const std::string& kind, const std::string& message) {
  notice_ = kWorkNotKeptNotice;
  Say(kind, message);
}

void WorkFolder::Say(const std::string& kind, const std::string& message) {
  if (!reported_.insert(kind).second || !report_) return;
  std::fprintf(report_, "chromalo: %s\n", message.c_str());
  std::fflush(report_);
}

std::optional<std::vector<std::uint8_t>> WorkFolder::Load(const std::string& name) {
  const std::string path = PathOf(name);
  std::error_code ec;
  // The link itself is examined, not its target, so a symbolic link is set aside even when it
  // leads to a good file.
  const std::filesystem::file_status status = std::filesystem::symlink_status(path, ec);
  if (ec || status.type() == std::filesystem::file_type::not_found) return std::nullopt;
  if (status.type() != std::filesystem::file_type::regular) {
    SetAside(name, "it is not a file");
    return std::nullopt;
  }
  // On failure file_size returns the largest uintmax_t and sets ec, so ec is asked first for the
  // reason. A file of exactly 16777216 bytes still passes.
  if (std::filesystem::file_size(path, ec) > kLargestFile || ec) {
    SetAside(name, ec ? ec.message() : "it is far too large");
    return std::nullopt;
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    SetAside(name, std::strerror(errno));
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (file.bad()) {
    SetAside(name, "it cannot be read");
    return std::nullopt;
  }
  return bytes;
}

// A name with no file counts as removed, since remove sets no error for it. The first real failure
// ends the loop, with the earlier names already gone.
std::string WorkFolder::Remove(std::span<const std::string> names) {
  for (const std::string& name : names) {
    std::error_code ec;
    std::filesystem::remove(PathOf(name), ec);
    if (ec) return "cannot remove " + PathOf(name) + ": " + ec.message();
  }
  return {};
}

bool WorkFolder::MakeFolder() {
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  if (!ec) return true;
  Report("folder", "cannot keep your pictures in " + folder_ + ": " + ec.message() + "; playing on without keeping them");
  return false;
}

bool WorkFolder::Kept(const std::string& error) {
  if (!error.empty()) {
    Report("save", "cannot keep your pictures in " + folder_ + ": " + error + "; the last pictures kept are unchanged");
    return false;
  }
  notice_.clear();
  return true;
}

bool WorkFolder::Save(const std::string& name, std::span<const std::uint8_t> bytes) {
  if (held_.count(name)) {
    Report("held " + name, "nothing is kept over " + PathOf(name) + ", which cannot be used nor renamed aside");
    return false;
  }
  if (!MakeFolder()) return false;
  return Kept(WriteFileReplacing(PathOf(name), bytes));
}

WorkStore::New WorkFolder::SaveNew(const std::string& name, std::span<const std::uint8_t> bytes) {
  if (!MakeFolder()) return New::kFailed;
  PendingFile file(PathOf(name));
  bool taken = false;
  // Publishing is tried only after a successful write. A taken name is an answer, not a failure,
  // so it leaves the notice alone.
  std::string error = file.Write(bytes) ? file.PublishNoReplace(taken) : file.error();
  if (taken) return New::kTaken;
  return Kept(error) ? New::kKept : New::kFailed;
}

void WorkFolder::SetAside(const std::string& name, const std::string& why) {
  const std::string path = PathOf(name);
  for (int n = 1; n <= kMostAside; ++n) {
    const std::string aside = path + ".bad-" + std::to_string(n);
    std::error_code ec;
    // On POSIX systems a rename replaces an existing file, so a free number is sought first: with
    // .bad-1 and .bad-2 present, .bad-3 is used. A dangling link counts as present.
    if (std::filesystem::exists(std::filesystem::symlink_status(aside, ec))) continue;
    std::filesystem::rename(path, aside, ec);
    if (ec) {
      held_.insert(name);
      Report("aside " + name, "the kept picture " + path + " cannot be used (" + why + ") nor renamed aside (" +
                                  ec.message() + "); it is left as it is, and nothing is kept over it");
    } else {
      // Say rather than Report: the name is free again, so no notice is due.
      Say("aside " + name, "the kept picture " + path + " cannot be used (" + why + "); it is now " + aside +
                               " and the picture starts afresh");
    }
    return;
  }
  held_.insert(name);
  Report("aside " + name, "the kept picture " + path + " cannot be used (" + why + ") nor renamed aside (" + path +
                              ".bad-1 to .bad-" + std::to_string(kMostAside) +
                              " are all taken); it is left as it is, and nothing is kept over it");
}

std::vector<std::string> WorkFolder::Names(const std::string& prefix) {
  std::vector<std::string> names;
  std::error_code ec;
  // With ec passed, a folder not made yet gives an empty list instead of an exception.
  for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(prefix) && name.find(".bad-") == std::string::npos && name.find(".tmp") == std::string::npos) {
      names.push_back(name);
    }
  }
  return names;
}

std::optional<std::string> DefaultWorkFolder() {
  // An empty or relative value is passed over: "data" falls through to HOME, while "/srv/data"
  // gives "/srv/data/chromalo".
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/') return std::string(data) + "/chromalo";
  if (const char* home = std::getenv("HOME"); home && home[0] == '/') return std::string(home) + "/.local/share/chromalo";
  return std::nullopt;
}

}  // namespace chromalo
