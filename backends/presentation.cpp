// The pointer composition, letterbox geometry and screenshot scaling shared by the
// desktop window and the browser page.
#include "backends/presentation.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

#include "surface/screen_image.h"

namespace chromalo {

static_assert(sizeof(Rgb) == 3, "rows of Rgb are compared as bytes");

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

void RenderShown(const DrawSurface& surface, const PointerShape* pointer, int x, int y,
                 std::vector<Rgb>& out) {
  if (surface.text_mode() || pointer == nullptr) {
    RenderScreen(surface, out);
    return;
  }
  // The image works on colour numbers, so compose before the palette lookup.
  const auto composed = std::make_unique<Page>(surface.page(0));
  ComposePointer(*composed, *pointer, x, y);
  ColourPage(*composed, DisplayColours(surface), out);
}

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

namespace {
// Whole factors up to this one have their own loop.
constexpr int kFastRepeat = 4;
}  // namespace

std::vector<SharpScaler::Tap> SharpScaler::Taps(int n_src, int n_out) {
  std::vector<Tap> taps(n_out);
  for (int i = 0; i < n_out; ++i) {
    if (n_out < n_src) {
      taps[i] = {static_cast<int>((static_cast<long>(i) * n_src + n_src / 2) / n_out), 256};
      continue;
    }
    // Output pixel i covers source [i * n_src, (i + 1) * n_src) in units of 1 / n_out.
    const long start = static_cast<long>(i) * n_src;
    const int first = static_cast<int>(start / n_out);
    const long boundary = static_cast<long>(first + 1) * n_out;
    if (start + n_src <= boundary || first + 1 >= n_src) {
      taps[i] = {first, 256};
    } else {
      taps[i] = {first, static_cast<int>((boundary - start) * 256 / n_src)};
    }
  }
  return taps;
}

void SharpScaler::Configure(int src_w, int src_h, int out_w, int out_h) {
  src_w_ = src_w;
  src_h_ = src_h;
  out_w_ = std::max(out_w, 0);
  out_h_ = std::max(out_h, 0);
  columns_ = Taps(src_w, out_w_);
  rows_ = Taps(src_h, out_h_);
  repeat_ = src_w > 0 && out_w_ >= src_w && out_w_ % src_w == 0 ? out_w_ / src_w : 0;
  mixes_.resize(257);
  mixes_made_.assign(257, false);
  column_mixes_made_ = false;
  // For the wide pass across: per output column its source column and whether it
  // mixes (padded by the last column so that a step of eight may run past the end),
  // and per source column, in four lanes, the weight of the column mixing it with the
  // next.
  wide_index_.clear();
  wide_mixed_.clear();
  wide_weights_.clear();
  if (out_w_ >= src_w && src_w > 0 && !(repeat_ > 0 && repeat_ <= kFastRepeat)) {
    wide_weights_.assign(4 * (static_cast<std::size_t>(src_w) + 16), 256);
    for (const Tap& t : columns_) {
      wide_index_.push_back(t.index);
      wide_mixed_.push_back(t.weight < 256 ? -1 : 0);
      if (t.weight < 256) std::fill_n(&wide_weights_[4 * static_cast<std::size_t>(t.index)], 4, t.weight);
    }
    wide_index_.resize(wide_index_.size() + 8, columns_.back().index);
    wide_mixed_.resize(wide_mixed_.size() + 8, 0);
    // Room for steps of sixteen that run past the end of a row.
    row_copy_.assign(static_cast<std::size_t>(src_w) + 32, 0);
    wide_words_.assign(static_cast<std::size_t>(src_w) + 32, 0);
    wide_mixes_.assign(static_cast<std::size_t>(src_w) + 32, 0);
  }
}

Rect SharpScaler::OutputRect(const Rect& r) const {
  if (r.w <= 0 || r.h <= 0 || out_w_ == 0 || out_h_ == 0) return {};
  // An output pixel shows the source pixels from its tap index to the next one (when
  // it mixes two); both ends grow with the output index, so the output pixels that
  // show any of first..last form one run, found by bisection.
  auto span = [](const std::vector<Tap>& taps, int first, int last, int& lo, int& hi) {
    const auto shown_last = [](const Tap& t) { return t.weight < 256 ? t.index + 1 : t.index; };
    const auto begin = std::partition_point(taps.begin(), taps.end(),
                                            [&](const Tap& t) { return shown_last(t) < first; });
    const auto end = std::partition_point(begin, taps.end(), [&](const Tap& t) { return t.index <= last; });
    lo = begin == end ? -1 : static_cast<int>(begin - taps.begin());
    hi = begin == end ? -1 : static_cast<int>(end - taps.begin()) - 1;
  };
  int x0, x1, y0, y1;
  span(columns_, r.x, r.x + r.w - 1, x0, x1);
  span(rows_, r.y, r.y + r.h - 1, y0, y1);
  if (x0 < 0 || y0 < 0) return {};
  return Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

namespace {

inline std::uint32_t Word(const Rgb& a) {
  return 0xFF000000u | (static_cast<std::uint32_t>(a.r) << 16) | (static_cast<std::uint32_t>(a.g) << 8) | a.b;
}

// Each channel of the result is (a * wa + b * (256 - wa)) >> 8.
inline std::uint32_t MixWords(std::uint32_t a, std::uint32_t b, int wa) {
  // Red and blue side by side in one word: each product stays below 2^16, so the
  // lanes never meet.
  const std::uint32_t wb = 256 - static_cast<std::uint32_t>(wa);
  const std::uint32_t w = static_cast<std::uint32_t>(wa);
  const std::uint32_t rb = (((a & 0xFF00FFu) * w + (b & 0xFF00FFu) * wb) >> 8) & 0xFF00FFu;
  const std::uint32_t g = ((((a >> 8) & 255u) * w + ((b >> 8) & 255u) * wb) >> 8) & 255u;
  return 0xFF000000u | rb | (g << 8);
}

// d[x] = MixWords(a[x], b[x], wa) for `steps` steps of four or eight pixels, in lanes
// of 16 bits: each channel's sum of products stays below 2^16, and the alpha bytes
// (0xFF in every word here) mix to 0xFF.
typedef std::uint8_t FourPixels __attribute__((vector_size(16)));
typedef std::uint16_t FourPixelLanes __attribute__((vector_size(32)));
typedef std::uint8_t EightPixels __attribute__((vector_size(32)));
typedef std::uint16_t EightPixelLanes __attribute__((vector_size(64)));

template <typename Bytes, typename Lanes>
inline void MixSteps(const std::uint32_t* a, const std::uint32_t* b, int wa, int steps, std::uint32_t* d) {
  constexpr int kPixels = sizeof(Bytes) / 4;
  const Lanes w = Lanes{} + static_cast<std::uint16_t>(wa);
  const Lanes wb = Lanes{} + static_cast<std::uint16_t>(256 - wa);
  for (int step = 0; step < steps; ++step, a += kPixels, b += kPixels, d += kPixels) {
    Bytes pa, pb;
    std::memcpy(&pa, a, sizeof pa);
    std::memcpy(&pb, b, sizeof pb);
    const Lanes mixed = (__builtin_convertvector(pa, Lanes) * w + __builtin_convertvector(pb, Lanes) * wb) >> 8;
    const Bytes out = __builtin_convertvector(mixed, Bytes);
    std::memcpy(d, &out, sizeof out);
  }
}

#if defined(__x86_64__) && defined(__GNUC__)
// Eight pixels a step on processors with the wider lanes.
__attribute__((target("avx2"))) void MixStepsWide(const std::uint32_t* a, const std::uint32_t* b, int wa,
                                                  int steps, std::uint32_t* d) {
  MixSteps<EightPixels, EightPixelLanes>(a, b, wa, steps, d);
}
const bool kWideLanes = (__builtin_cpu_init(), __builtin_cpu_supports("avx2"));

// One source row scaled across with the wider lanes, in three passes that each run
// sixteen or eight pixels a step: the colour numbers looked up as words (a byte
// shuffle per channel), every pair of neighbours mixed by the weight of the output
// column on their boundary, and the output columns gathered from those two rows of
// words (eight at a time from the eight words at their first column's source).
// `channels` holds the sixteen colours' red, green and blue bytes, sixteen of each.
__attribute__((target("avx2"))) void AcrossWide(const std::uint8_t* row, int n, const std::uint8_t* channels,
                                                const std::uint16_t* weights, const std::int32_t* index,
                                                const std::int32_t* mixed, int first, int out_n,
                                                std::uint32_t* words, std::uint32_t* mixes,
                                                std::uint32_t* __restrict line) {
  const __m128i r_table = _mm_loadu_si128(reinterpret_cast<const __m128i*>(channels));
  const __m128i g_table = _mm_loadu_si128(reinterpret_cast<const __m128i*>(channels + 16));
  const __m128i b_table = _mm_loadu_si128(reinterpret_cast<const __m128i*>(channels + 32));
  const __m128i low = _mm_set1_epi8(15), opaque = _mm_set1_epi8(-1);
  for (int i = 0; i < n; i += 16) {
    const __m128i c = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i)), low);
    const __m128i r = _mm_shuffle_epi8(r_table, c), g = _mm_shuffle_epi8(g_table, c), b = _mm_shuffle_epi8(b_table, c);
    const __m128i bg_lo = _mm_unpacklo_epi8(b, g), bg_hi = _mm_unpackhi_epi8(b, g);
    const __m128i ra_lo = _mm_unpacklo_epi8(r, opaque), ra_hi = _mm_unpackhi_epi8(r, opaque);
    auto* d = reinterpret_cast<__m128i*>(words + i);
    _mm_storeu_si128(d, _mm_unpacklo_epi16(bg_lo, ra_lo));
    _mm_storeu_si128(d + 1, _mm_unpackhi_epi16(bg_lo, ra_lo));
    _mm_storeu_si128(d + 2, _mm_unpacklo_epi16(bg_hi, ra_hi));
    _mm_storeu_si128(d + 3, _mm_unpackhi_epi16(bg_hi, ra_hi));
  }
  // Each channel (a * w + b * (256 - w)) >> 8 in lanes of 16 bits, four pixels a half.
  const __m256i full = _mm256_set1_epi16(256);
  for (int i = 0; i < n; i += 8) {
    const __m256i w_lo = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(weights + 4 * i));
    const __m256i w_hi = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(weights + 4 * i + 16));
    const __m256i a_lo = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(words + i)));
    const __m256i a_hi = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(words + i + 4)));
    const __m256i b_lo = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(words + i + 1)));
    const __m256i b_hi = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(words + i + 5)));
    const __m256i m_lo = _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_mullo_epi16(a_lo, w_lo), _mm256_mullo_epi16(b_lo, _mm256_sub_epi16(full, w_lo))), 8);
    const __m256i m_hi = _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_mullo_epi16(a_hi, w_hi), _mm256_mullo_epi16(b_hi, _mm256_sub_epi16(full, w_hi))), 8);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(mixes + i),
                        _mm256_permute4x64_epi64(_mm256_packus_epi16(m_lo, m_hi), 0xD8));
  }
  for (int x = 0; x < out_n; x += 8) {
    const int base = index[x];
    const __m256i at = _mm256_sub_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(index + x)),
                                        _mm256_set1_epi32(base));
    const __m256i whole = _mm256_permutevar8x32_epi32(
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(words + base - first)), at);
    const __m256i mix = _mm256_permutevar8x32_epi32(
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(mixes + base - first)), at);
    const __m256i pick = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(mixed + x));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(line + x), _mm256_blendv_epi8(whole, mix, pick));
  }
}
#endif

