#include "pictures/outline_maker.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <queue>
#include <utility>

namespace chromalo {

namespace {

struct Colour {
  int r = 255, g = 255, b = 255;
};

// The image brought to the outline's size: the mean colour of each pixel's block of
// the source, and the darkest luminance in the block (which keeps thin pencil lines
// that averaging would wash out).
// Where the image lies in the outline: its display shape kept, centred.
struct Fit {
  int x, y, w, h;
};

struct Reduced {
  int width = 0, height = 0;
  std::vector<Colour> mean;
  std::vector<int> darkest;
  Fit fit{};
};

int Luminance(int r, int g, int b) { return (77 * r + 150 * g + 29 * b) >> 8; }

Fit FitInto(int iw, int ih, int width, int height) {
  const std::int64_t w64 = iw, h64 = ih;
  int w, h;
  // Compares the image's shape with the outline's shape as the display shows it.
  if (w64 * height * kPixelAspectNum >= h64 * width * kPixelAspectDen) {
    w = width;
    h = static_cast<int>((h64 * width * kPixelAspectDen + w64 * kPixelAspectNum / 2) / (w64 * kPixelAspectNum));
  } else {
    h = height;
    w = static_cast<int>((w64 * height * kPixelAspectNum + h64 * kPixelAspectDen / 2) / (h64 * kPixelAspectDen));
  }
  w = std::clamp(w, 1, width);
  h = std::clamp(h, 1, height);
  return {(width - w) / 2, (height - h) / 2, w, h};
}

// Averages the source's blocks into the fitted part of the outline; the rest is paper.
Reduced Reduce(const RgbaImage& image, int width, int height) {
  Reduced out{width, height, std::vector<Colour>(static_cast<std::size_t>(width) * height),
              std::vector<int>(static_cast<std::size_t>(width) * height, 255)};
  const Fit fit = FitInto(image.width, image.height, width, height);
  out.fit = fit;
  std::vector<int> x0(fit.w), x1(fit.w);
  for (int tx = 0; tx < fit.w; ++tx) {
    x0[tx] = static_cast<int>(static_cast<std::int64_t>(tx) * image.width / fit.w);
    x1[tx] = std::max(x0[tx] + 1, static_cast<int>(static_cast<std::int64_t>(tx + 1) * image.width / fit.w));
  }
  struct Sum {
    std::uint64_t r, g, b, n;
    int darkest;
  };
  std::vector<Sum> sums(fit.w);
  for (int ty = 0; ty < fit.h; ++ty) {
    const int y0 = static_cast<int>(static_cast<std::int64_t>(ty) * image.height / fit.h);
    const int y1 = std::max(y0 + 1, static_cast<int>(static_cast<std::int64_t>(ty + 1) * image.height / fit.h));
    std::fill(sums.begin(), sums.end(), Sum{0, 0, 0, 0, 255});
    for (int sy = y0; sy < y1; ++sy) {
      const std::uint8_t* row = image.rgba.data() + static_cast<std::size_t>(sy) * image.width * 4;
      for (int tx = 0; tx < fit.w; ++tx) {
        Sum& s = sums[tx];
        for (int sx = x0[tx]; sx < x1[tx]; ++sx) {
          const std::uint8_t* p = row + sx * 4;
          // Over white paper.
          const int a = p[3], paper = 255 * (255 - a) + 127;
          const int r = (p[0] * a + paper) / 255, g = (p[1] * a + paper) / 255, b = (p[2] * a + paper) / 255;
          s.r += r;
          s.g += g;
          s.b += b;
          ++s.n;
          s.darkest = std::min(s.darkest, Luminance(r, g, b));
        }
      }
    }
    for (int tx = 0; tx < fit.w; ++tx) {
      const Sum& s = sums[tx];
      const std::size_t i = static_cast<std::size_t>(fit.y + ty) * width + fit.x + tx;
      out.mean[i] = {static_cast<int>(s.r / s.n), static_cast<int>(s.g / s.n), static_cast<int>(s.b / s.n)};
      out.darkest[i] = s.darkest;
    }
  }
  return out;
}

// Separable running filters over a plane of ints.
template <typename Op>
std::vector<int> Filter(const std::vector<int>& in, int width, int height, int radius, Op op) {
  std::vector<int> across(in.size()), out(in.size());
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int lo = std::max(0, x - radius), hi = std::min(width - 1, x + radius);
      across[static_cast<std::size_t>(y) * width + x] = op(&in[static_cast<std::size_t>(y) * width + lo], hi - lo + 1, 1);
    }
  }
  for (int y = 0; y < height; ++y) {
    const int lo = std::max(0, y - radius), hi = std::min(height - 1, y + radius);
    for (int x = 0; x < width; ++x) {
      out[static_cast<std::size_t>(y) * width + x] =
          op(&across[static_cast<std::size_t>(lo) * width + x], hi - lo + 1, width);
    }
  }
  return out;
}

