#include "surface/fill.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <functional>
#include <new>
#include <utility>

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
  // True when painting [from, to) again could change nothing.
  bool Settled(const std::uint8_t* line, int from, int to, int /*row*/, int /*y*/) const {
    return std::find_if(line + from, line + to, [this](std::uint8_t p) { return p != colour; }) == line + to;
  }
  // Paints x in [from, to) of the line if any pixel differs; tells whether one did.
  bool PaintSpan(std::uint8_t* line, int from, int to, int /*row*/, int /*y*/) {
    if (to - from <= 8) {  // short spans, common in mazes: plain loops beat library calls
      bool changed = false;
      for (int x = from; x < to; ++x) changed |= line[x] != colour;
      if (changed) {
        for (int x = from; x < to; ++x) line[x] = colour;
      }
      return changed;
    }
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
  // True when painting [from, to) again could change nothing: every pixel shows the
  // pattern and, on a blank row, was covered before.
  bool Settled(const std::uint8_t* line, int from, int to, int row, int y) const {
    if (blank[row]) {
      if (forced.empty()) return false;
      for (int x = from; x < to; ++x) {
        if (!forced[DrawSurface::Index(x, y)]) return false;
      }
      return true;
    }
    for (int x = from; x < to; ++x) {
      if (line[x] != pattern.ColourAt(row, x)) return false;
    }
    return true;
  }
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

// A first-in first-out queue in a ring that doubles when full: it only ever holds
// the requests waiting at one time, so a long fill reuses the same memory.
class RequestQueue {
 public:
  bool empty() const { return count_ == 0; }
  std::size_t size() const { return count_; }
  void Push(const Request& r) {
    if (count_ == ring_.size()) Grow();
    ring_[(head_ + count_) & (ring_.size() - 1)] = r;
    ++count_;
  }
  Request Pop() {
    const Request r = ring_[head_];
    head_ = (head_ + 1) & (ring_.size() - 1);
    --count_;
    return r;
  }

 private:
  void Grow() {
    std::vector<Request> larger(ring_.empty() ? 256 : ring_.size() * 2);
    for (std::size_t i = 0; i < count_; ++i) larger[i] = ring_[(head_ + i) & (ring_.size() - 1)];
    ring_.swap(larger);
    head_ = 0;
  }

  std::vector<Request> ring_;
  std::size_t head_ = 0;
  std::size_t count_ = 0;
};

// Bit sets of the positions 0..640 of one row.
constexpr int kRowWords = (kScreenWidth + 1 + 63) / 64;
using RowBits = std::array<std::uint64_t, kRowWords>;

bool Test(const RowBits& bits, int x) { return (bits[x >> 6] >> (x & 63)) & 1; }
// Sets the bits of positions from..to-1.
void SetRange(RowBits& bits, int from, int to) {
  for (int w = from >> 6; w <= (to - 1) >> 6; ++w) {
    std::uint64_t mask = ~std::uint64_t{0};
    if (w == from >> 6) mask &= ~std::uint64_t{0} << (from & 63);
    if (w == (to - 1) >> 6) mask &= ~std::uint64_t{0} >> (63 - ((to - 1) & 63));
    bits[w] |= mask;
  }
}
void Put(RowBits& bits, int x, bool on) {
  const std::uint64_t bit = std::uint64_t{1} << (x & 63);
  bits[x >> 6] = on ? bits[x >> 6] | bit : bits[x >> 6] & ~bit;
}

// The first position at or after x whose bit is set (kScreenWidth + 1 when none);
// `flip` looks for a clear bit instead.
int NextBit(const RowBits& bits, int x, bool flip = false) {
  const std::uint64_t invert = flip ? ~std::uint64_t{0} : 0;
  int w = x >> 6;
  std::uint64_t word = (bits[w] ^ invert) & (~std::uint64_t{0} << (x & 63));
  while (word == 0) {
    if (++w == kRowWords) return kScreenWidth + 1;
    word = bits[w] ^ invert;
  }
  return w * 64 + std::countr_zero(word);
}

// The last position before x whose bit is set, or -1.
int PreviousBit(const RowBits& bits, int x) {
  if (x <= 0) return -1;
  --x;
  int w = x >> 6;
  std::uint64_t word = bits[w] & (~std::uint64_t{0} >> (63 - (x & 63)));
  while (word == 0) {
    if (--w < 0) return -1;
    word = bits[w];
  }
  return w * 64 + 63 - std::countl_zero(word);
}

// What the fill knows of a row whose spans it meets again and again: where the
// spans stop (border pixels and everything outside the viewport) and, at every
// pixel of a span, whether painting the span again could change nothing.
struct RowMap {
  RowBits stop{};
  RowBits settled{};
};

// Which overhang requests have been queued from one row, by the position of the
// last pixel of the range that led to them and their direction, once and twice.
struct OverhangTally {
  std::array<std::array<RowBits, 2>, 2> queued{};  // [direction down][count - 1]
};

// The fill works through a first-in first-out queue of row requests. A request
// names a range of a row and a direction; processing it scans the next row in that
// direction for the spans of non-border pixels that meet the range, paints them,
// and queues further requests: from each span it changed, in the same direction,
// and from the part of the first span left of the range, back the other way; and,
// whether or not anything changed, from the part of a last span that overhangs the
// range on the right, back the other way.
//
// Done literally, those overhang requests zigzag across a maze of short spans, once
// for every span, and spans are re-scanned pixel by pixel each time a request meets
// them. When no colour of the paint is the border colour, painting never makes a
// border pixel, so every span keeps its extent for the whole fill. Then:
// - An overhang request is fixed by its row, its direction and the last pixel of
//   the range that led to it. When it is queued again, the spans it meets are the
//   ones its first processing left in the paint's colours: it changes nothing and
//   queues only its own overhang request again. So only its first queueing is
//   kept. With a pattern that has a blank row, a span's first pass there can
//   paint it black without counting it as covered and the second pass counts it,
//   so then the first two are kept.
// - A row that the fill has scanned a few times over gets a map of where its spans
//   stop and which of them are settled (painting again could change nothing), so a
//   request passes over settled spans without looking at their pixels.
// Every pixel, and the order of the requests that change anything, stays as the
// literal procedure has them. When the paint can make border pixels the procedure
// runs literally: a solid fill in the border colour then turns each span it paints
// into border and never meets it again, so its work stays in step with its pixels.
template <typename Paint>
class BoundaryFill {
 public:
  BoundaryFill(DrawSurface& surface, Paint& paint, int border, FillWork& work)
      : s_(surface), v_(surface.viewport()), paint_(paint), work_(work),
        border_(DrawSurface::ClampColour(border)),
        fixed_spans_(!paint.MayPaint(border_)),
        overhangs_kept_(paint.HasBlankRow() ? 2 : 1) {
  }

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
    while (!queue_.empty()) Process(queue_.Pop());
  }

 private:
  // Pixels scanned in a row before it gets a map, in viewport widths: enough that
  // the rows of an open region, each met a few times, never need one. Rows of many
  // short spans met once each are faster scanned than mapped.
  static constexpr int kScansBeforeMap = 4;

  static int Mod(int a, int n) { return ((a % n) + n) % n; }
  const std::uint8_t* Line(int y) const { return &s_.page(0)[DrawSurface::Index(0, y)]; }

  bool PaintSpan(int from, int to, int y, int row) {
    work_.pixels += 2 * (to - from);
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
    const int first = std::max(p, v_.x1);
    int x = first;
    while (x <= limit && line[x] == border_) ++x;
    if (x > limit) {
      Scanned(y, x - first);
      return scan;
    }
    scan.found = true;
    scan.q = x;
    int end = x;
    while (end <= v_.x2 && line[end] != border_) ++end;
    Scanned(y, end - first);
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
    Scanned(y, p - start);
    scan.found = start < p;
    scan.q = start;
    scan.length = p - start;
    scan.after = p;
    scan.changed = scan.length > 0 && PaintSpan(start, p, y, row);
    return scan;
  }

  void Scanned(int y, int pixels) {
    work_.pixels += pixels;
    if (fixed_spans_) scanned_[y] += pixels;
  }

  void Push(const Request& r) {
    if (queue_.size() >= kMaxQueuedRequests) Fail(ErrorNumber::kOutOfMemory);
    try {
      queue_.Push(r);
    } catch (const std::bad_alloc&) {
      Fail(ErrorNumber::kOutOfMemory);
    }
  }

  // Queues the overhang request that the range ending at pixel `last` of row y led
  // to, unless it has been queued as often as can change anything.
  void PushOverhang(int last, const Request& r) {
    if (fixed_spans_) {
      std::int16_t& number = tally_of_row_[r.y];
      if (number == 0) {
        if (tallies_.empty()) tallies_.reserve(kScreenHeight);  // no copying as rows join
        tallies_.emplace_back();
        number = static_cast<std::int16_t>(tallies_.size());
      }
      auto& counts = tallies_[number - 1].queued[r.dir > 0];
      if (!Test(counts[0], last)) {
        Put(counts[0], last, true);
      } else if (overhangs_kept_ > 1 && !Test(counts[1], last)) {
        Put(counts[1], last, true);
      } else {
        return;
      }
    }
    Push(r);
  }

  void Process(const Request& r) {
    ++work_.requests;
    const int y = r.y + r.dir;
    if (y < v_.y1 || y > v_.y2) return;
    const int rows = paint_.rows();
    int row = r.row + r.dir;  // the pattern row of line y, wrapping round
    if (row < 0) row += rows;
    if (row >= rows) row -= rows;
    if (fixed_spans_) {
      if (map_of_row_[y] == 0 && scanned_[y] > kScansBeforeMap * (v_.x2 - v_.x1 + 1)) MapRow(y, row);
      if (map_of_row_[y] != 0) return ProcessMapped(r, y, row, maps_[map_of_row_[y] - 1]);
    }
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
    if (m < 0 && -m > 1) PushOverhang(r.x + r.width - 1, {after - (-m - 1), y, -m - 1, -r.dir, row});
  }

  void MapRow(int y, int row) {
    work_.pixels += kScreenWidth;
    if (maps_.empty()) maps_.reserve(kScreenHeight);
    RowMap& map = maps_.emplace_back();
    map_of_row_[y] = static_cast<std::int16_t>(maps_.size());
    const std::uint8_t* line = Line(y);
    for (int w = 0; w < kRowWords; ++w) {
      std::uint64_t bits = 0;
      const int base = w * 64;
      if (base + 64 <= kScreenWidth) {
        for (int i = 0; i < 64; ++i) bits |= std::uint64_t{line[base + i] == border_} << i;
      } else {
        for (int i = 0; base + i < kScreenWidth; ++i) bits |= std::uint64_t{line[base + i] == border_} << i;
        bits |= ~std::uint64_t{0} << (kScreenWidth - base);
      }
      map.stop[w] = bits;
    }
    // Outside the viewport everything stops a span.
    for (int x = 0; x < v_.x1; ++x) Put(map.stop, x, true);
    for (int x = v_.x2 + 1; x < kScreenWidth; ++x) Put(map.stop, x, true);
    for (int x = NextBit(map.stop, 0, true); x <= v_.x2; ) {
      const int end = NextBit(map.stop, x);
      if (paint_.Settled(line, x, end, row, y)) SetRange(map.settled, x, end);
      work_.pixels += end - x;
      work_.map_searches += 2;
      x = NextBit(map.stop, end, true);
    }
  }

  // Paints the span [start, end) in two parts split at `split`, as a literal scan
  // would, unless it is settled; keeps its settled mark up to date.
  std::pair<bool, bool> VisitSpan(RowMap& map, int start, int split, int end, int y, int row) {
    if (Test(map.settled, start)) return {false, false};
    const bool right = PaintSpan(split, end, y, row);
    const bool left = split > start && PaintSpan(start, split, y, row);
    if (paint_.Settled(Line(y), start, end, row, y)) SetRange(map.settled, start, end);
    work_.pixels += end - start;
    return {left, right};
  }

  // The first start at or after x of a span that is not settled.
  static int NextOpenSpan(const RowMap& map, int x) {
    int w = x >> 6;
    std::uint64_t carry = w == 0 ? 1 : map.stop[w - 1] >> 63;
    for (;; ++w) {
      const std::uint64_t stop = map.stop[w];
      std::uint64_t starts = ~stop & ((stop << 1) | carry) & ~map.settled[w];
      if (w == x >> 6) starts &= ~std::uint64_t{0} << (x & 63);
      if (starts != 0) return w * 64 + std::countr_zero(starts);
      if (w + 1 == kRowWords) return kScreenWidth + 1;
      carry = stop >> 63;
    }
  }

  // The same steps as Process on a mapped row, skipping settled spans.
  void ProcessMapped(const Request& r, int y, int row, RowMap& map) {
    work_.map_searches += 5;  // the first span, its ends, the next open span, the last span
    const int end = r.x + r.width;
    const int limit = std::min(end - 1, v_.x2);
    const int q = NextBit(map.stop, std::max(r.x, v_.x1), true);
    if (q > limit) return;
    const int after = NextBit(map.stop, q);
    if (!Test(map.settled, q)) {  // a settled span changes nothing and queues nothing
      const int start = PreviousBit(map.stop, q) + 1;
      const auto [left_changed, right_changed] = VisitSpan(map, start, q, after, y, row);
      const int cl = q - start;
      if (cl > 1 && left_changed) Push({start, y, cl, -r.dir, row});
      if (right_changed || left_changed) Push({start, y, after - start, r.dir, row});
    }
    if (after < end) {
      for (int next = NextOpenSpan(map, after); next <= limit;) {
        const int next_end = NextBit(map.stop, next);
        if (VisitSpan(map, next, next, next_end, y, row).second) {
          Push({next, y, next_end - next, r.dir, row});
        }
        next = NextOpenSpan(map, next_end);
        work_.map_searches += 2;
      }
    }
    // The span holding the range's last pixel, if any, decides the overhang.
    const int last = end - 1;
    if (last > v_.x2 || Test(map.stop, last)) return;
    const int last_end = last < after ? after : NextBit(map.stop, last);
    if (last_end - end > 1) PushOverhang(last, {end + 1, y, last_end - end - 1, -r.dir, row});
  }

  DrawSurface& s_;
  const Viewport v_;
  Paint& paint_;
  FillWork& work_;
  const std::uint8_t border_;
  const bool fixed_spans_;    // no colour of the paint is the border colour
  const int overhangs_kept_;  // queueings of one overhang request that can matter
  // Per row: pixels scanned, and the number of its map and of its tally (0: none).
  std::array<int, kScreenHeight> scanned_{};
  std::array<std::int16_t, kScreenHeight> map_of_row_{};
  std::vector<RowMap> maps_;
  std::array<std::int16_t, kScreenHeight> tally_of_row_{};
  std::vector<OverhangTally> tallies_;
  RequestQueue queue_;
};