void MixLines(const std::uint32_t* a, const std::uint32_t* b, int wa, int n, std::uint32_t* __restrict d) {
  int x = 0;
#if defined(__x86_64__) && defined(__GNUC__)
  if (kWideLanes) {
    MixStepsWide(a, b, wa, n / 8, d);
    x = n / 8 * 8;
  }
#endif
  MixSteps<FourPixels, FourPixelLanes>(a + x, b + x, wa, (n - x) / 4, d + x);
  x += (n - x) / 4 * 4;
  for (; x < n; ++x) d[x] = MixWords(a[x], b[x], wa);
}

inline int Pair(std::uint8_t a, std::uint8_t b) { return (a & 15) << 4 | (b & 15); }

// Writes value(i) for source columns i = first .. first + n - 1, each `Repeat` times.
// (`d` is declared unaliased so that the colour tables need not be read again after
// every store.)
template <int Repeat, typename Value>
void Widen(int first, int n, Value value, std::uint32_t* __restrict d) {
  for (int i = 0; i < n; ++i) {
    const std::uint32_t v = value(first + i);
    for (int k = 0; k < Repeat; ++k) d[i * Repeat + k] = v;
  }
}

// The same for 1 to kFastRepeat output columns per source column.
template <typename Value>
void WidenBy(int repeat, int first, int n, Value value, std::uint32_t* d) {
  switch (repeat) {
    case 1: Widen<1>(first, n, value, d); break;
    case 2: Widen<2>(first, n, value, d); break;
    case 3: Widen<3>(first, n, value, d); break;
    default: Widen<4>(first, n, value, d); break;
  }
}

}  // namespace

