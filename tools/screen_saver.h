// The sparkle screen saver: plus-shaped sparkles of random colours pile up for six
// turns while random palette changes recolour them, then the screen is wiped; the
// space bar ends it and puts the screen back exactly as it was.
#pragma once

namespace chromalo {

struct Program;

void ScreenSaver(Program& program);

}  // namespace chromalo