// The colours a fill gives one line of the screen, per pattern row: `paint` the
// colour of every column; `check` the colour that would make a pixel count as
// unchanged (0xFF, which no pixel holds, on an all-zero row of a pattern, whose
// spans always count as changed the first time the fill meets them).
class LineColours {
 public:
  LineColours(int rows, const std::function<std::uint8_t(int, int)>& colour,
              const std::function<bool(int)>& blank)
      : rows_(rows), paint_(static_cast<std::size_t>(rows) * kScreenWidth),
        check_(static_cast<std::size_t>(rows) * kScreenWidth) {
    for (int row = 0; row < rows; ++row) {
      std::uint8_t* paint = &paint_[static_cast<std::size_t>(row) * kScreenWidth];
      std::uint8_t* check = &check_[static_cast<std::size_t>(row) * kScreenWidth];
      for (int x = 0; x < 8; ++x) paint[x] = colour(row, x);
      for (int x = 8; x < kScreenWidth; x += 8) std::memcpy(paint + x, paint, 8);
      if (blank(row)) std::memset(check, 0xFF, kScreenWidth);
      else std::memcpy(check, paint, kScreenWidth);
    }
  }
  int RowOf(int y) const { return rows_ == 1 ? 0 : y % rows_; }
  const std::uint8_t* Paint(int y) const { return &paint_[static_cast<std::size_t>(RowOf(y)) * kScreenWidth]; }
  const std::uint8_t* Check(int y) const { return &check_[static_cast<std::size_t>(RowOf(y)) * kScreenWidth]; }