const std::array<std::uint32_t, 256>& SharpScaler::Mixes(int weight) {
  std::array<std::uint32_t, 256>& mixes = mixes_[weight];
  if (!mixes_made_[weight]) {
    for (int a = 0; a < 16; ++a) {
      for (int b = 0; b < 16; ++b) mixes[a << 4 | b] = MixWords(words_[a], words_[b], weight);
    }
    mixes_made_[weight] = true;
  }
  return mixes;
}

const std::uint32_t* SharpScaler::Across(const std::uint8_t* row, const Rect& o, std::uint32_t* line) {
#if defined(__x86_64__) && defined(__GNUC__)
  // (Narrow spans take the plain loop: each pass of the wide one would read back what
  // the pass before it has only just written, which the processor forwards slowly.)
  if (kWideLanes && wide_ && !wide_index_.empty() && o.w >= 64) {
    const int first = columns_[o.x].index, last = columns_[o.x + o.w - 1].index;
    const int n = std::min(last - first + 2, src_w_ - first);
    // The row is copied so that steps of sixteen may read past its end.
    std::memcpy(row_copy_.data(), row + first, static_cast<std::size_t>(n));
    AcrossWide(row_copy_.data(), n, channels_.data(), &wide_weights_[4 * static_cast<std::size_t>(first)],
               &wide_index_[o.x], &wide_mixed_[o.x], first, o.w, wide_words_.data(), wide_mixes_.data(), line);
    return line;
  }
#endif
  // Source column by source column: the columns that show it whole take its colour,
  // and the one after them that mixes it with the next, if any, the pair's mix. The
  // line starts at the first column of the group that holds column o.x.
  const int first = columns_[o.x].index, last = columns_[o.x + o.w - 1].index;
  std::uint32_t* __restrict d = line;
  for (int i = first; i <= last; ++i) {
    const Group& g = groups_[i];
    const std::uint32_t v = words_[row[i] & 15];
    // Four words at once whatever the count (the line has room past its end); what
    // lies past the count is written over by the columns after it.
    d[0] = v;
    d[1] = v;
    d[2] = v;
    d[3] = v;
    for (int k = 4; k < g.whole; ++k) d[k] = v;
    d += g.whole;
    if (g.mixes != nullptr) *d++ = g.mixes[Pair(row[i], row[i + 1])];
  }
  return line + (o.x - groups_[first].start);
}