int MaxOf(const int* p, int n, int step) {
  int m = 0;
  for (int i = 0; i < n; ++i) m = std::max(m, p[i * step]);
  return m;
}

int MeanOf(const int* p, int n, int step) {
  int s = 0;
  for (int i = 0; i < n; ++i) s += p[i * step];
  return s / n;
}

// Each pixel's luminance against the paper around it (255 = as light as the paper),
// so that uneven light and shadows on a scan do not count as lines.
std::vector<int> AgainstPaper(const std::vector<int>& luminance, const std::vector<int>& paper_from, int width,
                              int height) {
  constexpr int kPaperRadius = 7;
  const std::vector<int> paper =
      Filter(Filter(paper_from, width, height, kPaperRadius, MaxOf), width, height, kPaperRadius, MeanOf);
  std::vector<int> out(luminance.size());
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = std::min(255, luminance[i] * 255 / std::max(paper[i], 16));
  return out;
}

// A drawing or a scan: mostly paper, a little ink, few colours.
bool LooksLikeLineArt(const Reduced& image) {
  const std::size_t n = image.mean.size();
  std::vector<int> lum(n);
  std::int64_t saturation = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const Colour& c = image.mean[i];
    lum[i] = Luminance(c.r, c.g, c.b);
    saturation += std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b});
  }
  const std::vector<int> against = AgainstPaper(lum, lum, image.width, image.height);
  std::size_t ink = 0, paper = 0;
  for (int v : against) {
    ink += v < 190;
    paper += v > 225;
  }
  return ink * 100 < n * 22 && paper * 100 > n * 55 && saturation < static_cast<std::int64_t>(n) * 45;
}

// Numbers the 4-connected parts of equal `key` (keys below 0 are left at -1).
int Components(const std::vector<int>& key, int width, int height, std::vector<int>& labels) {
  labels.assign(key.size(), -1);
  int count = 0;
  std::vector<int> stack;
  for (std::size_t start = 0; start < key.size(); ++start) {
    if (key[start] < 0 || labels[start] >= 0) continue;
    labels[start] = count;
    stack.push_back(static_cast<int>(start));
    while (!stack.empty()) {
      const int i = stack.back();
      stack.pop_back();
      const int x = i % width, y = i / width;
      const int next[4] = {x > 0 ? i - 1 : -1, x + 1 < width ? i + 1 : -1, y > 0 ? i - width : -1,
                           y + 1 < height ? i + width : -1};
      for (int j : next) {
        if (j >= 0 && labels[j] < 0 && key[j] == key[start]) {
          labels[j] = count;
          stack.push_back(j);
        }
      }
    }
    ++count;
  }
  return count;
}

