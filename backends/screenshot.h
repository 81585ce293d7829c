// Screenshots of the desktop window: where they go (the user's pictures folder) and
// what they are called (the date and time of the shot).
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "surface/draw_surface.h"

namespace chromalo {

// Size of a screenshot: the 640 x 350 screen at its 4:3 shape, each pixel doubled
// across and enlarged 960/350 times down.
inline constexpr int kShotWidth = 1280;
inline constexpr int kShotHeight = 960;

// The folder screenshots go to: XDG_PICTURES_DIR, else the entry of the XDG user-dirs
// file, else ~/Pictures; the first of them that is an absolute path and can be made
// (when missing) and written to. Never the current folder: nothing when none can be
// used.
std::optional<std::string> PicturesFolder();

// "chromalo-YYYYMMDD-HHMMSS.png" in the folder.
std::string ScreenshotPath(const std::string& folder, const std::tm& local_time);

// Saves the shown 640 x 350 picture enlarged to kShotWidth x kShotHeight as
// ScreenshotPath(folder, local_time), or with "-2", "-3", ... before the extension
// when that name is taken, never replacing a file (two windows saving at the same
// moment get two files). Returns the error, empty on success; the name in `saved`.
std::string SaveScreenshot(const std::string& folder, const std::tm& local_time,
                           const std::vector<Rgb>& shown, std::string& saved);

}  // namespace chromalo
