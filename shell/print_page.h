// The picture as it goes on paper: the canvas alone, what is not coloured yet as
// white paper and the outlines as dark lines, so that a page costs little ink.
#pragma once

#include "surface/platform.h"

namespace chromalo {

struct Program;

// The ink of the outlines and the colour of the paper, 0xRRGGBB.
inline constexpr std::uint32_t kPrintedLine = 0x202020;
inline constexpr std::uint32_t kPaper = 0xFFFFFF;

// The canvas as printed now; with `outline_only` the empty outline of the picture
// (of a drawing: its light-grey lines) for colouring by hand. Reads the screen only.
PrintPicture PrintableCanvas(const Program& program, bool outline_only);

// Prints it through the platform; the picture and the program's state stay as they are.
void PrintCanvas(Program& program, bool outline_only);

}  // namespace chromalo
