// Arrow Draw: after a click that places the pen, each arrow or diagonal navigation
// key extends the line by one pixel; the space bar switches between light grey
// (which bounds fills) and dark grey strokes; "Q" ends the drawing.
#pragma once

namespace chromalo {

struct Program;

void RunArrowDraw(Program& program);

}  // namespace chromalo
