#include "tools/arrow_draw.h"

#include <string>
#include <string_view>

#include "input/keyboard.h"
#include "shell/furniture.h"
#include "shell/program.h"
#include "surface/commands.h"
#include "surface/fill.h"
#include "surface/platform/key_buffer.h"
#include "surface/shapes.h"

namespace chromalo {

namespace {

struct ArrowKey {
  int scan_code;
  std::string_view move;
};

constexpr ArrowKey kArrowKeyTable[] = {
    {kScanUp, " U1"},   {kScanDown, " D1"}, {kScanLeft, " L1"}, {kScanRight, " R1"},
    {kScanHome, " H1"}, {kScanPgUp, " E1"}, {kScanEnd, " G1"},  {kScanPgDn, " F1"},
};

constexpr int kFrameTopLine = 28;

// The pen is kept within these limits after every pass, inside the clip rectangle.
constexpr int kLeft = 14, kRight = 498, kTop = 29, kBottom = 298;

void KeepPenInside(DrawSurface& s) {
  if (s.PenX() < kLeft) SetPoint(s, PointArg::At(kLeft, static_cast<int>(s.PenY())));
  if (s.PenX() > kRight) SetPoint(s, PointArg::At(kRight, static_cast<int>(s.PenY())));
  if (s.PenY() < kTop) SetPoint(s, PointArg::At(static_cast<int>(s.PenX()), kTop));
  if (s.PenY() > kBottom) SetPoint(s, PointArg::At(static_cast<int>(s.PenX()), kBottom));
}

}  // namespace

void RunArrowDraw(Program& program) {
  DrawSurface& s = program.surface;
  FillRegion(s, PointArg::At(2, 2), 1);  // the saver box vanishes into the background
  const std::string extended(1, '\0');
  std::string stroke_prefix;
  WriteAt(s, 40, 70, 14, "      ");
  // The drawing is clipped to the canvas. The single-lined frame's top line lies on
  // y 28 and is one pixel thick: a dark stroke or a colour-6 correction there would
  // open it and let the next fill flood the screen, so the clip keeps off that line
  // (it is colour 7 already, so light strokes over it would change nothing).
  s.SetViewport(13, kFrameTopLine + 1, 499, 298);
  WriteAt(s, 2, 6, 15, "       Select Starting Position      ");
  WriteAt(s, 2, 43, 14, "     Arrow Draw  ");

  s.SetForegroundColour(7);
  program.mouse.MouseShow();
  MouseState m;
  // The press that picked Arrow Draw is not the start click: wait for its release.
  while (program.await_release && program.mouse.MouseStatus().buttons != 0) {
  }
  program.await_release = false;
  do {
    m = program.mouse.MouseStatus();
  } while (m.buttons == 0);
  program.mouse.MouseHide();
  SetPoint(s, PointArg::At(m.x, m.y));

  WriteAt(s, 2, 6, 13, " Quorvane              ");
  WriteAt(s, 2, 29, 6, " Version 4.0  ");
  std::string stroke_colour = "7";

  std::string key;
  for (;;) {
    bool moved = false;
    for (const ArrowKey& arrow : kArrowKeyTable) {
      if (key == extended + static_cast<char>(arrow.scan_code)) {
        RunDrawCommands(s, stroke_prefix + "C" + stroke_colour + std::string(arrow.move));
        moved = true;
        break;
      }
    }
    if (!moved && key == " ") {
      stroke_prefix.assign(stroke_prefix.empty() ? 1 : 0, ' ');
      stroke_colour = stroke_prefix == " " ? "8" : "7";
    }
    KeepPenInside(s);
    key = ReadKey(program.platform);
    if (key == "Q") break;
  }

  s.ResetViewport();
  DrawBox(s, PointArg::At(2, 2), PointArg::At(20, 20), 7);
  FillRegion(s, PointArg::At(3, 3), 0, 7);
  WriteAt(s, 2, 2, 3, "S");
  WriteAt(s, 2, 43, 14, " CHROMALO        ");
}

}  // namespace chromalo