Rect SharpScaler::Scale(const std::uint8_t* src, const ColourTable& colours, const Rect& src_rect,
                        std::vector<std::uint32_t>& out) {
  out.resize(static_cast<std::size_t>(out_w_) * out_h_);
  return Scale(src, colours, src_rect, out.data(), out_w_);
}

Rect SharpScaler::Scale(const std::uint8_t* src, const ColourTable& colours, const Rect& src_rect,
                        std::uint32_t* out, int pitch) {
  const Rect o = OutputRect(src_rect);
  if (o.w <= 0 || o.h <= 0) return o;
  std::array<std::uint32_t, 16> words;
  for (int c = 0; c < 16; ++c) words[c] = Word(colours[c]);
  if (words != words_) {
    words_ = words;
    for (int c = 0; c < 16; ++c) {
      channels_[c] = colours[c].r;
      channels_[16 + c] = colours[c].g;
      channels_[32 + c] = colours[c].b;
    }
    mixes_made_.assign(mixes_made_.size(), false);
    column_mixes_made_ = false;
  }
  const auto source_row = [&](int index) { return src + static_cast<std::size_t>(index) * src_w_; };
  const auto output_row = [&](int y) { return out + static_cast<std::size_t>(o.y + y) * pitch + o.x; };
  const std::size_t row_bytes = static_cast<std::size_t>(o.w) * sizeof(std::uint32_t);
  if (repeat_ > 0 && repeat_ <= kFastRepeat) {
    // Every column shows one source column whole: a row is its source pixels (or pairs
    // of pixels, for a mixed row) looked up and repeated.
    const int first = o.x / repeat_, n = o.w / repeat_;
    int plain_row = -1;  // the source row the output row above shows whole, if any
    for (int y = 0; y < o.h; ++y) {
      const Tap& t = rows_[o.y + y];
      std::uint32_t* d = output_row(y);
      const std::uint8_t* a = source_row(t.index);
      if (t.weight < 256) {
        const std::array<std::uint32_t, 256>& mixes = Mixes(t.weight);
        const std::uint8_t* b = a + src_w_;
        WidenBy(repeat_, first, n, [&](int i) { return mixes[Pair(a[i], b[i])]; }, d);
        plain_row = -1;
      } else if (t.index == plain_row) {
        std::memcpy(d, d - pitch, row_bytes);
      } else {
        WidenBy(repeat_, first, n, [&](int i) { return words_[a[i] & 15]; }, d);
        plain_row = t.index;
      }
    }
    return o;
  }
  // Otherwise each source row needed is scaled across once, and rows mixed down.
  if (!column_mixes_made_) {
    groups_.assign(static_cast<std::size_t>(src_w_), Group{});
    for (int x = static_cast<int>(columns_.size()) - 1; x >= 0; --x) {
      Group& g = groups_[columns_[x].index];
      g.start = x;
      if (columns_[x].weight < 256) g.mixes = Mixes(columns_[x].weight).data();
      else ++g.whole;
    }
    column_mixes_made_ = true;
  }
  // Room for the whole groups of the first and last columns.
  line_a_.resize(static_cast<std::size_t>(out_w_) + 8);
  line_b_.resize(static_cast<std::size_t>(out_w_) + 8);
  int line_a_row = -1, line_b_row = -1;
  const std::uint32_t* line_a = nullptr;
  const std::uint32_t* line_b = nullptr;
  const auto line = [&](int row) -> const std::uint32_t* {
    if (row == line_a_row) return line_a;
    if (row == line_b_row) return line_b;
    // Keep the more recent row of the two: rows are visited in order.
    const bool into_a = line_a_row < line_b_row;
    const std::uint32_t* scaled = Across(source_row(row), o, into_a ? line_a_.data() : line_b_.data());
    (into_a ? line_a_row : line_b_row) = row;
    (into_a ? line_a : line_b) = scaled;
    return scaled;
  };
  for (int y = 0; y < o.h; ++y) {
    const Tap& t = rows_[o.y + y];
    std::uint32_t* d = output_row(y);
    const std::uint32_t* a = line(t.index);
    if (t.weight == 256) {
      std::memcpy(d, a, row_bytes);
    } else {
      // The two rows as scaled across, mixed down by the row's weight. Where a column
      // shows one source column whole this gives the mix of that column's two pixels'
      // colours, the same as looking the pair up, so one loop serves every column.
      MixLines(a, line(t.index + 1), t.weight, o.w, d);
    }
  }
  return o;
}

