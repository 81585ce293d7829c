// The boundary fill as it was first written, before it learnt to skip requests that
// can change nothing: kept verbatim as the reference for the shipped one.
#include "tests/surface/fill_oracle.h"

#include <algorithm>
#include <new>
#include <vector>

#include "surface/errors.h"

namespace chromalo::fill_oracle {

namespace {

// Requests never outnumber a few per span of the screen; this bound only stops a
// runaway fill from taking all memory.
constexpr std::size_t kMaxQueuedRequests = std::size_t{1} << 22;

struct Request {
  int x, y, width;
  int dir;  // -1 up, +1 down
  int row;  // pattern row of line y
};

struct Scan {
  bool found = false;
  int q = 0;         // first pixel of the span
  int length = 0;
  int after = 0;     // first pixel after the span
  bool changed = false;
};

// The paint of a solid fill: one colour.
struct SolidPaint {
  std::uint8_t colour;
  int rows() const { return 1; }
  // Paints x in [from, to) of the line if any pixel differs; tells whether one did.
  bool PaintSpan(std::uint8_t* line, int from, int to, int /*row*/, int /*y*/) {
    const std::uint8_t* first = line + from;
    const std::uint8_t* last = line + to;
    if (std::find_if(first, last, [this](std::uint8_t p) { return p != colour; }) == last) return false;
    std::fill(line + from, line + to, colour);
    return true;
  }
};

// The paint of a pattern fill. A span of an all-zero pattern row counts as changed
// for the queueing decisions, so that black rows do not stop a fill over a black
// region; it counts so only while it covers a pixel no such span covered before,
// which keeps a fill around an island from going round it for ever.
struct PatternPaint {
  explicit PatternPaint(const TilePattern& p) : pattern(p) {
    for (int row = 0; row < p.rows(); ++row) blank.push_back(p.BlankRow(row));
  }
  const TilePattern& pattern;
  std::vector<bool> blank;
  std::vector<bool> forced;

  int rows() const { return pattern.rows(); }
  bool PaintSpan(std::uint8_t* line, int from, int to, int row, int y) {
    bool changed = false;
    for (int x = from; x < to; ++x) {
      if (line[x] != pattern.ColourAt(row, x)) {
        changed = true;
        break;
      }
    }
    if (changed) {
      for (int x = from; x < to; ++x) line[x] = pattern.ColourAt(row, x);
    }
    return changed || (blank[row] && ForcedChange(y, from, to));
  }
  bool ForcedChange(int y, int from, int to) {
    if (forced.empty()) forced.assign(static_cast<std::size_t>(kScreenWidth) * kScreenHeight, false);
    bool fresh = false;
    for (int x = from; x < to; ++x) {
      auto bit = forced[DrawSurface::Index(x, y)];
      if (!bit) {
        bit = true;
        fresh = true;
      }
    }
    return fresh;
  }
};

template <typename Paint>
class BoundaryFill {
 public:
  BoundaryFill(DrawSurface& surface, Paint& paint, int border)
      : s_(surface), v_(surface.viewport()), paint_(paint),
        border_(DrawSurface::ClampColour(border)) {}

  void Run(int sx, int sy) {
    if (!v_.Contains(sx, sy)) return;
    const int row = Mod(sy, paint_.rows());
    const Scan right = ScanRight(sx, 1, sy, row);
    if (!right.found) return;
    const Scan left = ScanLeft(sx, sy, row);
    const int l = sx - left.length;
    const int w = left.length + right.length;
    Push({l, sy, w, +1, row});
    Process({l, sy, w, -1, row});
    while (head_ < queue_.size()) {
      const Request r = queue_[head_++];
      Process(r);
      if (head_ == queue_.size()) {
        queue_.clear();
        head_ = 0;
      }
    }
  }

 private:
  static int Mod(int a, int n) { return ((a % n) + n) % n; }
  const std::uint8_t* Line(int y) const { return &s_.page(0)[DrawSurface::Index(0, y)]; }

