#include "shell/run.h"

namespace chromalo {

int RunChromalo(Program& program) {
  program.surface.EnterGraphicsMode();
  for (;;) program.platform.ReadMouse();
}

}  // namespace chromalo
