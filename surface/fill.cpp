#include "surface/fill.h"

#include <algorithm>
#include <new>

#include "surface/errors.h"

namespace chromalo {

TilePattern::TilePattern(std::span<const std::uint8_t> bytes) {
  if (bytes.empty() || bytes.size() > 255) IllegalFunctionCall();
  bytes_.assign(bytes.begin(), bytes.end());
  bytes_.resize((bytes_.size() + 3) / 4 * 4, 0);
  colours_.resize(bytes_.size() * 2);
  for (int row = 0; row < rows(); ++row) {
    for (int bit = 0; bit < 8; ++bit) {
      int colour = 0;
      for (int plane = 0; plane < 4; ++plane) {
        if (bytes_[row * 4 + plane] & (0x80 >> bit)) colour |= 1 << plane;
      }
      colours_[row * 8 + bit] = static_cast<std::uint8_t>(colour);
    }
  }
}

bool TilePattern::BlankRow(int row) const {
  for (int plane = 0; plane < 4; ++plane) {
    if (bytes_[row * 4 + plane] != 0) return false;
  }
  return true;
}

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
  bool MayPaint(std::uint8_t c) const { return c == colour; }
  bool HasBlankRow() const { return false; }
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
  bool MayPaint(std::uint8_t c) const {
    for (int row = 0; row < rows(); ++row) {
      for (int x = 0; x < 8; ++x) {
        if (pattern.ColourAt(row, x) == c) return true;
      }
    }
    return false;
  }
  bool HasBlankRow() const { return std::find(blank.begin(), blank.end(), true) != blank.end(); }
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

// How many times each distinct request has been queued (counts stop at 3): an open
// addressing table of packed requests, the count in the top two bits of a slot.
class RequestTally {
 public:
  // Counts one more queueing of the request; returns the count before it.
  int Add(const Request& r) {
    if ((used_ + 1) * 2 > slots_.size()) Grow();
    const std::uint32_t key = Key(r);
    std::size_t i = Home(key);
    while (slots_[i] != 0 && (slots_[i] & kKeyMask) != key) i = (i + 1) & (slots_.size() - 1);
    if (slots_[i] == 0) {
      slots_[i] = key | (1u << kCountShift);
      ++used_;
      return 0;
    }
    const int before = static_cast<int>(slots_[i] >> kCountShift);
    if (before < 3) slots_[i] += 1u << kCountShift;
    return before;
  }

 private:
  static constexpr int kCountShift = 30;
  static constexpr std::uint32_t kKeyMask = (1u << kCountShift) - 1;

  // x 0..639 and width 1..640 take 10 bits each, the row 9, the direction 1; the
  // width is never 0, so no key is 0 and 0 marks an empty slot.
  static std::uint32_t Key(const Request& r) {
    return static_cast<std::uint32_t>(r.x) | static_cast<std::uint32_t>(r.width) << 10 |
           static_cast<std::uint32_t>(r.y) << 20 | static_cast<std::uint32_t>(r.dir > 0) << 29;
  }
  std::size_t Home(std::uint32_t key) const {
    return (key * 0x9E3779B1u) >> (32 - bits_);
  }
  void Grow() {
    std::vector<std::uint32_t> old;
    old.swap(slots_);
    bits_ = old.empty() ? 10 : bits_ + 1;
    slots_.assign(std::size_t{1} << bits_, 0);
    for (std::uint32_t slot : old) {
      if (slot == 0) continue;
      std::size_t i = Home(slot & kKeyMask);
      while (slots_[i] != 0) i = (i + 1) & (slots_.size() - 1);
      slots_[i] = slot;
    }
  }