 private:
  int rows_;
  std::vector<std::uint8_t> paint_, check_;
};

// The region fill. When no colour of the paint is the border colour, every span of
// non-border pixels keeps its extent for the whole fill, and a span the row-request
// procedure meets for the first time counts as changed unless some of its pixels
// already show the colour it gives them. So when no pixel of the four-connected
// region around the seed shows its colour (on all-zero pattern rows any pixel may),
// every span the procedure meets is changed the first time, it queues requests
// for all its neighbours, and it paints exactly that region; later meetings change
// nothing. This fill finds the region span by span, marking the pixels it takes in
// with the high bit (pixels hold colours 0..15), and paints it once it knows that
// no pixel shows its colour; otherwise it clears its marks and leaves the page as
// it was, for the procedure to run step by step.
//
// It keeps a stack of segments: a segment is a range of a row already taken in,
// and a direction in which the next row is still to be searched under it. A span
// found there goes on in the same direction; only where it reaches past the
// segment on either side is the row it came from searched again, over those ends.
class RegionFill {
 public:
  RegionFill(DrawSurface& surface, const LineColours& colours, int border, FillWork& work)
      : s_(surface), colours_(colours), work_(work), stops_(DrawSurface::ClampColour(border)) {}

  // False, with the page unchanged, when some pixel of the region shows its colour.
  // The hot state lives in locals: the page is written through byte pointers, which
  // may alias anything a member holds.
  bool Run(int sx, int sy) {
    std::uint8_t* const page = s_.mutable_page(0).data();
    const Viewport v = s_.viewport();
    const Stops stops = stops_;
    Scratch& scratch = TheScratch();
    Stack<Segment> segments(scratch.segments);
    Stack<Span> spans(scratch.spans);
    std::int64_t taken_pixels = 0, searched_pixels = 0;

    // Marks the span [l, r) of row y as taken in; false when a pixel there shows its
    // colour.
    int top = kScreenHeight, bottom = -1;  // the rows the spans lie in
    std::int64_t taken = 0;
    const auto take = [&](int y, int l, int r) __attribute__((always_inline)) {
      // Past kListedSpans spans the rectangle pass finishes the fill: the list stops.
      if (++taken <= kListedSpans) spans.Push({y * kScreenWidth + l, r - l});
      taken_pixels += r - l;
      top = std::min(top, y);
      bottom = std::max(bottom, y);
      return MarkAndCheck(page + y * kScreenWidth, l, r, colours_.Check(y));
    };
    // Queues the search of row y + dir under columns from..to of row y.
    const auto push = [&](int y, int from, int to, int dir) __attribute__((always_inline)) {
      if (y + dir >= v.y1 && y + dir <= v.y2) {
        segments.Push({static_cast<std::int16_t>(y), static_cast<std::int16_t>(from),
                       static_cast<std::int16_t>(to), static_cast<std::int16_t>(dir)});
      }
    };

    // The row a span came from, searched back where the span reaches past the
    // segment: often that stretch is taken in already (pixels only ever close as the
    // fill goes on), so a short one is looked at first and not queued then.
    const auto push_back = [&](int y, int from, int to, int dir) __attribute__((always_inline)) {
      if (to - from < Stops::kSingles && y + dir >= v.y1 && y + dir <= v.y2 &&
          stops.FirstOpenFrom(page + (y + dir) * kScreenWidth, from, to + 1) > to) {
        return;
      }
      push(y, from, to, dir);
    };

    std::uint8_t* line = page + sy * kScreenWidth;
    const int l = stops.LastBefore(line, sx, v.x1) + 1;
    const int r = stops.FirstFrom(line, sx + 1, v.x2 + 1);
    bool clean = take(sy, l, r);
    if (clean) {
      push(sy, l, r - 1, -1);
      push(sy, l, r - 1, +1);
    }
    while (clean && !segments.empty()) {
      const Segment seg = segments.Pop();
      const int y = seg.y + seg.dir;
      line = page + y * kScreenWidth;
      searched_pixels += seg.x2 - seg.x1 + 1;
      int x = seg.x1;
      if (Stops::Open(line[x], stops.border)) {
        x = stops.LastBefore(line, x, v.x1) + 1;
        // Where the span reaches past the segment on the left, the row it came from is
        // searched back over that stretch; the column next to the segment there is a
        // stop or taken in already (spans are taken whole), and so on the right.
        if (x <= seg.x1 - 2) push_back(y, x, seg.x1 - 2, -seg.dir);
      } else {
        x = stops.FirstOpenFrom(line, x + 1, seg.x2 + 1);
      }
      while (x <= seg.x2) {
        const int end = stops.FirstFrom(line, x + 1, v.x2 + 1);
        if (!take(y, x, end)) {
          clean = false;
          break;
        }
        push(y, x, end - 1, seg.dir);
        if (end > seg.x2 + 2) push_back(y, seg.x2 + 2, end - 1, -seg.dir);
        x = stops.FirstOpenFrom(line, end + 1, seg.x2 + 1);
      }
    }
    work_.requests += taken;
    work_.pixels += 3 * taken_pixels + searched_pixels;
    // Many short spans are painted (or their marks cleared) faster by a pass over
    // the rows they lie in, word by word.
    if (taken * kSpanCost > static_cast<std::int64_t>(bottom - top + 1) * (v.x2 - v.x1 + 1)) {
      for (int y = top; y <= bottom; ++y) {
        Finish(page + y * kScreenWidth, v.x1, v.x2 + 1, clean ? colours_.Paint(y) : nullptr);
      }
      return clean;
    }
    for (const Span& span : spans) {
      std::uint8_t* to = page + span.start;
      if (!clean) {
        for (int i = 0; i < span.length; ++i) to[i] &= 0x7F;
        continue;
      }
      const int y = span.start / kScreenWidth;
      const std::uint8_t* from = colours_.Paint(y) + (span.start - y * kScreenWidth);
      if (span.length <= 8) {
        for (int i = 0; i < span.length; ++i) to[i] = from[i];
      } else {
        std::memcpy(to, from, static_cast<std::size_t>(span.length));
      }
    }
    return clean;
  }

