/*
 * Draws a line pixel by pixel under the arrow keys, inside a clipped part of the screen.
 * RunArrowDraw waits for a mouse button, puts the pen there and then loops: act on the last key,
 * pull the pen back inside its limits, serve command keys, read the next key. The saver box is
 * blanked on entry and drawn again on leaving, once the viewport has been reset.
 */
#include "tools/arrow_draw.h"

#include <string>
#include <string_view>

#include "input/keyboard.h"
#include "program/text_grid.h"
#include "program/program.h"
#include "surface/commands.h"
#include "surface/fill.h"
#include "surface/shapes.h"

namespace chromalo {

namespace {

struct ArrowKey {
  int scan_code;
  std::string_view move;
};

// H, E, G and F are the diagonals up-left, up-right, down-left and down-right. With the light
// colour, the up key makes the command "C7 U1".
constexpr ArrowKey kArrowKeyTable[] = {
    {kScanUp, " U1"},   {kScanDown, " D1"}, {kScanLeft, " L1"}, {kScanRight, " R1"},
    {kScanHome, " H1"}, {kScanPgUp, " E1"}, {kScanEnd, " G1"},  {kScanPgDn, " F1"},
};

// Serves the command keys taken: F1 shows the help (the pointer shown over it), the
// others are dropped.
void ServeCommands(Program& program, void (*help)(Program&), bool pointer_hidden) {
  for (CommandKey key; (key = program.platform.ReadCommand()) != CommandKey::kNone;) {
    if (key != CommandKey::kHelp || !help) continue;
    // The hidden pointer is shown for the help and hidden again afterwards, so the caller finds it
    // as it left it.
    if (pointer_hidden) program.mouse.MouseShow();
    help(program);
    if (pointer_hidden) program.mouse.MouseHide();
    // Back from the help: drawing (the pointer hidden) or waiting for the start point.
    program.platform.SetActivity(pointer_hidden ? Activity::kArrowKeys : Activity::kPenStart);
  }
}

// Each test reads the pen again, so a pen beyond a corner is brought back on one axis and then on
// the other.
void KeepPenInside(DrawSurface& s) {
  const HitRegion& limits = layout::kArrowDrawPenLimits;
  if (s.PenX() < limits.x1) SetPoint(s, PointArg::At(limits.x1, static_cast<int>(s.PenY())));
  if (s.PenX() > limits.x2) SetPoint(s, PointArg::At(limits.x2, static_cast<int>(s.PenY())));
  if (s.PenY() < limits.y1) SetPoint(s, PointArg::At(static_cast<int>(s.PenX()), limits.y1));
  if (s.PenY() > limits.y2) SetPoint(s, PointArg::At(static_cast<int>(s.PenX()), limits.y2));
}

}  // namespace

void RunArrowDraw(Program& program, void (*help)(Program&)) {
  DrawSurface& s = program.surface;
  // The saver box vanishes into the background.
  FillRegion(s, PointArg::At(layout::kSaverBoxCorner1.x, layout::kSaverBoxCorner1.y), 1);
  // Arrow keys are matched as a zero byte followed by the scan code. The length is given because a
  // plain "\0" literal would make an empty string.
  const std::string extended(1, '\0');
  std::string stroke_prefix;
  WriteAt(s, layout::kTimerLabel, 14, "      ");
  // The frame's top line is colour 7 already, so keeping the clip off it loses no
  // light stroke.
  const HitRegion& clip = layout::kArrowDrawClip;
  s.SetViewport(clip.x1, clip.y1, clip.x2, clip.y2);
  WriteAt(s, layout::kArrowDrawPrompt, 15, "       Select Starting Position      ");
  WriteAt(s, layout::kArrowDrawBanner, 14, "     Arrow Draw  ");

  s.SetForegroundColour(7);
  program.mouse.MouseShow();
  MouseState m;
  program.platform.SetActivity(Activity::kPenStart);
  do {
    // The reading that ends the loop supplies the start point, although command keys are served
    // once more after it.
    m = program.mouse.MouseStatus();
    ServeCommands(program, help, false);
  } while (m.buttons == 0);
  program.mouse.MouseHide();
  SetPoint(s, PointArg::At(m.x, m.y));
  program.platform.SetActivity(Activity::kArrowKeys);

  WriteAt(s, layout::kMakerText);
  WriteAt(s, layout::kVersionText);
  std::string stroke_colour = "7";

  // Empty on the first pass, which therefore draws nothing and just brings the clicked point
  // inside the pen limits.
  std::string key;
  for (;;) {
    bool moved = false;
    for (const ArrowKey& arrow : kArrowKeyTable) {
      if (key == extended + static_cast<char>(arrow.scan_code)) {
        RunDrawCommands(s, stroke_prefix + "C" + stroke_colour + std::string(arrow.move));
        ++program.drawing_strokes;
        moved = true;
        break;
      }
    }
    if (!moved && key == " ") {
      // An empty prefix stands for light strokes and one space for dark ones, so repeated presses
      // give colours 8, 7, 8.
      stroke_prefix.assign(stroke_prefix.empty() ? 1 : 0, ' ');
      stroke_colour = stroke_prefix == " " ? "8" : "7";
    }
    KeepPenInside(s);
    ServeCommands(program, help, true);
    key = ReadKey(program.platform);
    if (key == "Q") break;
  }

  s.ResetViewport();
  const layout::Point& a = layout::kSaverBoxCorner1;
  const layout::Point& b = layout::kSaverBoxCorner2;
  // The outline must come before the fill, which spreads until it meets colour 7.
  DrawBox(s, PointArg::At(a.x, a.y), PointArg::At(b.x, b.y), 7);
  FillRegion(s, PointArg::At(layout::kSaverBoxInside.x, layout::kSaverBoxInside.y), 0, 7);
  WriteAt(s, layout::kSaverLetter, 3, "S");
  WriteAt(s, layout::kProductText);
}

}  // namespace chromalo
