// The closing screen in 80 x 25 text mode, and its rows as terminal text.
#pragma once

#include <string>

#include "surface/draw_surface.h"

namespace chromalo {

struct Program;

void ClosingScreen(Program& program);

// The text screen's rows up to the last non-blank one, one line each; with `colour`
// in the terminal's 16-colour escapes.
std::string TextScreenAsTerminalText(const DrawSurface& surface, bool colour);

}  // namespace chromalo