 private:
  static constexpr std::uint64_t kOnes = 0x0101010101010101u;
  static constexpr std::uint64_t kHigh = 0x8080808080808080u;
  static constexpr std::uint64_t kLow = 0x7F7F7F7F7F7F7F7Fu;
  static_assert(std::endian::native == std::endian::little);

  // A listed span costs about as much to finish as this many pixels of a pass over
  // rows; so past kListedSpans spans, the pass is the cheaper for any rows.
  static constexpr std::int64_t kSpanCost = 128;
  static constexpr std::int64_t kListedSpans = kScreenWidth * kScreenHeight / kSpanCost;

  // Columns x1..x2 of row y are taken in; row y + dir is to be searched under them.
  struct Segment {
    std::int16_t y, x1, x2, dir;
  };
  struct Span {
    int start, length;
  };
  // Kept from fill to fill, so that a fill does not start by growing them.
  struct Scratch {
    std::vector<Segment> segments;
    std::vector<Span> spans;
  };
  static Scratch& TheScratch() {
    thread_local Scratch scratch;
    return scratch;
  }

  // A stack in a kept vector, its top in a local.
  template <typename T>
  class Stack {
   public:
    explicit Stack(std::vector<T>& store) : store_(store), data_(store.data()), capacity_(store.size()) {}
    bool empty() const { return size_ == 0; }
    std::size_t size() const { return size_; }
    void Push(const T& item) {
      if (size_ == capacity_) Grow();
      data_[size_++] = item;
    }
    T Pop() { return data_[--size_]; }
    const T* begin() const { return data_; }
    const T* end() const { return data_ + size_; }

