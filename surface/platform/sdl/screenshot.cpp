// Screenshot folder lookup, naming and writing.
#include "surface/platform/sdl/screenshot.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "surface/file_writer.h"
#include "surface/platform/presentation.h"
#include "surface/png_writer.h"

namespace chromalo {

namespace fs = std::filesystem;

namespace {

// An unset variable and an empty one both come back as "".
std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

// The error_code overload makes a failed lookup count as no folder instead of throwing.
bool IsFolder(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::is_directory(path, ec);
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
    if (line.rfind(key, 0) != 0) continue;
    std::string value = line.substr(key.size());
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
      value = value.substr(1, value.size() - 2);
    }
    // With a home of /home/user, "$HOME/Pictures" becomes /home/user/Pictures. Other variables are
    // left as written.
    if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
    return value;
  }
  return {};
}

}  // namespace

// Only the folder named by the environment variable is created when missing; the later candidates
// must exist already. The final "." means callers get a non-empty folder in every case.
std::string PicturesFolder() {
  const std::string home = Env("HOME");
  std::string dir = Env("XDG_PICTURES_DIR");
  if (!dir.empty()) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (IsFolder(dir)) return dir;
  }
  dir = UserDirsEntry(home);
  if (IsFolder(dir)) return dir;
  if (!home.empty() && IsFolder(home + "/Pictures")) return home + "/Pictures";
  return ".";
}

// tm_year counts from 1900 and tm_mon from 0, hence the two additions.
std::string ScreenshotPath(const std::string& folder, const std::tm& t) {
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", t.tm_year + 1900,
                t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
  return folder + "/chromalo-" + stamp + ".png";
}

// `shown` must hold the full kScreenWidth x kScreenHeight picture, since ScaleNearest indexes it
// without checks. Encoding happens in memory first, so an encoding error returns before any file
// is published and leaves `saved` untouched.
std::string SaveScreenshot(const std::string& folder, const std::tm& local_time,
                           const std::vector<Rgb>& shown, std::string& saved) {
  const std::vector<Rgb> big = ScaleNearest(shown, kScreenWidth, kScreenHeight, kShotWidth, kShotHeight);
  std::vector<std::uint8_t> bytes;
  if (std::string error = EncodeRgbPng(kShotWidth, kShotHeight, big, bytes); !error.empty()) {
    return error;
  }
  return PublishNewFile(ScreenshotPath(folder, local_time), bytes, saved);
}

}  // namespace chromalo
