// PictureOp: one drawing operation of a picture or a chooser thumbnail. Pictures and
// thumbnails are constant lists of them, run by one interpreter.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "surface/circle.h"
#include "surface/draw_surface.h"
#include "surface/shapes.h"

namespace chromalo {

enum class OpKind : std::uint8_t { kPoint, kDraw, kLine, kBox, kCircle, kText, kClip, kUnclip };

// A colour field left out: the operation uses the foreground colour.
inline constexpr int kOmitted = -1;

struct PictureOp {
  OpKind kind = OpKind::kPoint;
  PointArg at;       // position, centre, first corner, or the clip's first corner
  PointArg to;       // second position or corner (absolute), or the clip's second corner
  int colour = kOmitted;
  std::string_view text;  // command string or text
  float radius = 0;
  CircleArgs arc;
  int row = 0, column = 0;
  int background = kOmitted;

  // An Arc is a Circle entry with a start or an end angle.
  constexpr bool IsArc() const { return kind == OpKind::kCircle && (arc.start || arc.end); }
};

// Builders, so that the tables read like the drawings they hold.
constexpr PointArg At(int x, int y) { return PointArg::At(x, y); }
constexpr PointArg By(int dx, int dy) { return PointArg::By(dx, dy); }

constexpr PictureOp Point(PointArg at, int colour = kOmitted) {
  PictureOp op;
  op.kind = OpKind::kPoint;
  op.at = at;
  op.colour = colour;
  return op;
}
constexpr PictureOp Draw(std::string_view commands) {
  PictureOp op;
  op.kind = OpKind::kDraw;
  op.text = commands;
  return op;
}
constexpr PictureOp Line(PointArg from, PointArg to, int colour) {
  PictureOp op;
  op.kind = OpKind::kLine;
  op.at = from;
  op.to = to;
  op.colour = colour;
  return op;
}
constexpr PictureOp Box(PointArg corner, PointArg opposite, int colour) {
  PictureOp op;
  op.kind = OpKind::kBox;
  op.at = corner;
  op.to = opposite;
  op.colour = colour;
  return op;
}
constexpr PictureOp Circle(PointArg centre, float radius, int colour = kOmitted, CircleArgs arc = {}) {
  PictureOp op;
  op.kind = OpKind::kCircle;
  op.at = centre;
  op.radius = radius;
  op.colour = colour;
  op.arc = arc;
  return op;
}
constexpr PictureOp Text(int row, int column, int colour, std::string_view text,
                         int background = kOmitted) {
  PictureOp op;
  op.kind = OpKind::kText;
  op.row = row;
  op.column = column;
  op.colour = colour;
  op.text = text;
  op.background = background;
  return op;
}
constexpr PictureOp Clip(int x1, int y1, int x2, int y2) {
  PictureOp op;
  op.kind = OpKind::kClip;
  op.at = At(x1, y1);
  op.to = At(x2, y2);
  return op;
}
constexpr PictureOp Unclip() {
  PictureOp op;
  op.kind = OpKind::kUnclip;
  return op;
}

// Circle arguments: an aspect alone, an arc, or an arc with an aspect.
constexpr CircleArgs Aspect(float aspect) { return CircleArgs{std::nullopt, std::nullopt, aspect}; }
constexpr CircleArgs Arc(float start, float end) { return CircleArgs{start, end, std::nullopt}; }
constexpr CircleArgs Arc(float start, float end, float aspect) { return CircleArgs{start, end, aspect}; }
constexpr CircleArgs ArcFrom(float start) { return CircleArgs{start, std::nullopt, std::nullopt}; }
constexpr CircleArgs ArcFrom(float start, float aspect) { return CircleArgs{start, std::nullopt, aspect}; }
constexpr CircleArgs ArcTo(float end) { return CircleArgs{std::nullopt, end, std::nullopt}; }
constexpr CircleArgs ArcTo(float end, float aspect) { return CircleArgs{std::nullopt, end, aspect}; }

// Runs the operations in order against the shared drawing state.
void RunPicture(DrawSurface& surface, std::span<const PictureOp> ops);

// Operation counts by kind, an Arc counted apart from a full Circle.
struct OpCounts {
  int point = 0, draw = 0, line = 0, box = 0, circle = 0, arc = 0, text = 0, clip = 0, unclip = 0;
  int total() const { return point + draw + line + box + circle + arc + text + clip + unclip; }
  bool operator==(const OpCounts&) const = default;
};
OpCounts CountOps(std::span<const PictureOp> ops);

}  // namespace chromalo
