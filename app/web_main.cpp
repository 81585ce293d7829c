// The browser build's entry point: runs the program on the page's canvas and marks
// the page when it has ended (closing screen shown, or a fatal error).
#ifdef __EMSCRIPTEN__

#include <exception>
#include <memory>
#include <string>

#include "packaging/logo_icon.h"
#include "shell/how_to_play.h"
#include "program/program.h"
#include "shell/run.h"
#include "surface/errors.h"
#include "backends/web/web_platform.h"

int main() {
  constexpr int kIconSize = 64;
  chromalo::SetPageIcon(chromalo::RenderLogoIcon(kIconSize), kIconSize);
  chromalo::SetPageHelp(chromalo::HowToPlayText());
  auto platform = std::make_unique<chromalo::WebPlatform>(chromalo::WebPageOptions());
  auto program = std::make_unique<chromalo::Program>(*platform);
  int status = 1;
  std::string error;
  try {
    status = chromalo::RunChromalo(*program);
  } catch (const chromalo::ProgramExit& exit) {
    status = exit.status;
  } catch (const std::exception& e) {
    error = std::string("chromalo: ") + e.what();
  }
  platform->End(status, error);
  return status;
}

#endif  // __EMSCRIPTEN__
