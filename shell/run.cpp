#include "shell/run.h"

#include "shell/closing.h"
#include "shell/kept_work.h"
#include "shell/main_loop.h"
#include "shell/startup.h"

namespace chromalo {

int RunChromalo(Program& program) {
  StartUp(program);
  try {
    RunMainLoop(program);
  } catch (const ProgramExit&) {
    // The window or the page was closed: what the child made is kept first.
    if (program.in_arrow_draw) KeepNewDrawing(program);
    KeepNow(program);
    throw;
  }
  ClosingScreen(program);
  program.platform.Finish();
  return 0;
}

}  // namespace chromalo
