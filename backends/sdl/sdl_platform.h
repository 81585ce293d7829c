// The desktop backend: an SDL2 window showing the surface at the 4:3 shape of the
// display it was made for, with the pointer drawn from the installed image, keys,
// square-wave tones and the real clock.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "surface/platform.h"

namespace chromalo {

struct DesktopOptions {
  bool fullscreen = false;
  bool no_mouse = false;
  // Without sound no sound device is opened; tones take their time in silence.
  bool sound = true;
  // The window's close button ends the program only while Shift is held; the
  // system's own ending (SIGTERM, SIGINT) is never held back.
  bool quit_lock = false;
  // How long the closing screen stands when no key or click ends it.
  int finish_timeout_ms = 3000;
  // Where the child's work is kept; nothing is kept without one.
  std::optional<std::string> work_folder;
  // Without a folder, the title's notice that the work is not kept (no home folder);
  // empty when keeping was switched off.
  std::string work_notice;
};

// Thrown when no display can be opened.
class NoDisplayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::unique_ptr<Platform> CreateDesktopPlatform(const DesktopOptions& options);

}  // namespace chromalo