// Line art: the paper's parts between the lines, each line then shared out to the
// parts on either side of it, so that the outline runs along its middle.
int LineArtLabels(const Reduced& image, std::vector<int>& labels) {
  const int w = image.width, h = image.height;
  const std::size_t n = image.mean.size();
  std::vector<int> mean_lum(n), line_lum(n);
  // The paper around the image (where the image does not reach) is taken as the
  // image's own paper at its edge, so that a drawing's edge is no line.
  const Fit& f = image.fit;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const std::size_t from = static_cast<std::size_t>(std::clamp(y, f.y, f.y + f.h - 1)) * w +
                               std::clamp(x, f.x, f.x + f.w - 1);
      const std::size_t i = static_cast<std::size_t>(y) * w + x;
      const Colour& c = image.mean[from];
      mean_lum[i] = Luminance(c.r, c.g, c.b);
      line_lum[i] = (mean_lum[i] + image.darkest[from]) / 2;
    }
  }
  const std::vector<int> against = AgainstPaper(line_lum, mean_lum, w, h);
  // Ink, widened by a pixel so that small breaks in a line still close it.
  std::vector<int> key(n, 0), ink(n);
  for (std::size_t i = 0; i < n; ++i) ink[i] = against[i] < 200 ? 255 : 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (!ink[static_cast<std::size_t>(y) * w + x]) continue;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const int xx = x + dx, yy = y + dy;
          if (xx >= 0 && xx < w && yy >= 0 && yy < h) key[static_cast<std::size_t>(yy) * w + xx] = -1;
        }
      }
    }
  }
  // Ink solid all across 11 x 11 pixels, before the widening, is a filled shape: its
  // area (the solid core grown back, with the widening) is a part of its own. A
  // marker's line, up to 10 pixels across, stays a line with one outline along it.
  constexpr int kSolidRadius = 5;
  const std::vector<int> core = Filter(ink, w, h, kSolidRadius, [](const int* p, int count, int step) {
    for (int i = 0; i < count; ++i) if (p[i * step] == 0) return 0;
    return 255;
  });
  const std::vector<int> filled = Filter(core, w, h, kSolidRadius + 1, MaxOf);
  for (std::size_t i = 0; i < n; ++i) {
    if (filled[i] && key[i] < 0) key[i] = 1;
  }
  int count = Components(key, w, h, labels);
  if (count == 0) {
    std::fill(labels.begin(), labels.end(), 0);
    return 1;
  }
  // Lines go to the nearest part, breadth first from the parts' edges.
  std::queue<int> queue;
  for (std::size_t i = 0; i < n; ++i) {
    if (labels[i] >= 0) queue.push(static_cast<int>(i));
  }
  while (!queue.empty()) {
    const int i = queue.front();
    queue.pop();
    const int x = i % w, y = i / w;
    const int next[4] = {x > 0 ? i - 1 : -1, x + 1 < w ? i + 1 : -1, y > 0 ? i - w : -1, y + 1 < h ? i + w : -1};
    for (int j : next) {
      if (j >= 0 && labels[j] < 0) {
        labels[j] = labels[i];
        queue.push(j);
      }
    }
  }
  return count;
}

int ColourDistance(const Colour& a, const Colour& b) {
  const int dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
  return 2 * dr * dr + 4 * dg * dg + 3 * db * db;
}

