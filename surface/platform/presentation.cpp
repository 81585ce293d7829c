// The pointer composition, letterbox geometry and screenshot scaling shared by the
// desktop window and the browser page.
#include "surface/platform/presentation.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "surface/screen_image.h"

namespace chromalo {

// ChangedRect compares rows with memcmp, so padding that differed between equal pixels would
// report a difference that its inward scans, which have no bound of their own, could not find.
static_assert(sizeof(Rgb) == 3, "rows of Rgb are compared as bytes");

// Cross-multiplies the two ratios to learn which side limits the box, then centres it. At an
// aspect of 4:3, a 1920 x 1080 area gives a 1440 x 1080 box at x = 240. An area without width or
// height gives the rectangle as constructed.
Rect Letterbox(int area_w, int area_h) {
  Rect r;
  if (area_w <= 0 || area_h <= 0) return r;
  if (static_cast<long>(area_w) * kAspectHeight > static_cast<long>(area_h) * kAspectWidth) {
    r.h = area_h;
    r.w = area_h * kAspectWidth / kAspectHeight;
  } else {
    r.w = area_w;
    r.h = area_w * kAspectHeight / kAspectWidth;
  }
  r.x = (area_w - r.w) / 2;
  r.y = (area_h - r.h) / 2;
  return r;
}

// Positions on the bars around the box clamp to the nearest edge pixel. An empty box gives 0, 0
// before any division by its size.
void AreaToSurface(const Rect& box, double px, double py, int& x, int& y) {
  if (box.w <= 0 || box.h <= 0) {
    x = y = 0;
    return;
  }
  x = static_cast<int>(std::floor((px - box.x) * kScreenWidth / box.w));
  y = static_cast<int>(std::floor((py - box.y) * kScreenHeight / box.h));
  x = std::clamp(x, 0, kScreenWidth - 1);
  y = std::clamp(y, 0, kScreenHeight - 1);
}

void SurfaceToArea(const Rect& box, int x, int y, double& px, double& py) {
  px = box.x + (x + 0.5) * box.w / kScreenWidth;
  py = box.y + (y + 0.5) * box.h / kScreenHeight;
}

// The hot spot lands on (x, y), and pixels off the screen are skipped one by one. Screen and
// cursor bits combine per pixel: 1 and 0 keep the colour, 0 and 0 give colour 0, 0 and 1 give 15,
// and 1 and 1 invert it, so 5 becomes 10.
void ComposePointer(Page& page, const PointerShape& shape, int x, int y) {
  for (int row = 0; row < 16; ++row) {
    const int sy = y - shape.hot_y + row;
    if (sy < 0 || sy >= kScreenHeight) continue;
    for (int col = 0; col < 16; ++col) {
      const int sx = x - shape.hot_x + col;
      if (sx < 0 || sx >= kScreenWidth) continue;
      const int bit = 15 - col;  // bit 15 is the leftmost pixel
      std::uint8_t& v = page[DrawSurface::Index(sx, sy)];
      if (!((shape.screen_mask[row] >> bit) & 1)) v = 0;
      if ((shape.cursor_mask[row] >> bit) & 1) v ^= 0x0F;
    }
  }
}

// Composes on a copy of page 0, so the pointer's pixels don't enter the surface. In text mode the
// pointer is ignored even when one is passed.
void RenderShown(const DrawSurface& surface, const PointerShape* pointer, int x, int y,
                 std::vector<Rgb>& out) {
  if (surface.text_mode() || pointer == nullptr) {
    RenderScreen(surface, out);
    return;
  }
  // The image works on colour numbers, so compose before the palette lookup.
  const auto composed = std::make_unique<Page>(surface.page(0));
  ComposePointer(*composed, *pointer, x, y);
  std::array<Rgb, 16> colours;
  for (int c = 0; c < 16; ++c) colours[c] = surface.DisplayRgb(c);
  out.resize(composed->size());
  for (std::size_t i = 0; i < composed->size(); ++i) out[i] = colours[(*composed)[i] & 15];
}

// Each output pixel takes the source pixel at its scaled position, rounded down. From 350 rows to
// 960, output rows 0 to 2 show source row 0 and rows 3 to 5 show row 1.
std::vector<Rgb> ScaleNearest(const std::vector<Rgb>& in, int in_w, int in_h, int out_w,
                              int out_h) {
  std::vector<Rgb> out(static_cast<std::size_t>(out_w) * out_h);
  std::vector<int> source_x(out_w);
  for (int x = 0; x < out_w; ++x) source_x[x] = static_cast<int>(static_cast<long>(x) * in_w / out_w);
  for (int y = 0; y < out_h; ++y) {
    const Rgb* src = &in[static_cast<std::size_t>(static_cast<long>(y) * in_h / out_h) * in_w];
    Rgb* dst = &out[static_cast<std::size_t>(y) * out_w];
    for (int x = 0; x < out_w; ++x) dst[x] = src[source_x[x]];
  }
  return out;
}

// A tap is a source index and its weight out of 256; the remainder goes to the next source pixel.
// Enlarging 2 pixels to 3 gives pixel 0 whole, then pixel 0 at 128 mixed with pixel 1, then pixel
// 1 whole.
std::vector<SharpScaler::Tap> SharpScaler::Taps(int n_src, int n_out) {
  std::vector<Tap> taps(n_out);
  for (int i = 0; i < n_out; ++i) {
    if (n_out < n_src) {
      // When shrinking, each output pixel takes the one source pixel under its centre: from 4 to 2
      // these are pixels 1 and 3.
      taps[i] = {static_cast<int>((static_cast<long>(i) * n_src + n_src / 2) / n_out), 256};
      continue;
    }
    // Output pixel i covers source [i * n_src, (i + 1) * n_src) in units of 1 / n_out.
    const long start = static_cast<long>(i) * n_src;
    const int first = static_cast<int>(start / n_out);
    const long boundary = static_cast<long>(first + 1) * n_out;
    // A mixed tap is made only where first + 1 exists, because Scale reads that neighbour
    // unchecked. Its weight stays below 256, which is how OutputRect and Scale recognise it.
    if (start + n_src <= boundary || first + 1 >= n_src) {
      taps[i] = {first, 256};
    } else {
      taps[i] = {first, static_cast<int>((boundary - start) * 256 / n_src)};
    }
  }
  return taps;
}

// Must run before OutputRect and Scale, and again whenever either size changes, since both work
// from these tables. A negative output size becomes 0, for which OutputRect returns an empty
// rectangle.
void SharpScaler::Configure(int src_w, int src_h, int out_w, int out_h) {
  src_w_ = src_w;
  src_h_ = src_h;
  out_w_ = std::max(out_w, 0);
  out_h_ = std::max(out_h, 0);
  columns_ = Taps(src_w, out_w_);
  rows_ = Taps(src_h, out_h_);
}

// Counts mixed taps that touch the rectangle with either source pixel. Enlarging 2 columns to 3, a
// change in source column 1 covers output columns 1 and 2.
Rect SharpScaler::OutputRect(const Rect& r) const {
  if (r.w <= 0 || r.h <= 0 || out_w_ == 0 || out_h_ == 0) return {};
  // An output pixel shows the source pixels from its tap index to the next one.
  auto span = [](const std::vector<Tap>& taps, int first, int last, int& lo, int& hi) {
    lo = -1;
    hi = -1;
    for (int i = 0; i < static_cast<int>(taps.size()); ++i) {
      const int a = taps[i].index;
      const int b = taps[i].weight < 256 ? a + 1 : a;
      if (b >= first && a <= last) {
        if (lo < 0) lo = i;
        hi = i;
      } else if (lo >= 0) {
        // Tap indices don't decrease along the output, so the matching pixels form one run and the
        // search can stop at its end.
        break;
      }
    }
  };
  int x0, x1, y0, y1;
  span(columns_, r.x, r.x + r.w - 1, x0, x1);
  span(rows_, r.y, r.y + r.h - 1, y0, y1);
  // Shrinking can leave source pixels that no output pixel shows; a change confined to them needs
  // no redraw.
  if (x0 < 0 || y0 < 0) return {};
  return Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

namespace {

// The weights add up to 256, so the shift by 8 keeps each channel within 0 to 255. The top byte is
// set to full alpha.
inline std::uint32_t Mix(const Rgb& a, const Rgb& b, int wa) {
  const int wb = 256 - wa;
  return 0xFF000000u | (static_cast<std::uint32_t>((a.r * wa + b.r * wb) >> 8) << 16) |
         (static_cast<std::uint32_t>((a.g * wa + b.g * wb) >> 8) << 8) |
         static_cast<std::uint32_t>((a.b * wa + b.b * wb) >> 8);
}

inline std::uint32_t MixWords(std::uint32_t a, std::uint32_t b, int wa) {
  const int wb = 256 - wa;
  const std::uint32_t r = (((a >> 16) & 255) * wa + ((b >> 16) & 255) * wb) >> 8;
  const std::uint32_t g = (((a >> 8) & 255) * wa + ((b >> 8) & 255) * wb) >> 8;
  const std::uint32_t bl = ((a & 255) * wa + (b & 255) * wb) >> 8;
  return 0xFF000000u | (r << 16) | (g << 8) | bl;
}

}  // namespace

// Writes only the returned rectangle of `out`. For a partial update the caller must pass the
// buffer of the previous call, while `src` is still the whole picture.
Rect SharpScaler::Scale(const std::vector<Rgb>& src, const Rect& src_rect,
                        std::vector<std::uint32_t>& out) const {
  const Rect o = OutputRect(src_rect);
  if (o.w <= 0 || o.h <= 0) return o;
  out.resize(static_cast<std::size_t>(out_w_) * out_h_);
  // Scale each source row needed once across, then mix rows down.
  std::vector<std::uint32_t> line_a(o.w), line_b(o.w);
  int line_a_row = -1, line_b_row = -1;
  auto across = [&](int row, std::vector<std::uint32_t>& line) {
    const Rgb* s = &src[static_cast<std::size_t>(row) * src_w_];
    for (int x = 0; x < o.w; ++x) {
      const Tap& t = columns_[o.x + x];
      line[x] = t.weight == 256 ? Mix(s[t.index], s[t.index], 256) : Mix(s[t.index], s[t.index + 1], t.weight);
    }
  };
  // Replaces the buffer holding the older row, so fetching row t.index + 1 can't overwrite the
  // line just returned for t.index. When enlarging, neighbouring output rows then reuse lines
  // already scaled across.
  auto row_line = [&](int row) -> const std::vector<std::uint32_t>& {
    if (row == line_a_row) return line_a;
    if (row == line_b_row) return line_b;
    // Keep the most recent row of the other buffer: rows are visited in order.
    if (line_a_row < line_b_row) {
      across(row, line_a);
      line_a_row = row;
      return line_a;
    }
    across(row, line_b);
    line_b_row = row;
    return line_b;
  };
  for (int y = 0; y < o.h; ++y) {
    const Tap& t = rows_[o.y + y];
    std::uint32_t* d = &out[static_cast<std::size_t>(o.y + y) * out_w_ + o.x];
    if (t.weight == 256) {
      const std::vector<std::uint32_t>& a = row_line(t.index);
      std::copy(a.begin(), a.end(), d);
    } else {
      const std::vector<std::uint32_t>& a = row_line(t.index);
      const std::vector<std::uint32_t>& b = row_line(t.index + 1);
      for (int x = 0; x < o.w; ++x) d[x] = MixWords(a[x], b[x], t.weight);
    }
  }
  return o;
}

// Both pictures must hold w * h pixels. Differences at (3, 2) and (7, 5) give x 3, y 2, width 5,
// height 4; equal pictures give an empty rectangle.
Rect ChangedRect(const std::vector<Rgb>& a, const std::vector<Rgb>& b, int w, int h) {
  int x0 = w, x1 = -1, y0 = -1, y1 = -1;
  for (int y = 0; y < h; ++y) {
    const Rgb* ra = &a[static_cast<std::size_t>(y) * w];
    const Rgb* rb = &b[static_cast<std::size_t>(y) * w];
    if (std::memcmp(ra, rb, sizeof(Rgb) * w) == 0) continue;
    if (y0 < 0) y0 = y;
    y1 = y;
    // The row is known to differ, so both scans stop inside it.
    int l = 0;
    while (ra[l] == rb[l]) ++l;
    int r = w - 1;
    while (ra[r] == rb[r]) --r;
    x0 = std::min(x0, l);
    x1 = std::max(x1, r);
  }
  if (y0 < 0) return {};
  return Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

char WithCapsLockOn(char typed, bool real_caps_lock) {
  if (real_caps_lock) return typed;  // the keyboard already applies it
  if (typed >= 'a' && typed <= 'z') return static_cast<char>(typed - 'a' + 'A');
  if (typed >= 'A' && typed <= 'Z') return static_cast<char>(typed - 'A' + 'a');
  return typed;
}

// Runs from cheap checks to costly ones. The pointer is compared before the generation because it
// is passed apart from the surface. A new generation alone isn't a change: the contents are
// compared too, so redrawing the same picture reports false.
bool ShownPicture::Changed(const DrawSurface& surface, const Pointer& pointer) const {
  const bool drawn = pointer.shape != nullptr;
  if (!valid_ || drawn != pointer_drawn_) return true;
  if (drawn && (pointer.x != pointer_x_ || pointer.y != pointer_y_ ||
                pointer.shape->screen_mask != shape_.screen_mask ||
                pointer.shape->cursor_mask != shape_.cursor_mask ||
                pointer.shape->hot_x != shape_.hot_x || pointer.shape->hot_y != shape_.hot_y)) {
    return true;
  }
  if (surface.generation() == generation_) return false;
  if (surface.text_mode() != text_mode_) return true;
  // The palette is left out here because RenderScreen shows text in the fixed text colours.
  if (surface.text_mode()) return surface.text_screen() != text_;
  return surface.palette() != palette_ || surface.page(0) != page_;
}

// Call it once the picture has been shown. Only the current mode's contents are copied; the other
// mode's stay stale, which is harmless because Changed compares the mode first.
void ShownPicture::Remember(const DrawSurface& surface, const Pointer& pointer) {
  valid_ = true;
  generation_ = surface.generation();
  text_mode_ = surface.text_mode();
  if (text_mode_) {
    text_ = surface.text_screen();
  } else {
    page_ = surface.page(0);
    palette_ = surface.palette();
  }
  pointer_drawn_ = pointer.shape != nullptr;
  pointer_x_ = pointer.x;
  pointer_y_ = pointer.y;
  // Copies the shape itself, since the caller's may be altered later and Changed must compare with
  // what was drawn.
  if (pointer.shape) shape_ = *pointer.shape;
}

// The result points into `pointer`, so it must not outlive that record.
ShownPicture::Pointer DrawnPointer(const PointerRecord& pointer, const DrawSurface& surface) {
  if (!pointer.visible || surface.text_mode()) return {};
  return {&pointer.shape, pointer.x(), pointer.y()};
}

void MovePointerInArea(PointerRecord& pointer, int area_w, int area_h, double area_x,
                       double area_y) {
  int x = 0, y = 0;
  AreaToSurface(Letterbox(area_w, area_h), area_x, area_y, x, y);
  pointer.MoveTo(x, y);
}

}  // namespace chromalo