  std::vector<std::uint32_t> slots_;
  std::size_t used_ = 0;
  int bits_ = 0;
};

// The fill works through a first-in first-out queue of row requests. A request
// names a range of a row and a direction; processing it scans the next row in that
// direction for the spans of non-border pixels that meet the range, paints them,
// and queues further requests from the spans it changed and from a span that
// overhangs the range on the right.
//
// Left alone, the queue fills with repeats: every right overhang queues a request
// back the way it came whether or not anything changed, and on a maze of short
// spans those requests zigzag across the whole screen, once for every span. When
// painting can never create a border pixel (no colour of the paint is the border
// colour), each span keeps its extent for the whole fill, so a repeat of a request
// meets the very spans its first processing left in the paint's colours: it changes
// nothing and queues nothing but its own overhang request, itself a repeat. Such
// repeats are skipped, which leaves every pixel as it would be. A blank pattern row
// takes one repeat more before that holds, because the first pass over a span can
// paint it black without counting it as covered, so there a request is processed at
// most twice. When the paint can create border pixels, every request is processed:
// a solid fill in the border colour then turns each span it paints into border and
// never meets it again, so its work stays in step with the pixels it paints.
template <typename Paint>
class BoundaryFill {
 public:
  BoundaryFill(DrawSurface& surface, Paint& paint, int border)
      : s_(surface), v_(surface.viewport()), paint_(paint),
        border_(DrawSurface::ClampColour(border)),
        repeats_allowed_(paint.MayPaint(border_) ? -1 : paint.HasBlankRow() ? 2 : 1) {}

  void Run(int sx, int sy) {
    if (!v_.Contains(sx, sy)) return;
    const int row = Mod(sy, paint_.rows());
    const Scan right = ScanRight(sx, 1, sy, row);
    if (!right.found) return;
    const Scan left = ScanLeft(sx, sy, row);
    const int l = sx - left.length;
    const int w = left.length + right.length;
    Push({l, sy, w, +1, row});
    const Request up{l, sy, w, -1, row};
    Admit(up);
    Process(up);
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

  // Finds the first non-border pixel among p..p+n-1 (not past the viewport's right
  // edge) and the span from it to the next border pixel or the right edge, and
  // paints that span.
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

  // Paints the span that ends at p-1 and runs left to a border pixel or the
  // viewport's left edge; it is empty when p-1 is a border pixel or off the edge.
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

  // Whether the request is to be processed: always while repeats are not known to
  // be idle, otherwise only its first queueings.
  bool Admit(const Request& r) { return repeats_allowed_ < 0 || tally_.Add(r) < repeats_allowed_; }

  void Push(const Request& r) {
    if (!Admit(r)) return;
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
    // The first span that meets the range, extended leftwards past the range's
    // start; what lies left of the range goes back the other way too.
    const Scan right = ScanRight(r.x, r.width, y, row);
    if (!right.found) return;
    const int q = right.q;
    const Scan left = ScanLeft(q, y, row);
    const int cl = left.length;
    if (cl > 1 && left.changed) Push({q - cl, y, cl, -r.dir, row});
    if (right.changed || left.changed) Push({q - cl, y, cl + right.length, r.dir, row});
    // The further spans that start inside the range go on in the same direction.
    int after = right.after;
    int m = (r.x + r.width) - after;
    while (m > 0) {
      const Scan more = ScanRight(after, m, y, row);
      if (!more.found) return;
      if (more.changed) Push({more.q, y, more.after - more.q, r.dir, row});
      after = more.after;
      m = (r.x + r.width) - after;
    }
    // A last span that runs on past the range's end looks back the other way over
    // its overhang, whether or not it changed.
    if (m < 0 && -m > 1) Push({after - (-m - 1), y, -m - 1, -r.dir, row});
  }

  DrawSurface& s_;
  const Viewport v_;
  Paint& paint_;
  const std::uint8_t border_;
  const int repeats_allowed_;  // -1: every request is processed
  RequestTally tally_;
  std::vector<Request> queue_;
  std::size_t head_ = 0;
};

}  // namespace

void FillRegion(DrawSurface& surface, PointArg seed, ColourArg paint, ColourArg border) {
  surface.RequireGraphics();
  const int colour = ColourOrForeground(surface, paint);
  const int bound = border ? *border : colour;
  const Position p = Resolve(surface, seed);
  SolidPaint solid{DrawSurface::ClampColour(colour)};
  BoundaryFill<SolidPaint>(surface, solid, bound).Run(p.x, p.y);
  surface.drawing_colour = colour;
}

void FillPattern(DrawSurface& surface, PointArg seed, const TilePattern& pattern, ColourArg border) {
  surface.RequireGraphics();
  if (pattern.empty()) IllegalFunctionCall();
  const int bound = ColourOrForeground(surface, border);
  const Position p = Resolve(surface, seed);
  PatternPaint paint(pattern);
  BoundaryFill<PatternPaint>(surface, paint, bound).Run(p.x, p.y);
}

}  // namespace chromalo
