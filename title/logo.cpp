// The logo figure and the emblem block as constant data, and the small interpreter
// that runs the figure's steps on the shared pen.
#include "title/logo.h"

#include <array>

#include "program/text_grid.h"
#include "surface/circle.h"
#include "surface/commands.h"
#include "surface/fill.h"
#include "surface/shapes.h"

namespace chromalo {

namespace {

constexpr LogoStep Plot(std::string_view label, int x, int y, int colour) {
  return {label, LogoOp::kPlot, x, y, colour, 0, 0, 0, {}};
}
constexpr LogoStep Run(std::string_view label, std::string_view commands) {
  return {label, LogoOp::kRun, 0, 0, 0, 0, 0, 0, commands};
}
constexpr LogoStep Flood(std::string_view label, int x, int y, int paint, int border) {
  return {label, LogoOp::kFill, x, y, paint, border, 0, 0, {}};
}
// The centre is given relative to the pen.
constexpr LogoStep Ellipse(std::string_view label, int dx, int dy, float radius, float aspect,
                           int colour) {
  return {label, LogoOp::kEllipse, dx, dy, colour, 0, radius, aspect, {}};
}

// The monogram, from the pen at (185, 192), the lower-left corner of the Q: one-pixel
// strokes, each letter 5 wide and 7 tall (y 186..192), Q at x 185..189, V at 191..195.
//   Q: .###.  V: #...#
//      #...#     #...#
//      #...#     #...#
//      #...#     #...#
//      #.#.#     #...#
//      #..#.     .#.#.
//      .##.#     ..#..
constexpr std::string_view kMonogram =
    "c15 bu1 u4 e1 r2 f1 d3 bl2 f2 bl2 l1"  // Q: left side, top, right side, tail, foot
    " br5 bu6 d4 f2 e2 u4";                 // V: left stem, the point, right stem

constexpr std::array kLogoFigure = {
    Plot("L1", 300, 200, 1),
    Run("L2", "bl90 bu5 c11 h20 l10 d20 f10 r20 u10"),
    Flood("L3", 200, 200, 9, 11),
    Run("L4", "br18 c11 e20 r20 g20 l19"),
    Flood("L5", 237, 194, 9, 11),
    Plot("L6", 0, 0, 0),
    Ellipse("L7", 225, 206, 35, 0.32f, 15),
    Flood("L8", 228, 205, 7, 15),
    Run("L9", "bl15 c11 g30 r20 e30 l20"),
    Flood("L10", 220, 210, 9, 11),
    Ellipse("L11", 50, -12, 20, 0.36f, 6),
    Flood("L12", 280, 193, 7, 6),
    Ellipse("L13", 13, 4, 5, 0.4f, 7),
    Flood("L14", 295, 197, 12, 7),
    Ellipse("L15", -20, -3, 7, 0.4f, 10),
    Flood("L16", 280, 194, 2, 10),
    Run("L17", "c14 l1 u1 r1 d1"),
    Ellipse("L18", -32, 0, 15, 0.28f, 4),
    Flood("L19", 240, 194, 6, 4),
    Run("L20",
        "c0 bl65 bu18 l14 bd6 br4 r6 bd53 br8 l12 br10 bu4 r6 bu52 br52 l12 bd4 br7 l6"),
    Run("L21", "bd23 bl35 c15 l4 g2 l2 g2 l4 h2 l4 bu16 br16"),
    Run("L21 monogram", kMonogram),
};

// The emblem: the maker's name over two rules, the product kind between them and a
// motto below, beside a hexagon badge with a cube drawn inside it.
constexpr std::array<TitleText, 3> kEmblemTexts = {{
    {37, 8, 14, "Q U O R V A N E"},
    {39, 8, 15, "COLOURING  BOOKS"},
    {41, 8, 7, "fun for all ages"},
}};

constexpr std::array<std::string_view, 5> kEmblemLines = {
    // Badge: outer hexagon (x 0..52, y 290..322) and an inner one.
    "c7 bm13,290 r26 m+13,+16 m-13,+16 l26 m-13,-16 m+13,-16",
    "c7 bm18,296 r16 m+8,+10 m-8,+10 l16 m-8,-10 m+8,-10",
    // The cube's three inner edges from the centre.
    "c7 bm26,306 l16 bm26,306 m+8,-10 bm26,306 m+8,+10",
    // Rules above and below the middle line of letters, from the badge to x 176.
    "c7 bm47,299 r129",
    "c7 bm47,314 r129",
};

}  // namespace

std::span<const LogoStep> LogoFigureSteps() { return kLogoFigure; }

void RunLogoStep(DrawSurface& surface, const LogoStep& step) {
  switch (step.op) {
    case LogoOp::kPlot:
      SetPoint(surface, PointArg::At(step.x, step.y), step.colour);
      break;
    case LogoOp::kRun:
      RunDrawCommands(surface, step.commands);
      break;
    case LogoOp::kFill:
      FillRegion(surface, PointArg::At(step.x, step.y), step.colour, step.border);
      break;
    case LogoOp::kEllipse:
      DrawCircle(surface, PointArg::By(step.x, step.y), step.radius, step.colour,
                 CircleArgs{std::nullopt, std::nullopt, step.aspect});
      break;
  }
}

void DrawLogoFigure(DrawSurface& surface) {
  for (const LogoStep& step : kLogoFigure) RunLogoStep(surface, step);
}

void DrawEmblemBlock(DrawSurface& surface) {
  for (const TitleText& t : kEmblemTexts) WriteAt(surface, t.row, t.column, t.colour, t.text);
  for (std::string_view line : kEmblemLines) RunDrawCommands(surface, line);
}

}  // namespace chromalo
