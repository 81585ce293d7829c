// What the window backends show (the desktop window and the browser page), computed
// without the window system: the pointer composed over the shown page, the letterbox
// that keeps the display's 4:3 shape, the mapping from window points to surface
// pixels, and the nearest-neighbour enlargement used for screenshots.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "surface/draw_surface.h"
#include "surface/screen_image.h"
#include "surface/platform.h"
#include "backends/pointer_record.h"

namespace chromalo {

// The screen the display was made for has a 4:3 picture.
inline constexpr int kAspectWidth = 4;
inline constexpr int kAspectHeight = 3;

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const Rect&) const = default;
};

// The largest 4:3 rectangle centred in an area of the given size.
Rect Letterbox(int area_w, int area_h);

// The surface pixel under the area point (px, py) when the surface fills `box`,
// clamped to the screen.
void AreaToSurface(const Rect& box, double px, double py, int& x, int& y);
// The area point at the centre of surface pixel (x, y).
void SurfaceToArea(const Rect& box, int x, int y, double& px, double& py);

// Applies the pointer image to a page of colour numbers: each pixel under the 16 x 16
// image, placed so that the hot spot lies on (x, y), is ANDed with the screen mask
// bit and then XORed with the cursor mask bit on all four colour bits.
void ComposePointer(Page& page, const PointerShape& shape, int x, int y);

// The shown picture as 640 x 350 RGB pixels: page 0 through the palette with the
// pointer composed on it when `pointer` is given, or the text screen (which shows no
// pointer).
void RenderShown(const DrawSurface& surface, const PointerShape* pointer, int x, int y,
                 std::vector<Rgb>& out);

// Enlarges a picture to out_w x out_h by taking the nearest source pixel.
std::vector<Rgb> ScaleNearest(const std::vector<Rgb>& in, int in_w, int in_h, int out_w,
                              int out_h);

// Sharp scaling of the picture into the window: every output pixel takes the area it
// covers of the source, so pixels keep hard edges, rows and columns come out evenly
// sized, and only the output pixels on a source pixel boundary mix the two colours.
// (Below the source size it falls back to the nearest source pixel.) It updates any
// rectangle of the source alone, so a small change costs little. It works on colour
// numbers: a pixel and a mix of two are looked up, not computed, so a change of
// colours alone (a palette change over the whole screen) costs about one pass of
// memory writes.
class SharpScaler {
 public:
  void Configure(int src_w, int src_h, int out_w, int out_h);
  // Whether the wider lanes of the processor may be used, where it has them (on by
  // default; the result is the same either way).
  void UseWideLanes(bool on) { wide_ = on; }
  int out_w() const { return out_w_; }
  int out_h() const { return out_h_; }
  // Output rectangle that shows the source pixels of `src_rect`.
  Rect OutputRect(const Rect& src_rect) const;
  // Writes the output pixels showing `src_rect` of the source (src_w x src_h colour
  // numbers, rows src_w apart, shown in `colours`) as 0xAARRGGBB words into `out`
  // (out_w x out_h, row pitch out_w); returns them.
  Rect Scale(const std::uint8_t* src, const ColourTable& colours, const Rect& src_rect,
             std::vector<std::uint32_t>& out);
  // The same into out_w x out_h words at `out` whose rows lie `pitch` words apart
  // (a window's own pixels).
  Rect Scale(const std::uint8_t* src, const ColourTable& colours, const Rect& src_rect,
             std::uint32_t* out, int pitch);

 private:
  // Per output column or row: the first source pixel it covers and the weight (0..256)
  // of that pixel; the rest comes from the next one.
  struct Tap {
    int index;
    int weight;
  };
  static std::vector<Tap> Taps(int n_src, int n_out);
  // Source row `row` scaled across into `line`, which must hold out_w + 8 words;
  // returns where the output columns of `o` start in it.
  const std::uint32_t* Across(const std::uint8_t* row, const Rect& o, std::uint32_t* line);
  // Every pair of colours mixed by `weight`, indexed by first * 16 + second.
  const std::array<std::uint32_t, 256>& Mixes(int weight);

