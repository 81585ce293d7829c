// The places on the program's screen that the page's own touch controls stand for:
// each crayon, each push button, the saver's box, the dialog's answers, the canvas
// and the timer's box, as one JSON text the page reads. The page never keeps a copy
// of these positions: a control acts by a tap at the place given here.
#pragma once

#include <string>

namespace chromalo {

std::string PageControlsJson();

}  // namespace chromalo