// A photo: its colours smoothed and sorted into a few kinds, each pixel taking the
// commonest kind around it; parts are the connected areas of one kind.
int PhotoLabels(const Reduced& image, int detail, std::vector<int>& labels) {
  const int w = image.width, h = image.height;
  const std::size_t n = image.mean.size();
  std::vector<int> channel[3];
  for (auto& c : channel) c.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    channel[0][i] = image.mean[i].r;
    channel[1][i] = image.mean[i].g;
    channel[2][i] = image.mean[i].b;
  }
  for (auto& c : channel) c = Filter(Filter(c, w, h, 2, MeanOf), w, h, 1, MeanOf);
  std::vector<Colour> smooth(n);
  for (std::size_t i = 0; i < n; ++i) smooth[i] = {channel[0][i], channel[1][i], channel[2][i]};

  // k-means, started from the colours' luminance order cut into equal parts.
  const int k = 4 + 2 * detail;
  std::vector<int> order(n);
  for (std::size_t i = 0; i < n; ++i) order[i] = static_cast<int>(i);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return Luminance(smooth[a].r, smooth[a].g, smooth[a].b) < Luminance(smooth[b].r, smooth[b].g, smooth[b].b);
  });
  std::vector<Colour> centre(k);
  for (int c = 0; c < k; ++c) {
    const std::size_t lo = n * c / k, hi = std::max(lo + 1, n * (c + 1) / k);
    std::int64_t r = 0, g = 0, b = 0;
    for (std::size_t i = lo; i < hi; ++i) {
      r += smooth[order[i]].r;
      g += smooth[order[i]].g;
      b += smooth[order[i]].b;
    }
    const std::int64_t m = static_cast<std::int64_t>(hi - lo);
    centre[c] = {static_cast<int>(r / m), static_cast<int>(g / m), static_cast<int>(b / m)};
  }
  std::vector<int> kind(n, 0);
  constexpr int kRounds = 6;
  for (int round = 0; round < kRounds; ++round) {
    std::vector<std::int64_t> sum(static_cast<std::size_t>(k) * 4, 0);
    for (std::size_t i = 0; i < n; ++i) {
      int best = 0, best_d = std::numeric_limits<int>::max();
      for (int c = 0; c < k; ++c) {
        const int d = ColourDistance(smooth[i], centre[c]);
        if (d < best_d) best_d = d, best = c;
      }
      kind[i] = best;
      std::int64_t* s = &sum[static_cast<std::size_t>(best) * 4];
      s[0] += smooth[i].r, s[1] += smooth[i].g, s[2] += smooth[i].b, ++s[3];
    }
    for (int c = 0; c < k; ++c) {
      const std::int64_t* s = &sum[static_cast<std::size_t>(c) * 4];
      if (s[3]) centre[c] = {static_cast<int>(s[0] / s[3]), static_cast<int>(s[1] / s[3]), static_cast<int>(s[2] / s[3])};
    }
  }
  // The commonest kind of each 3 x 3 block, a pixel's own winning ties.
  std::vector<int> majority(kind);
  std::vector<int> votes(k);
  for (int y = 1; y + 1 < h; ++y) {
    for (int x = 1; x + 1 < w; ++x) {
      std::fill(votes.begin(), votes.end(), 0);
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) ++votes[kind[static_cast<std::size_t>(y + dy) * w + x + dx]];
      const std::size_t i = static_cast<std::size_t>(y) * w + x;
      int best = kind[i];
      for (int c = 0; c < k; ++c) {
        if (votes[c] > votes[best]) best = c;
      }
      majority[i] = best;
    }
  }
  return Components(majority, w, h, labels);
}

