// Arrow Draw: after a click that places the pen, each arrow or diagonal navigation
// key extends the line by one pixel; the space bar switches between light grey
// (which bounds fills) and dark grey strokes; "Q" ends the drawing.
#pragma once

namespace chromalo {

struct Program;

// `help`, when given, shows the help screen for F1 (a command key taken from the
// platform) and puts everything back as it was; other command keys are dropped.
void RunArrowDraw(Program& program, void (*help)(Program&));

}  // namespace chromalo
