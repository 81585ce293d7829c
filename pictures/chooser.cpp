/*
 * Picks a chooser page from the program's screen mode and draws its label first, then its fifteen
 * thumbnails in cell order, or a two-line notice on page 3; it does not clear the canvas itself.
 */
#include "pictures/chooser.h"

#include "pictures/picture_sets.h"
#include "program/text_grid.h"
#include "program/program.h"

namespace chromalo {

void DrawChooserPage(Program& program) {
  DrawSurface& s = program.surface;
  switch (program.screen_mode) {
    case 2:
      WriteAt(s, layout::kPageLabel, 11, "Page 2");
      for (int cell = 1; cell <= 15; ++cell) RunPicture(s, Page2Thumbnail(cell));
      break;
    case 3:
      WriteAt(s, layout::kPageLabel, 11, "Page 3");
      WriteAt(s, layout::kPage3Notice1, 14, "This screen will be for Arrow-Draw");
      WriteAt(s, layout::kPage3Notice2, 14, "   saved pictures - Coming Soon");
      break;
    default:
      WriteAt(s, layout::kPageLabel, 11, "Page 1");
      for (int cell = 1; cell <= 15; ++cell) RunPicture(s, Page1Thumbnail(cell));
      break;
  }
}

}  // namespace chromalo