ShownTiles::ShownTiles()
    : composed_(std::make_unique<Page>()),
      next_(std::make_unique<Page>()),
      candidate_(kTiles, 0),
      dirty_(kTiles, 0),
      tile_colours_(kTiles, 0) {}

namespace {

// The pixel rectangle of a tile, cut at the screen's edges.
Rect TileRect(int tile) {
  constexpr int t = DrawSurface::kTileSize;
  const int x = tile % DrawSurface::kTileColumns * t;
  const int y = tile / DrawSurface::kTileColumns * t;
  return Rect{x, y, std::min(t, kScreenWidth - x), std::min(t, kScreenHeight - y)};
}

}  // namespace

void ShownTiles::CopyTile(const Page& from, Page& to, int tile) const {
  const Rect r = TileRect(tile);
  for (int y = r.y; y < r.y + r.h; ++y) {
    std::memcpy(&to[DrawSurface::Index(r.x, y)], &from[DrawSurface::Index(r.x, y)], r.w);
  }
}

std::uint16_t ShownTiles::ColoursOf(const Page& page, int tile) const {
  const Rect r = TileRect(tile);
  std::uint16_t colours = 0;
  for (int y = r.y; y < r.y + r.h; ++y) {
    const std::uint8_t* row = &page[DrawSurface::Index(r.x, y)];
    for (int x = 0; x < r.w; ++x) colours |= static_cast<std::uint16_t>(1u << (row[x] & 15));
  }
  return colours;
}