// The parts, merged until each is large enough and there are few enough of them.
class Merger {
 public:
  Merger(const Reduced& image, std::vector<int>& labels, int count) : labels_(labels), parent_(count) {
    regions_.resize(count);
    const int w = image.width, h = image.height;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const std::size_t i = static_cast<std::size_t>(y) * w + x;
        Region& r = regions_[labels[i]];
        ++r.area;
        r.r += image.mean[i].r, r.g += image.mean[i].g, r.b += image.mean[i].b;
        if (x + 1 < w && labels[i + 1] != labels[i]) Touch(labels[i], labels[i + 1]);
        if (y + 1 < h && labels[i + w] != labels[i]) Touch(labels[i], labels[i + w]);
      }
    }
    for (int i = 0; i < count; ++i) parent_[i] = i;
    alive_ = count;
  }

  // Merges every part smaller than `area` into the neighbour most like it.
  void MergeSmallerThan(std::int64_t area) {
    using Entry = std::pair<std::int64_t, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
    for (int i = 0; i < static_cast<int>(regions_.size()); ++i) queue.push({regions_[i].area, i});
    while (!queue.empty() && alive_ > 1) {
      const auto [a_area, a] = queue.top();
      queue.pop();
      const Region& r = regions_[a];
      if (!r.alive || r.area != a_area) continue;
      if (a_area >= area) break;
      if (r.neighbours.empty()) continue;
      const int kept = Merge(a, MostAlike(a));
      queue.push({regions_[kept].area, kept});
    }
  }

  // Merges every strip (a part whose edge is long for its area, as the soft edge of
  // a shape in a photo makes) into the neighbour most like it.
  void MergeStrips() {
    constexpr int kThinnest = 2;  // area per edge pixel below which a part is a strip
    for (bool merged = true; merged && alive_ > 1;) {
      merged = false;
      for (int a = 0; a < static_cast<int>(regions_.size()); ++a) {
        Region& r = regions_[a];
        if (!r.alive || r.neighbours.empty()) continue;
        std::int64_t edge = 0;
        for (const auto& [b, shared] : r.neighbours) edge += shared;
        if (r.area >= kThinnest * edge) continue;
        Merge(a, MostAlike(a));
        merged = true;
      }
    }
  }

  // Merges the most alike pair of neighbours, weighed by size, until at most `most`.
  void MergeDownTo(int most) {
    while (alive_ > most) {
      int best_a = -1, best_b = -1;
      std::int64_t best_cost = 0;
      for (int a = 0; a < static_cast<int>(regions_.size()); ++a) {
        if (!regions_[a].alive) continue;
        for (const auto& [b, shared] : regions_[a].neighbours) {
          if (b < a) continue;
          const std::int64_t na = regions_[a].area, nb = regions_[b].area;
          const std::int64_t cost = (ColourDistance(Mean(a), Mean(b)) + 50) * (na * nb / (na + nb));
          if (best_a < 0 || cost < best_cost) best_a = a, best_b = b, best_cost = cost;
        }
      }
      if (best_a < 0) return;
      Merge(best_a, best_b);
    }
  }

  // Writes each pixel's final part into the labels.
  void Relabel() {
    for (int& label : labels_) label = Find(label);
  }

 private:
  struct Region {
    std::int64_t area = 0, r = 0, g = 0, b = 0;
    std::map<int, int> neighbours;  // neighbour -> pixel edges shared
    bool alive = true;
  };

  // The neighbour most like part a in colour, a longer shared edge counting for it.
  int MostAlike(int a) const {
    int best = -1;
    std::int64_t best_cost = 0;
    for (const auto& [b, shared] : regions_[a].neighbours) {
      const std::int64_t cost = (ColourDistance(Mean(a), Mean(b)) + 100) * 1024 / shared;
      if (best < 0 || cost < best_cost) best = b, best_cost = cost;
    }
    return best;
  }

  void Touch(int a, int b) {
    ++regions_[a].neighbours[b];
    ++regions_[b].neighbours[a];
  }

  Colour Mean(int i) const {
    const Region& r = regions_[i];
    return {static_cast<int>(r.r / r.area), static_cast<int>(r.g / r.area), static_cast<int>(r.b / r.area)};
  }

  int Find(int i) {
    while (parent_[i] != i) i = parent_[i] = parent_[parent_[i]];
    return i;
  }

  // Merges a and b into the larger (the lower number on a tie); returns the one kept.
  int Merge(int a, int b) {
    if (regions_[a].area < regions_[b].area || (regions_[a].area == regions_[b].area && b < a)) std::swap(a, b);
    Region& keep = regions_[a];
    Region& gone = regions_[b];
    keep.area += gone.area;
    keep.r += gone.r, keep.g += gone.g, keep.b += gone.b;
    for (const auto& [n, shared] : gone.neighbours) {
      regions_[n].neighbours.erase(b);
      if (n == a) continue;
      keep.neighbours[n] += shared;
      regions_[n].neighbours[a] += shared;
    }
    gone.neighbours.clear();
    gone.alive = false;
    parent_[b] = a;
    --alive_;
    return a;
  }

  std::vector<int>& labels_;
  std::vector<Region> regions_;
  std::vector<int> parent_;
  int alive_ = 0;
};

struct DetailLevel {
  std::int64_t smallest_part;  // pixels, before the lines take their share
  int most_parts;
};
constexpr DetailLevel kLevels[] = {{700, 16}, {400, 24}, {250, 36}, {160, 52}, {110, 70}};

// Lines between parts; then parts the lines left too small become line too.
Outline Draw(const std::vector<int>& labels, int width, int height, bool line_art) {
  Outline out{width, height, std::vector<std::uint8_t>(labels.size(), kOutlinePaper), 0, line_art};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * width + x;
      if ((x + 1 < width && labels[i + 1] != labels[i]) || (y + 1 < height && labels[i + width] != labels[i])) {
        out.pixels[i] = kOutlineLine;
      }
    }
  }
  std::vector<int> key(labels.size()), parts;
  for (std::size_t i = 0; i < key.size(); ++i) key[i] = out.pixels[i] == kOutlinePaper ? 0 : -1;
  const int count = Components(key, width, height, parts);
  std::vector<int> size(count, 0);
  for (int p : parts) {
    if (p >= 0) ++size[p];
  }
  // Too small to hit: drawn as line. Beyond the most parts allowed: the smallest too.
  std::vector<int> by_size(count);
  for (int p = 0; p < count; ++p) by_size[p] = p;
  std::stable_sort(by_size.begin(), by_size.end(), [&](int a, int b) { return size[a] > size[b]; });
  std::vector<bool> filled(count, false);
  for (int rank = 0; rank < count; ++rank) {
    const int p = by_size[rank];
    filled[p] = size[p] < kOutlineMinRegion || rank >= kOutlineMostRegions;
    out.regions += !filled[p];
  }
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (parts[i] >= 0 && filled[parts[i]]) out.pixels[i] = kOutlineLine;
  }
  return out;
}

