// Screenshots of the desktop window: where they go (the user's pictures folder) and
// what they are called (the date and time of the shot).
#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "surface/draw_surface.h"

namespace chromalo {

// Size of a screenshot: the 640 x 350 screen at its 4:3 shape, each pixel doubled
// across and enlarged 960/350 times down.
inline constexpr int kShotWidth = 1280;
inline constexpr int kShotHeight = 960;

// XDG_PICTURES_DIR, else the entry of the XDG user-dirs file, else ~/Pictures when it
// exists, else the current folder.
std::string PicturesFolder();

// "chromalo-YYYYMMDD-HHMMSS.png" in the folder; "-2", "-3", ... are added before the
// extension when a file of that name exists already.
std::string ScreenshotPath(const std::string& folder, const std::tm& local_time);

// Writes the shown 640 x 350 picture enlarged to kShotWidth x kShotHeight; false when
// the file cannot be written.
bool WriteScreenshot(const std::string& path, const std::vector<Rgb>& shown);

}  // namespace chromalo
