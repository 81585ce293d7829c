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
#include "backends/web/page_controls.h"
#include "backends/web/web_parents.h"
#include "backends/web/web_platform.h"

int main() {
  constexpr int kIconSize = 64;
  chromalo::SetPageIcon(chromalo::RenderLogoIcon(kIconSize), kIconSize);
  chromalo::SetPageHelp(chromalo::HowToPlayText());
  auto platform = std::make_unique<chromalo::WebPlatform>(chromalo::WebPageOptions());
  chromalo::SetPageControls(chromalo::PageControlsJson());
  auto program = std::make_unique<chromalo::Program>(*platform);
  // The choices of the help panel's parents' part.
  const chromalo::PageSettings settings = chromalo::ReadPageSettings();
  platform->SetSound(settings.sound);
  program->features.undo = settings.undo;
  program->features.help = settings.help;
  program->features.print = settings.print;
  program->features.quit_lock = settings.quit_lock;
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
