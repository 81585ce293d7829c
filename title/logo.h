// The maker's art of the title sequence: the logo figure as a constant list of
// drawing steps (panels, ellipses, fills, cut lines, monogram) and the emblem block
// of the lower-left corner.
#pragma once

#include <span>
#include <string_view>

#include "surface/draw_surface.h"

namespace chromalo {

// A fixed text of the title screens: where it goes, its colour and its bytes.
struct TitleText {
  int row;
  int column;
  int colour;
  std::string_view text;
};

// The rectangle the logo figure lies in, captured as the logo block.
inline constexpr int kLogoLeft = 160, kLogoTop = 170, kLogoRight = 310, kLogoBottom = 250;

// One step of the logo figure.
enum class LogoOp {
  kPlot,     // SetPoint at (x, y) in colour
  kRun,      // RunDrawCommands(commands) from the pen
  kFill,     // FillRegion from (x, y) with colour, bordered by border
  kEllipse,  // DrawCircle centred (x, y) from the pen, radius, aspect, colour
};

struct LogoStep {
  std::string_view label;
  LogoOp op;
  int x = 0, y = 0;
  int colour = 0;
  int border = 0;
  float radius = 0;
  float aspect = 0;
  std::string_view commands;
};

// Steps L1..L21 in order; the monogram Q V is the last entry, drawn after L21's line.
std::span<const LogoStep> LogoFigureSteps();

void RunLogoStep(DrawSurface& surface, const LogoStep& step);
void DrawLogoFigure(DrawSurface& surface);

// Letters in colours 14, 15 and 7 at rows 37..41, columns 8..23, and line work in
// colour 7 within x 0..176, y 290..323.
void DrawEmblemBlock(DrawSurface& surface);

}  // namespace chromalo
