// What the page's parents' part of the help panel chooses (kept in the page's
// storage by parents.js), the Shift key as the page last saw it, and printing
// through the page's own print with a print style that shows only the picture.
#pragma once

#include "surface/platform.h"

namespace chromalo {

struct PageSettings {
  bool sound = true;
  bool undo = true;
  bool help = true;
  bool print = true;
  bool quit_lock = false;
};

// The settings chosen in the page (their defaults where none was chosen).
PageSettings ReadPageSettings();
// Whether a Shift key is held, as the page's key events last told.
bool PageShiftHeld();
// Puts the picture into the page's print box and opens the browser's print.
void PrintInPage(const PrintPicture& picture);

}  // namespace chromalo