bool ShownTiles::TileDiffers(const Page& a, const Page& b, int tile) const {
  const Rect r = TileRect(tile);
  for (int y = r.y; y < r.y + r.h; ++y) {
    if (std::memcmp(&a[DrawSurface::Index(r.x, y)], &b[DrawSurface::Index(r.x, y)], r.w) != 0) return true;
  }
  return false;
}

void ShownTiles::MarkPointerTiles(const ShownPointer& pointer) {
  if (!pointer.shape) return;
  constexpr int t = DrawSurface::kTileSize;
  const int x0 = std::max(0, pointer.x - pointer.shape->hot_x);
  const int y0 = std::max(0, pointer.y - pointer.shape->hot_y);
  const int x1 = std::min(kScreenWidth - 1, pointer.x - pointer.shape->hot_x + 15);
  const int y1 = std::min(kScreenHeight - 1, pointer.y - pointer.shape->hot_y + 15);
  for (int ty = y0 / t; ty <= y1 / t; ++ty) {
    for (int tx = x0 / t; tx <= x1 / t; ++tx) candidate_[ty * DrawSurface::kTileColumns + tx] = 1;
  }
}

bool ShownTiles::Update(const DrawSurface& surface, const ShownPointer& pointer) {
  const bool drawn = pointer.shape != nullptr;
  const bool pointer_changed =
      drawn != pointer_drawn_ ||
      (drawn && (pointer.x != pointer_x_ || pointer.y != pointer_y_ ||
                 pointer.shape->screen_mask != shape_.screen_mask ||
                 pointer.shape->cursor_mask != shape_.cursor_mask ||
                 pointer.shape->hot_x != shape_.hot_x || pointer.shape->hot_y != shape_.hot_y));
  const std::uint64_t seen = generation_;
  if (valid_ && !pointer_changed && surface.generation() == seen) return false;
  generation_ = surface.generation();

  if (surface.text_mode() || text_mode_ || !valid_) {
    const bool changed = !valid_ || surface.text_mode() != text_mode_ ||
                         (surface.text_mode() && surface.text_screen() != text_);
    if (surface.text_mode()) {
      valid_ = true;
      text_mode_ = true;
      text_ = surface.text_screen();
      pointer_drawn_ = false;
      if (changed) all_ = pending_ = true;
      return changed;
    }
    // Back on (or first time on) the graphics screen: take every tile in.
    valid_ = true;
    text_mode_ = false;
    std::fill(candidate_.begin(), candidate_.end(), 1);
    all_ = true;
  } else if (surface.whole_generation() > seen) {
    std::fill(candidate_.begin(), candidate_.end(), 1);
  } else {
    for (int row = 0; row < DrawSurface::kTileRows; ++row) {
      if (surface.tile_row_generation(row) <= seen) continue;
      for (int i = row * DrawSurface::kTileColumns; i < (row + 1) * DrawSurface::kTileColumns; ++i) {
        if (surface.tile_generation(i) > seen) candidate_[i] = 1;
      }
    }
  }
  if (pointer_changed && pointer_drawn_) {
    const ShownPointer old{&shape_, pointer_x_, pointer_y_};
    MarkPointerTiles(old);
  }
  // The tiles under the pointer are composed afresh whenever any of them is taken in.
  MarkPointerTiles(pointer);

  const Page& page = surface.page(0);
  for (int i = 0; i < kTiles; ++i) {
    if (candidate_[i]) CopyTile(page, *next_, i);
  }
  if (drawn) ComposePointer(*next_, *pointer.shape, pointer.x, pointer.y);
  bool changed = all_;
  for (int i = 0; i < kTiles; ++i) {
    if (!candidate_[i]) continue;
    candidate_[i] = 0;
    if (all_ || TileDiffers(*next_, *composed_, i)) {
      CopyTile(*next_, *composed_, i);
      tile_colours_[i] = ColoursOf(*composed_, i);
      dirty_[i] = 1;
      changed = true;
    }
  }
  pointer_drawn_ = drawn;
  pointer_x_ = pointer.x;
  pointer_y_ = pointer.y;
  if (drawn) shape_ = *pointer.shape;
  // A palette change shows too, though no pixel changed.
  if (surface.palette() != palette_) changed = true;
  pending_ = pending_ || changed;
  return changed;
}