// Cuts the largest part in two across its longer side (as the display shows it), at
// the middle of its pixels: how a shape with nothing inside it (a silhouette) still
// gets enough parts to colour. False when there is nothing to cut.
bool CutLargest(std::vector<int>& labels, int width) {
  std::map<int, std::int64_t> area;
  for (int label : labels) ++area[label];
  int largest = -1, next = 0;
  for (const auto& [label, n] : area) {
    if (largest < 0 || n > area[largest]) largest = label;
    next = std::max(next, label + 1);
  }
  if (largest < 0 || area[largest] < 4 * kOutlineMinRegion) return false;
  int x1 = width, x2 = -1, y1 = std::numeric_limits<int>::max(), y2 = -1;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    if (labels[i] != largest) continue;
    const int x = static_cast<int>(i % width), y = static_cast<int>(i / width);
    x1 = std::min(x1, x), x2 = std::max(x2, x), y1 = std::min(y1, y), y2 = std::max(y2, y);
  }
  const bool across_x = static_cast<std::int64_t>(x2 - x1) * kPixelAspectDen >=
                        static_cast<std::int64_t>(y2 - y1) * kPixelAspectNum;
  std::vector<int> along;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    if (labels[i] == largest) along.push_back(across_x ? static_cast<int>(i % width) : static_cast<int>(i / width));
  }
  std::nth_element(along.begin(), along.begin() + along.size() / 2, along.end());
  const int middle = along[along.size() / 2];
  if (middle == (across_x ? x1 : y1)) return false;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const int at = across_x ? static_cast<int>(i % width) : static_cast<int>(i / width);
    if (labels[i] == largest && at >= middle) labels[i] = next;
  }
  return true;
}

}  // namespace

OutlineResult MakeOutline(const RgbaImage& image, int width, int height, int detail) {
  OutlineResult result;
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
    result.error = "the image has no pixels";
    return result;
  }
  const Reduced reduced = Reduce(image, width, height);
  const bool line_art = LooksLikeLineArt(reduced);
  // The parts at a level of detail; at the most detail, only as many as the parts'
  // smallest size leaves.
  const auto parts = [&](int level, bool capped) {
    std::vector<int> labels;
    const int count = line_art ? LineArtLabels(reduced, labels) : PhotoLabels(reduced, level, labels);
    Merger merger(reduced, labels, count);
    merger.MergeSmallerThan(kLevels[level - 1].smallest_part);
    merger.MergeStrips();
    if (capped) merger.MergeDownTo(kLevels[level - 1].most_parts);
    merger.Relabel();
    return labels;
  };
  // Less detail than asked for is never enough to colour: more is tried instead.
  for (int level = std::clamp(detail, kDetailSimplest, kDetailMost); level <= kDetailMost; ++level) {
    result.outline = Draw(parts(level, true), width, height, line_art);
    if (result.outline.regions >= kOutlineFewestRegions) return result;
  }
  // Even the most detail found too few parts: with nothing at all to outline the image
  // is refused, else its largest parts are cut until there are enough.
  std::vector<int> labels = parts(kDetailMost, false);
  result.outline = Draw(labels, width, height, line_art);
  if (result.outline.regions < 2) {
    result.error = "it has nothing in it to outline";
    return result;
  }
  while (result.outline.regions < kOutlineFewestRegions && CutLargest(labels, width)) {
    result.outline = Draw(labels, width, height, line_art);
  }
  if (result.outline.regions < kOutlineFewestRegions) {
    result.error = "it has too little in it to colour (" + std::to_string(result.outline.regions) + " parts)";
  }
  return result;
}

}  // namespace chromalo
