/*
 * Interprets a drawing string one letter at a time: CommandReader supplies letters and numbers,
 * and Turtle turns moves into lines. Pen, colour and scale live in the surface and carry over to
 * the next string, while the B and N prefixes end with the call. An error raised midway leaves
 * what was already drawn.
 */
#include "surface/commands.h"

#include "surface/command_reader.h"
#include "surface/errors.h"
#include "surface/fill.h"
#include "surface/shapes.h"

namespace chromalo {

namespace {

struct Turtle {
  DrawSurface& s;
  bool blank = false;
  bool no_update = false;

  // Scale counts in quarters, and 0 means unscaled. Division truncates toward zero: at scale 6, 5
  // becomes 7 and -5 becomes -7.
  int Scaled(int v) const { return s.commands.scale == 0 ? v : v * s.commands.scale / 4; }

  void MoveTo(int tx, int ty) {
    if (!blank) RasterLine(s, s.pen.x, s.pen.y, tx, ty, s.drawing_colour);
    if (!no_update) s.MovePen(tx, ty);
    // Both prefixes last for one move, but survive any C, S or P before it.
    blank = false;
    no_update = false;
  }

  void MoveBy(int dx, int dy) { MoveTo(s.pen.x + Scaled(dx), s.pen.y + Scaled(dy)); }
};

int Required(std::optional<int> value) {
  if (!value) IllegalFunctionCall();
  return *value;
}

void ExpectComma(CommandReader& reader) {
  const auto c = reader.Next();
  if (!c || *c != ',') IllegalFunctionCall();
}

}  // namespace

void RunDrawCommands(DrawSurface& surface, std::string_view commands) {
  surface.RequireGraphics();
  CommandReader reader(commands);
  Turtle turtle{surface};
  while (const auto command = reader.Next()) {
    switch (*command) {
      case 'U': case 'D': case 'L': case 'R': case 'E': case 'F': case 'G': case 'H': {
        // A missing number means 1, but "U;" reads as 0, and "U-5" moves down.
        const int n = reader.Number().value_or(1);
        int dx = 0, dy = 0;
        switch (*command) {
          case 'U': dy = -n; break;
          case 'D': dy = n; break;
          case 'L': dx = -n; break;
          case 'R': dx = n; break;
          case 'E': dx = n; dy = -n; break;
          case 'F': dx = n; dy = n; break;
          case 'G': dx = -n; dy = n; break;
          default: dx = -n; dy = -n; break;  // H
        }
        turtle.MoveBy(dx, dy);
        break;
      }
      case 'M': {
        bool relative = false;
        const int x = Required(reader.Number(relative));
        ExpectComma(reader);
        const int y = Required(reader.Number());
        // The sign of x alone decides: "M+5,-3" is relative and scaled, while "M5,-3" goes to the
        // unscaled point (5, -3).
        if (relative) {
          turtle.MoveBy(x, y);
        } else {
          turtle.MoveTo(x, y);
        }
        break;
      }
      case 'B':
        turtle.blank = true;
        break;
      case 'N':
        turtle.no_update = true;
        break;
      case 'C':
        // Keeps the low byte, so 256 becomes 0 and -1 becomes 255.
        surface.drawing_colour = Required(reader.Number()) & 0xFF;
        break;
      case 'S': {
        const int scale = Required(reader.Number());
        if (scale < 1 || scale > 255) IllegalFunctionCall();
        surface.commands.scale = scale;
        break;
      }
      case 'P': {
        const int paint = Required(reader.Number());
        ExpectComma(reader);
        const int border = Required(reader.Number());
        // With the pen outside the viewport nothing is filled, though both numbers have been read
        // and the string goes on.
        if (surface.viewport().Contains(surface.pen.x, surface.pen.y)) {
          FillRegion(surface, PointArg::By(0, 0), paint, border);
        }
        break;
      }
      default:
        // Rotation (A, TA) and substrings (X) are not part of this language.
        IllegalFunctionCall();
    }
  }
}

}  // namespace chromalo