  int src_w_ = 0, src_h_ = 0, out_w_ = 0, out_h_ = 0;
  int repeat_ = 0;  // out_w / src_w when every output column shows one source column whole
  std::vector<Tap> columns_, rows_;
  std::array<std::uint32_t, 16> words_{};  // the colours as words, as the mixes were made
  std::vector<std::array<std::uint32_t, 256>> mixes_;  // per weight, made when first needed
  std::vector<bool> mixes_made_;
  // Per source column, the output columns whose tap starts at it: the first of them,
  // how many show it whole, and the mixes of the one after those that mixes it with
  // the next column, or null (made when first needed after the colours change).
  struct Group {
    int start = 0;
    int whole = 0;
    const std::uint32_t* mixes = nullptr;
  };
  std::vector<Group> groups_;
  bool column_mixes_made_ = false;
  std::vector<std::uint32_t> line_a_, line_b_;  // rows scaled across, when mixed down
  // The same across with the processor's wider lanes where it has them (see Configure).
  bool wide_ = true;
  std::array<std::uint8_t, 48> channels_{};  // the colours' red, green and blue bytes, as words_
  std::vector<std::int32_t> wide_index_, wide_mixed_;
  std::vector<std::uint16_t> wide_weights_;
  std::vector<std::uint8_t> row_copy_;
  std::vector<std::uint32_t> wide_words_, wide_mixes_;
};

// The pointer as it is drawn over the picture; shape is null when it is not drawn.
struct ShownPointer {
  const PointerShape* shape = nullptr;
  int x = 0, y = 0;
};

// The picture as a backend last showed it, kept up to date tile by tile from what the
// surface says it wrote: a write that leaves the pixels as they were (the program
// rewrites unchanged texts on every pass) changes nothing here, and only the tiles
// that really changed are rendered again and sent.
class ShownTiles {
 public:
  ShownTiles();
  // Takes in what changed on the surface and under the pointer since the last call;
  // true when something that shows has changed and waits to be sent. Cheap when the
  // surface's generation and the pointer are as before.
  bool Update(const DrawSurface& surface, const ShownPointer& pointer);
  // Something waits to be sent.
  bool pending() const { return pending_; }
  // Everything is to be sent again (the window was exposed or resized).
  void Invalidate() { all_ = pending_ = true; }
  // Brings shown() and colours() up to date (with the palette, which is compared here)
  // and returns what changed as rectangles of surface pixels: runs of changed tiles,
  // merged downwards where they line up. Nothing waits afterwards.
  std::vector<Rect> TakeChanged(const DrawSurface& surface);
  // The shown picture as colour numbers (the pointer composed on it; the text screen's
  // colours in text mode) and the colours they show, up to date after TakeChanged.
  const Page& shown() const { return *composed_; }
  const ColourTable& colours() const { return colours_; }

 private:
  static constexpr int kTiles = DrawSurface::kTileColumns * DrawSurface::kTileRows;
  void CopyTile(const Page& from, Page& to, int tile) const;
  bool TileDiffers(const Page& a, const Page& b, int tile) const;
  // The colour numbers present in a tile, one bit each.
  std::uint16_t ColoursOf(const Page& page, int tile) const;
  void MarkPointerTiles(const ShownPointer& pointer);

  bool valid_ = false;
  bool text_mode_ = false;
  bool pending_ = false;
  bool all_ = true;             // every tile waits
  std::uint64_t generation_ = 0;
  TextScreen text_{};
  std::unique_ptr<Page> composed_;   // page 0 with the pointer (or the text screen), as kept here
  std::unique_ptr<Page> next_;       // scratch for the tiles being compared
  std::array<std::uint8_t, 16> palette_{};  // as rgb() was rendered with
  bool pointer_drawn_ = false;
  int pointer_x_ = 0, pointer_y_ = 0;
  PointerShape shape_;
  std::vector<std::uint8_t> candidate_;  // per tile: to compare in this Update
  std::vector<std::uint8_t> dirty_;      // per tile: changed, waits to be sent
  std::vector<std::uint16_t> tile_colours_;   // per tile: the colour numbers it shows
  ColourTable colours_{};
};

// The pointer as it is drawn over the surface (nothing on the text screen).
ShownPointer DrawnPointer(const PointerRecord& pointer, const DrawSurface& surface);

// Moves the pointer to the surface pixel under the area point (area_x, area_y) when
// the surface fills the largest 4:3 box of an area of area_w x area_h.
void MovePointerInArea(PointerRecord& pointer, int area_w, int area_h, double area_x,
                       double area_y);

}  // namespace chromalo