std::vector<Rect> ShownTiles::TakeChanged(const DrawSurface& surface) {
  std::vector<Rect> rects;
  pending_ = false;
  if (text_mode_) {
    RenderTextNumbers(text_, *composed_);
    colours_ = TextColours();
    all_ = false;
    rects.push_back(Rect{0, 0, kScreenWidth, kScreenHeight});
    return rects;
  }
  colours_ = DisplayColours(surface);
  // Colours whose display colour changed: every tile showing one of them changes.
  unsigned recoloured = 0;
  for (int c = 0; c < 16; ++c) {
    if (surface.palette()[c] != palette_[c]) recoloured |= 1u << c;
  }
  palette_ = surface.palette();
  for (int i = 0; i < kTiles; ++i) {
    if (all_ || (tile_colours_[i] & recoloured)) dirty_[i] = 1;
  }
  all_ = false;
  // Runs of dirty tiles per tile row; a run lined up with one that ended on the row
  // above extends it downwards.
  std::vector<std::size_t> open, next_open;
  for (int ty = 0; ty < DrawSurface::kTileRows; ++ty) {
    next_open.clear();
    std::uint8_t* row = &dirty_[static_cast<std::size_t>(ty) * DrawSurface::kTileColumns];
    for (int tx = 0; tx < DrawSurface::kTileColumns;) {
      if (!row[tx]) {
        ++tx;
        continue;
      }
      int end = tx;
      while (end < DrawSurface::kTileColumns && row[end]) row[end++] = 0;
      const Rect first = TileRect(ty * DrawSurface::kTileColumns + tx);
      const Rect last = TileRect(ty * DrawSurface::kTileColumns + end - 1);
      const Rect run{first.x, first.y, last.x + last.w - first.x, first.h};
      std::size_t index = rects.size();
      for (std::size_t k : open) {
        if (rects[k].x == run.x && rects[k].w == run.w) index = k;
      }
      if (index == rects.size()) {
        rects.push_back(run);
      } else {
        rects[index].h += run.h;
      }
      next_open.push_back(index);
      tx = end;
    }
    std::swap(open, next_open);
  }
  return rects;
}

ShownPointer DrawnPointer(const PointerRecord& pointer, const DrawSurface& surface) {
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
