// Screenshot folder lookup, naming and writing.
#include "backends/screenshot.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "surface/file_writer.h"
#include "backends/presentation.h"
#include "surface/png_writer.h"

namespace chromalo {

namespace fs = std::filesystem;

namespace {

// Unset and empty variables look the same to the callers, which treat both as not given.
std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

// An absolute path to a folder that exists, made when missing, and is writable.
bool UsableFolder(const std::string& path) {
  if (path.empty() || path.front() != '/') return false;
  std::error_code ec;
  // The error is not examined, because the check below decides: what matters is whether a folder
  // is there now.
  fs::create_directories(path, ec);
  // Creating a file in a folder takes both write and search permission on it.
  return fs::is_directory(path, ec) && ::access(path.c_str(), W_OK | X_OK) == 0;
}

// The XDG_PICTURES_DIR line of user-dirs.dirs: XDG_PICTURES_DIR="$HOME/Pictures".
std::string UserDirsEntry(const std::string& home) {
  std::string config = Env("XDG_CONFIG_HOME");
  if (config.empty()) {
    if (home.empty()) return {};
    config = home + "/.config";
  }
  std::ifstream in(config + "/user-dirs.dirs");
  std::string line;
  const std::string key = "XDG_PICTURES_DIR=";
  while (std::getline(in, line)) {
    // The key must start the line, so entries commented out with "#" do not match; the first match
    // wins.
    if (line.rfind(key, 0) != 0) continue;
    std::string value = line.substr(key.size());
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
      value = value.substr(1, value.size() - 2);
    }
    // Only a leading $HOME is expanded, its five characters replaced: with a home of /home/u,
    // "$HOME/Pictures" becomes "/home/u/Pictures".
    if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
    return value;
  }
  return {};
}

}  // namespace

// Checking a candidate can create it, so the order matters: later folders are not touched once an
// earlier one is usable.
std::optional<std::string> PicturesFolder() {
  const std::string home = Env("HOME");
  if (std::string dir = Env("XDG_PICTURES_DIR"); UsableFolder(dir)) return dir;
  // An entry equal to the home folder is how user-dirs turns a folder off.
  const auto as_folder = [](const std::string& p) { return (fs::path(p) / "").lexically_normal(); };
  // Adding an empty last part and normalising makes "/home/u" and "/home/u/" compare equal. A
  // missing entry comes back empty and is turned down by UsableFolder.
  if (std::string dir = UserDirsEntry(home); as_folder(dir) != as_folder(home) && UsableFolder(dir)) {
    return dir;
  }
  if (!home.empty() && UsableFolder(home + "/Pictures")) return home + "/Pictures";
  return std::nullopt;
}

// `tm_year` counts from 1900 and `tm_mon` from 0, so 99 and 0 print as "199901". PrintOnPaper cuts
// the four-character extension off this name, so the two must change together.
std::string ScreenshotPath(const std::string& folder, const std::tm& t) {
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", t.tm_year + 1900,
                t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
  return folder + "/chromalo-" + stamp + ".png";
}

std::string SaveScreenshot(const std::string& folder, const std::tm& local_time,
                           const std::vector<Rgb>& shown, std::string& saved) {
  const std::vector<Rgb> big = ScaleNearest(shown, kScreenWidth, kScreenHeight, kShotWidth, kShotHeight);
  std::vector<std::uint8_t> bytes;
  // Encoding is finished in memory before any file is made, so a failure here leaves nothing in
  // the folder.
  if (std::string error = EncodeRgbPng(kShotWidth, kShotHeight, big, bytes); !error.empty()) {
    return error;
  }
  return PublishNewFile(ScreenshotPath(folder, local_time), bytes, saved);
}

}  // namespace chromalo
