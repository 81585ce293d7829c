// Boundary fills: a four-connected region around a seed, bounded by pixels of the
// border colour, painted with a solid colour or with a tile pattern anchored to the
// screen. Span scans and a first-in first-out queue of row requests; where that
// provably paints the whole region, the region is found and painted in one go.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "surface/draw_surface.h"
#include "surface/shapes.h"

namespace chromalo {

// A fill pattern of rows of four plane bytes (blue, green, red, intensity); pixel
// (x, y) takes row y mod rows and bit 7 - x mod 8 of each plane.
class TilePattern {
 public:
  TilePattern() = default;
  // 1..255 bytes; a short last row is completed with zero bytes.
  explicit TilePattern(std::span<const std::uint8_t> bytes);
  TilePattern(std::initializer_list<std::uint8_t> bytes)
      : TilePattern(std::span<const std::uint8_t>(bytes.begin(), bytes.size())) {}

  int rows() const { return static_cast<int>(bytes_.size() / 4); }
  bool empty() const { return bytes_.empty(); }
  // The colour the pattern gives to column x (any integer) of pattern row `row`.
  std::uint8_t ColourAt(int row, int x) const { return colours_[row * 8 + (x & 7)]; }
  // True when all four plane bytes of the row are zero.
  bool BlankRow(int row) const;
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }
  bool operator==(const TilePattern& other) const { return bytes_ == other.bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
  std::vector<std::uint8_t> colours_;  // 8 colours per row
};

// The work one fill did, for checking that it keeps in proportion to the pixels
// filled: requests taken from the queue, pixels read or written, and searches of a
// row's bit map (each reads at most 11 words).
struct FillWork {
  std::int64_t requests = 0;
  std::int64_t pixels = 0;
  std::int64_t map_searches = 0;
};

// Solid fill; an omitted paint colour is the foreground colour, an omitted border
// is the paint colour. Pen = seed; drawing colour = the paint colour.
void FillRegion(DrawSurface& surface, PointArg seed, ColourArg paint = std::nullopt,
                ColourArg border = std::nullopt);

// Pattern fill; an omitted border is the foreground colour. Pen = seed.
void FillPattern(DrawSurface& surface, PointArg seed, const TilePattern& pattern,
                 ColourArg border = std::nullopt);

// The same fills, adding their work to `work`.
void FillRegion(DrawSurface& surface, PointArg seed, ColourArg paint, ColourArg border, FillWork& work);
void FillPattern(DrawSurface& surface, PointArg seed, const TilePattern& pattern, ColourArg border,
                 FillWork& work);

}  // namespace chromalo
