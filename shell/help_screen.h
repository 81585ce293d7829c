// The help screen: what can be clicked and which keys do what, on every screen, shown
// over the chooser, a picture or a drawing when F1 is pressed there. Any key or click
// goes back, and the screen, the palette and the drawing state come back exactly.
#pragma once

namespace chromalo {

struct Program;

void ShowHelp(Program& program);

}  // namespace chromalo