   private:
    void Grow() {
      store_.resize(std::max<std::size_t>(1024, 2 * capacity_));
      data_ = store_.data();
      capacity_ = store_.size();
    }
    std::vector<T>& store_;
    T* data_;
    std::size_t capacity_;
    std::size_t size_ = 0;
  };

  static std::uint64_t Load(const std::uint8_t* p) {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    return w;
  }

  // What stops a span: a pixel of the border colour or one taken in (marked).
  struct Stops {
    explicit Stops(std::uint8_t b) : border(b), border_word(kOnes * b) {}
    std::uint8_t border;
    std::uint64_t border_word;

    static bool Open(std::uint8_t p, std::uint8_t border) { return p < 0x80 && p != border; }
    // The high bit of each byte of w that stops a span.
    std::uint64_t Of(std::uint64_t w) const {
      const std::uint64_t x = w ^ border_word;
      return (~(((x & kLow) + kLow) | x | kLow)) | (w & kHigh);
    }
    // The first x in [from, to) whose pixel stops a span, or `to`. The pixels up to
    // `to` - 1 lie in one row, so the words read never pass the page's end.
    // Each looks at a few pixels one by one, as spans of a few pixels are common in
    // mazes, and then at words of eight.
    static constexpr int kSingles = 4;
    int FirstFrom(const std::uint8_t* line, int from, int to) const {
      int x = from;
      for (const int singles = std::min(to, from + kSingles); x < singles; ++x) {
        if (!Open(line[x], border)) return x;
      }
      for (; x + 8 <= to; x += 8) {
        const std::uint64_t stops = Of(Load(line + x));
        if (stops) return x + std::countr_zero(stops) / 8;
      }
      while (x < to && Open(line[x], border)) ++x;
      return x;
    }
    // The first x in [from, to) whose pixel is open, or `to`.
    int FirstOpenFrom(const std::uint8_t* line, int from, int to) const {
      int x = from;
      for (const int singles = std::min(to, from + kSingles); x < singles; ++x) {
        if (Open(line[x], border)) return x;
      }
      for (; x + 8 <= to; x += 8) {
        const std::uint64_t open = ~Of(Load(line + x)) & kHigh;
        if (open) return x + std::countr_zero(open) / 8;
      }
      while (x < to && !Open(line[x], border)) ++x;
      return x;
    }
    // The last x before `before` and not left of `left` whose pixel stops a span,
    // or left - 1.
    int LastBefore(const std::uint8_t* line, int before, int left) const {
      int x = before;
      for (const int singles = std::max(left, before - kSingles); x > singles; --x) {
        if (!Open(line[x - 1], border)) return x - 1;
      }
      for (; x - 8 >= left; x -= 8) {
        const std::uint64_t stops = Of(Load(line + x - 8));
        if (stops) return x - 8 + (63 - std::countl_zero(stops)) / 8;
      }
      while (x > left && Open(line[x - 1], border)) --x;
      return x - 1;
    }
  };

