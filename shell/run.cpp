#include "shell/run.h"

#include "shell/closing.h"
#include "shell/main_loop.h"
#include "shell/startup.h"

namespace chromalo {

int RunChromalo(Program& program) {
  StartUp(program);
  RunMainLoop(program);
  ClosingScreen(program);
  program.platform.Finish();
  return 0;
}

}  // namespace chromalo
