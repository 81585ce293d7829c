#include "shell/buttons.h"

#include "pictures/chooser_pages.h"
#include "program/text_grid.h"
#include "program/program.h"
#include "surface/clock.h"
#include "surface/commands.h"
#include "surface/fill.h"
#include "surface/shapes.h"

namespace chromalo {

const PushButton kQuitButton{
    layout::kQuitPlace, "c7 bg5r57u28l57d28",
    {"c8g4r55u26g4d18l46", "c7bl3bu2u17r46e4l54d26e4", "bd0c7r47u16c15l45d16"},
    {"c7g4r55u26g4d18l46", "c8bl2bu2u17r46e4l54d26e4", "bd0br2c15r45u16c7l45d16"},
    {"c8g4r55u26g4d18l46", "c7bl2bu2u17r46e4l54d26e4", "bd0br2c7r45u16c15l45d16"},
    "Quit", 12};

const PushButton kClearButton{
    layout::kClearPlace, "c7 bg5r57u28l57d28",
    {"c8g4r55u26g4d18l46", "c7bl3bu2u17r46e4l54d26e4", "bd0c7r47u16c15l45d16"},
    {"c7g4r55u26g4d18l46", "c8bl3bu2u17r46e4l54d26e4", "bd0br2c15r45u16c7l45d16"},
    {"c8g4r55u26g4d18l46", "c7bl3bu2u17r46e4l54d26e4", "bd0br2c7r45u16c15l45d16"},
    "Clear", 11};

const PushButton kNewPictureButton{
    layout::kNewPicturePlace, "c7bg5r117u28l117d28",
    {"c8g4r115u26g4d18l106", "c7bl3bu2u17r106e4l114d26e4", "bd0c7r107u16c15l105d16"},
    {"c7g4r115u26g4d18l106", "c8bl3bu2u17r106e4l114d26e4", "bd0br2c15r105u16c7l105d16"},
    {"c8g4r115u26g4d18l106", "c7bl3bu2u17r106e4l114d26e4", "bd0br2c7r105u16c15l105d16"},
    "New Picture", 10};

const PushButton kPageButton{
    layout::kPagePlace, "c7bg5r67u28l67d28",
    {"c8g4 r65u26g4d18 l56", "c7bl3bu2u17 r56e4 l64d26e4", "bd0c7 r57u16c15 l55d16"},
    {"c7g4 r65u26g4d18 l56", "c8bl3bu2u17 r56e4 l64d26e4", "bd0br2c15 r55u16c7 l55d16"},
    {"c8g4 r65u26g4d18 l56", "c7bl3bu2u17r56e4l64d26e4", "bd0c7 r57u16c15 l55d16"},
    "", 11};

namespace {

// A press shows for the pause of PressDelay and of a sound string of rests only.
constexpr float kPressDelaySeconds = 0.3f;
constexpr std::string_view kPressRests = "T180 P24 o2 P8";

// Bevels and face of one look, from the anchor: each fill point counts from where the
// string before it left the pen, and each string goes on from the fill point.
void DrawLook(DrawSurface& s, const PushButton& b, const ButtonLook& look, int lower_bevel,
              int upper_bevel) {
  SetPoint(s, PointArg::At(b.place.anchor.x, b.place.anchor.y));
  RunDrawCommands(s, look.shadow);
  FillRegion(s, PointArg::By(2, 1), lower_bevel, lower_bevel);
  RunDrawCommands(s, look.light);
  FillRegion(s, PointArg::By(-1, -1), upper_bevel, upper_bevel);
  RunDrawCommands(s, look.face);
  if (!b.label.empty()) WriteAt(s, b.place.label, b.label_colour, b.label);
}

void PressDelay(Program& program) {
  // Waits at least 0.3 s; a reading smaller than the start means midnight passed.
  const TimeOfDay start = program.platform.ReadClock();
  const float t0 = ClockSeconds(start);
  // A hundredth early, against rounding.
  const int end = DayHundredths(start) + static_cast<int>(kPressDelaySeconds * 100.0f) - 1;
  for (;;) {
    const float t = ClockSeconds(program.platform);
    program.platform.ClockWaitUntil(end % kHundredthsPerDay);
    if (t >= t0 + kPressDelaySeconds) return;
    if (t < t0 && t + static_cast<float>(kSecondsPerDay) >= t0 + kPressDelaySeconds) return;
  }
}

}  // namespace

void DrawButton(Program& program, const PushButton& button) {
  DrawSurface& s = program.surface;
  SetPoint(s, PointArg::At(button.place.anchor.x, button.place.anchor.y));
  RunDrawCommands(s, button.outline);
  DrawLook(s, button, button.startup, 8, 7);
  if (button.label.empty()) WriteAt(s, button.place.label, button.label_colour, ChooserPages().front().label);
}

void PressButton(Program& program, const PushButton& button) {
  program.mouse.MouseHide();
  DrawLook(program.surface, button, button.pressed, 7, 8);
  PressDelay(program);
  program.sound.PlaySoundString(program.platform, kPressRests);
  DrawLook(program.surface, button, button.raised, 8, 7);
  program.mouse.MouseShow();
  ForgetUnheardInput(program);  // a tap during the press is gone; a button held still counts
}

}  // namespace chromalo
