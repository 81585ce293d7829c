/*
 * Turns a list of drawing operations into calls on one surface, in list order, or tallies the list
 * by kind without drawing. The kind decides which fields of an operation are read. Drawing state
 * lives in the surface, so an operation can depend on those before it.
 */
#include "pictures/picture_op.h"

#include "surface/commands.h"

namespace chromalo {

namespace {
ColourArg Colour(int colour) { return colour == kOmitted ? ColourArg{} : ColourArg{colour}; }
}  // namespace

void RunPicture(DrawSurface& surface, std::span<const PictureOp> ops) {
  for (const PictureOp& op : ops) {
    switch (op.kind) {
      case OpKind::kPoint:
        SetPoint(surface, op.at, Colour(op.colour));
        break;
      case OpKind::kDraw:
        RunDrawCommands(surface, op.text);
        break;
      case OpKind::kLine:
        DrawLine(surface, op.at, op.to, Colour(op.colour));
        break;
      case OpKind::kBox:
        DrawBox(surface, op.at, op.to, Colour(op.colour));
        break;
      case OpKind::kCircle:
        DrawCircle(surface, op.at, op.radius, Colour(op.colour), op.arc);
        break;
      case OpKind::kText:
        // A background left out takes the one-argument call, so the kOmitted marker is not passed
        // on as a background colour.
        if (op.background == kOmitted) {
          surface.SetForegroundColour(op.colour);
        } else {
          surface.SetForegroundColour(op.colour, op.background);
        }
        surface.SetTextPosition(op.row, op.column);
        surface.WriteText(op.text, true);
        break;
      case OpKind::kClip:
        // Nothing lifts the clip when the list ends, so a kClip needs a later kUnclip unless it is
        // meant to outlast the picture.
        surface.SetViewport(op.at.x, op.at.y, op.to.x, op.to.y);
        break;
      case OpKind::kUnclip:
        surface.ResetViewport();
        break;
    }
  }
}

OpCounts CountOps(std::span<const PictureOp> ops) {
  OpCounts n;
  for (const PictureOp& op : ops) {
    switch (op.kind) {
      case OpKind::kPoint: ++n.point; break;
      case OpKind::kDraw: ++n.draw; break;
      case OpKind::kLine: ++n.line; break;
      case OpKind::kBox: ++n.box; break;
      // A start or end angle makes it an arc; an aspect alone, as in Aspect(0.2f), still counts as
      // a circle.
      case OpKind::kCircle: (op.IsArc() ? n.arc : n.circle)++; break;
      case OpKind::kText: ++n.text; break;
      case OpKind::kClip: ++n.clip; break;
      case OpKind::kUnclip: ++n.unclip; break;
    }
  }
  return n;
}

}  // namespace chromalo