  bool PaintSpan(int from, int to, int y, int row) {
    std::uint8_t* line = &s_.mutable_page(0)[DrawSurface::Index(0, y)];
    return paint_.PaintSpan(line, from, to, row, y);
  }

  // The first non-border pixel in p..p+n-1 and the span from it rightwards.
  Scan ScanRight(int p, int n, int y, int row) {
    Scan scan;
    const std::uint8_t* line = Line(y);
    const int limit = std::min(p + n - 1, v_.x2);
    int x = std::max(p, v_.x1);
    while (x <= limit && line[x] == border_) ++x;
    if (x > limit) return scan;
    scan.found = true;
    scan.q = x;
    int end = x;
    while (end <= v_.x2 && line[end] != border_) ++end;
    scan.after = end;
    scan.length = end - x;
    scan.changed = PaintSpan(x, end, y, row);
    return scan;
  }

  // The span from p-1 leftwards up to a border pixel or the viewport's edge.
  Scan ScanLeft(int p, int y, int row) {
    Scan scan;
    const std::uint8_t* line = Line(y);
    int start = p;
    while (start - 1 >= v_.x1 && line[start - 1] != border_) --start;
    scan.found = start < p;
    scan.q = start;
    scan.length = p - start;
    scan.after = p;
    scan.changed = scan.length > 0 && PaintSpan(start, p, y, row);
    return scan;
  }

  void Push(const Request& r) {
    if (queue_.size() - head_ >= kMaxQueuedRequests) Fail(ErrorNumber::kOutOfMemory);
    try {
      queue_.push_back(r);
    } catch (const std::bad_alloc&) {
      Fail(ErrorNumber::kOutOfMemory);
    }
  }

  void Process(const Request& r) {
    const int y = r.y + r.dir;
    if (y < v_.y1 || y > v_.y2) return;
    const int rows = paint_.rows();
    const int row = Mod(r.row + r.dir, rows);
    const Scan right = ScanRight(r.x, r.width, y, row);
    if (!right.found) return;
    const int q = right.q;
    const Scan left = ScanLeft(q, y, row);
    const int cl = left.length;
    if (cl > 1 && left.changed) Push({q - cl, y, cl, -r.dir, row});
    if (right.changed || left.changed) Push({q - cl, y, cl + right.length, r.dir, row});
    int after = right.after;
    int m = (r.x + r.width) - after;
    while (m > 0) {
      const Scan more = ScanRight(after, m, y, row);
      if (!more.found) return;
      if (more.changed) Push({more.q, y, more.after - more.q, r.dir, row});
      after = more.after;
      m = (r.x + r.width) - after;
    }
    if (m < 0 && -m > 1) Push({after - (-m - 1), y, -m - 1, -r.dir, row});
  }

  DrawSurface& s_;
  const Viewport v_;
  Paint& paint_;
  const std::uint8_t border_;
  std::vector<Request> queue_;
  std::size_t head_ = 0;
};

}  // namespace

void OracleFillRegion(DrawSurface& surface, PointArg seed, ColourArg paint, ColourArg border) {
  surface.RequireGraphics();
  const int colour = ColourOrForeground(surface, paint);
  const int bound = border ? *border : colour;
  const Position p = Resolve(surface, seed);
  SolidPaint solid{DrawSurface::ClampColour(colour)};
  BoundaryFill<SolidPaint>(surface, solid, bound).Run(p.x, p.y);
  surface.drawing_colour = colour;
}

void OracleFillPattern(DrawSurface& surface, PointArg seed, const TilePattern& pattern, ColourArg border) {
  surface.RequireGraphics();
  if (pattern.empty()) IllegalFunctionCall();
  const int bound = ColourOrForeground(surface, border);
  const Position p = Resolve(surface, seed);
  PatternPaint paint(pattern);
  BoundaryFill<PatternPaint>(surface, paint, bound).Run(p.x, p.y);
}

}  // namespace chromalo::fill_oracle
