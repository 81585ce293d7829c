// The chooser pages: thumbnails of both picture sets, the Arrow Draw entry, and the
// page-3 notice, with the page label in the page button.
#pragma once

namespace chromalo {

struct Program;

// Draws page ScreenMode (2 and 3 as such, anything else page 1) into a cleared canvas.
void DrawChooserPage(Program& program);

}  // namespace chromalo