  // Gives the marked pixels in [l, r) of the line their colours from `paint`, or
  // unmarks them when it is null.
  static void Finish(std::uint8_t* line, int l, int r, const std::uint8_t* paint) {
    int x = l;
    for (; x + 8 <= r; x += 8) {
      const std::uint64_t w = Load(line + x);
      const std::uint64_t marked = w & kHigh;
      if (marked == 0) continue;
      const std::uint64_t mask = (marked >> 7) * 0xFF;
      const std::uint64_t out = paint ? (Load(paint + x) & mask) | (w & ~mask) : w & ~kHigh;
      std::memcpy(line + x, &out, 8);
    }
    for (; x < r; ++x) {
      if (line[x] & 0x80) line[x] = paint ? paint[x] : line[x] & 0x7F;
    }
  }

  // Marks [l, r) of the line; false when a pixel there shows its colour.
  static bool MarkAndCheck(std::uint8_t* line, int l, int r, const std::uint8_t* check) {
    std::uint64_t same = 0;
    int x = l;
    for (; x + 8 <= r; x += 8) {
      const std::uint64_t w = Load(line + x);
      const std::uint64_t d = w ^ Load(check + x);
      same |= ~(((d & kLow) + kLow) | d | kLow);
      const std::uint64_t marked = w | kHigh;
      std::memcpy(line + x, &marked, 8);
    }
    for (; x < r; ++x) {
      same |= line[x] == check[x];
      line[x] |= 0x80;
    }
    return same == 0;
  }

