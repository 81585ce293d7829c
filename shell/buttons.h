// The four push buttons of the bottom bar: their raised look at start-up and the
// press animation that shows one sunk for a moment.
#pragma once

#include <string_view>

#include "program/layout.h"

namespace chromalo {

struct Program;

struct ButtonLook {
  std::string_view shadow, light, face;
};

// A push button: where it stands and is hit, and how it looks.
struct PushButton {
  const layout::ButtonPlace& place;
  std::string_view outline;  // drawn at start-up only
  ButtonLook startup, pressed, raised;
  std::string_view label;  // empty: the label belongs to someone else
  int label_colour;
};

extern const PushButton kQuitButton;
extern const PushButton kClearButton;
extern const PushButton kNewPictureButton;
extern const PushButton kPageButton;

// The start-up look: outline, raised bevels, face and label (the first chooser page's for the page button).
void DrawButton(Program& program, const PushButton& button);
void PressButton(Program& program, const PushButton& button);

}  // namespace chromalo