  DrawSurface& s_;
  const LineColours& colours_;
  FillWork& work_;
  const Stops stops_;
};

// Fills from the seed: all at once where that provably paints what the row-request
// procedure paints, else by the procedure.
template <typename Paint>
void RunFill(DrawSurface& surface, Paint& paint, int border, int sx, int sy, FillWork& work,
             const std::function<LineColours()>& colours) {
  const int bound = DrawSurface::ClampColour(border);
  if (!surface.viewport().Contains(sx, sy) || surface.page(0)[DrawSurface::Index(sx, sy)] == bound) return;
  if (!paint.MayPaint(static_cast<std::uint8_t>(bound))) {
    try {
      const LineColours lines = colours();
      if (RegionFill(surface, lines, bound, work).Run(sx, sy)) return;
    } catch (const std::bad_alloc&) {
      Fail(ErrorNumber::kOutOfMemory);
    }
  }
  BoundaryFill<Paint>(surface, paint, border, work).Run(sx, sy);
}

}  // namespace

void FillRegion(DrawSurface& surface, PointArg seed, ColourArg paint, ColourArg border,
                FillWork& work) {
  surface.RequireGraphics();
  const int colour = ColourOrForeground(surface, paint);
  const int bound = border ? *border : colour;
  const Position p = Resolve(surface, seed);
  SolidPaint solid{DrawSurface::ClampColour(colour)};
  RunFill(surface, solid, bound, p.x, p.y, work, [&solid] {
    return LineColours(1, [&solid](int, int) { return solid.colour; }, [](int) { return false; });
  });
  surface.drawing_colour = colour;
}

void FillRegion(DrawSurface& surface, PointArg seed, ColourArg paint, ColourArg border) {
  FillWork work;
  FillRegion(surface, seed, paint, border, work);
}

void FillPattern(DrawSurface& surface, PointArg seed, const TilePattern& pattern, ColourArg border,
                 FillWork& work) {
  surface.RequireGraphics();
  if (pattern.empty()) IllegalFunctionCall();
  const int bound = ColourOrForeground(surface, border);
  const Position p = Resolve(surface, seed);
  PatternPaint paint(pattern);
  RunFill(surface, paint, bound, p.x, p.y, work, [&pattern] {
    return LineColours(pattern.rows(), [&pattern](int row, int x) { return pattern.ColourAt(row, x); },
                       [&pattern](int row) { return pattern.BlankRow(row); });
  });
}

void FillPattern(DrawSurface& surface, PointArg seed, const TilePattern& pattern, ColourArg border) {
  FillWork work;
  FillPattern(surface, seed, pattern, border, work);
}

}  // namespace chromalo
