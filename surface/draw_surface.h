// The drawing surface: two 640 x 350 pages of 4-bit colour numbers, the 16-entry
// palette, the clip viewport, the 80 x 43 text grid over the graphics screen, the
// 80 x 25 text screen, and the drawing state every drawing operation shares
// (pen, drawing colour, foreground colour, command-string state).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace chromalo {

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 350;
inline constexpr int kTextColumns = 80;
inline constexpr int kGraphicsTextRows = 43;
inline constexpr int kTextScreenRows = 25;
inline constexpr int kCentreX = kScreenWidth / 2;
inline constexpr int kCentreY = kScreenHeight / 2;

using Page = std::array<std::uint8_t, kScreenWidth * kScreenHeight>;

struct Rgb {
  std::uint8_t r, g, b;
  bool operator==(const Rgb&) const = default;
};

// The default palette: 6-bit rgbRGB display colours of colour numbers 0..15.
inline constexpr std::array<std::uint8_t, 16> kDefaultPalette = {
    0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x14, 0x07,
    0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F};

// Expands a 6-bit rgbRGB display colour: each channel is 0xAA for its 2/3 bit plus
// 0x55 for its 1/3 bit.
constexpr Rgb ExpandDisplayColour(int v) {
  auto channel = [v](int hi_bit, int lo_bit) {
    return static_cast<std::uint8_t>(((v >> hi_bit) & 1) * 0xAA + ((v >> lo_bit) & 1) * 0x55);
  };
  return Rgb{channel(2, 5), channel(1, 4), channel(0, 3)};
}

// Where the pen stands: absolute screen pixels, signed 16-bit, may lie off the screen.
struct Pen {
  std::int16_t x = kCentreX;
  std::int16_t y = kCentreY;
  bool operator==(const Pen&) const = default;
};

// Clip rectangle, edges included.
struct Viewport {
  int x1 = 0, y1 = 0, x2 = kScreenWidth - 1, y2 = kScreenHeight - 1;
  bool set = false;
  bool Contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
  bool operator==(const Viewport&) const = default;
};

// State of the drawing-command language that persists from string to string.
struct CommandState {
  int scale = 0;  // 0: one unit is one pixel
  bool operator==(const CommandState&) const = default;
};

struct TextCell {
  std::uint8_t ch = 0;
  std::uint8_t fg = 7;
  std::uint8_t bg = 0;
  bool operator==(const TextCell&) const = default;
};

using TextScreen = std::array<TextCell, kTextColumns * kTextScreenRows>;

class DrawSurface {
 public:
  DrawSurface();

  // Modes.
  void EnterGraphicsMode();
  void EnterTextMode();
  bool text_mode() const { return text_mode_; }
  // Error 5 when the text screen is shown: every pixel operation calls this first.
  void RequireGraphics() const;

  // The operations of the surface.
  void ClearScreen();
  void SetViewport(int x1, int y1, int x2, int y2);
  void ResetViewport();
  void CopyPage(int source, int target);
  void SetPaletteEntry(int colour, int display_colour);
  void ResetPalette();
  void SetForegroundColour(int colour);
  void SetForegroundColour(int colour, int background);
  void SetTextPosition(int row, int column);
  void WriteText(std::string_view text, bool end_line = true);
  // Writes code 0 (an empty cell) over columns left..right of rows top..bottom, as
  // placing the cursor at each row's left column and writing a line of them would.
  void BlankCells(int top, int left, int bottom, int right);
  void WriteNumber(int value);
  double PenX() const;
  double PenY() const;

  // Pixels of page 0 (the shown page). Reading outside the screen gives 0.
  std::uint8_t GetPixel(int x, int y) const {
    return OnScreen(x, y) ? pages_[0][Index(x, y)] : 0;
  }
  // Sets a pixel of page 0 if it lies inside the viewport; colours above 15 draw as 15.
  void Plot(int x, int y, int colour) {
    if (viewport_.Contains(x, y)) {
      pages_[0][Index(x, y)] = ClampColour(colour);
      Touch(x, y);
    }
  }
  // Sets a pixel of page 0 without clipping to the viewport (the caller has checked it).
  void PutPixel(int x, int y, std::uint8_t colour) {
    pages_[0][Index(x, y)] = colour;
    Touch(x, y);
  }
  const Page& page(int n) const { return pages_[n]; }
  // Direct access: a write to page 0 through it may touch any pixel.
  Page& mutable_page(int n) {
    ++generation_;
    if (n == 0) whole_generation_ = generation_;
    return pages_[n];
  }

  static bool OnScreen(int x, int y) {
    return x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight;
  }
  static int Index(int x, int y) { return y * kScreenWidth + x; }
  static std::uint8_t ClampColour(int colour) {
    return static_cast<std::uint8_t>(colour > 15 ? 15 : (colour < 0 ? 0 : colour));
  }

  const Viewport& viewport() const { return viewport_; }
  const std::array<std::uint8_t, 16>& palette() const { return palette_; }
  Rgb DisplayRgb(int colour) const { return ExpandDisplayColour(palette_[colour & 15]); }

  // Text cursor: row 1..43 (1..25 on the text screen), column 1..81.
  int text_row() const { return text_row_; }
  int text_column() const { return text_column_; }

  // The 80 x 25 text screen.
  const TextScreen& text_screen() const { return text_screen_; }

  // Bumped by every change of what the display shows; presenters compare it.
  std::uint64_t generation() const { return generation_; }

  // Where page 0 may have changed, for presenters that show only what changed: the
  // page is cut into tiles of kTileSize x kTileSize pixels, and each tile holds the
  // generation of the last write that touched it (which may have left its pixels as
  // they were). A change that can touch any pixel (a clear, a scroll, a page copy,
  // direct page access, a change of screen) sets whole_generation() instead. The
  // palette and the text screen are not covered: compare them.
  static constexpr int kTileSize = 8;
  static constexpr int kTileColumns = (kScreenWidth + kTileSize - 1) / kTileSize;
  static constexpr int kTileRows = (kScreenHeight + kTileSize - 1) / kTileSize;
  static int TileOf(int x, int y) { return y / kTileSize * kTileColumns + x / kTileSize; }
  std::uint64_t tile_generation(int tile) const { return tiles_[tile]; }
  // The latest of the generations of a row of tiles.
  std::uint64_t tile_row_generation(int row) const { return tile_rows_[row]; }
  std::uint64_t whole_generation() const { return whole_generation_; }

  // Shared drawing state.
  Pen pen;
  int drawing_colour = 15;
  int foreground_colour = 15;
  CommandState commands;

  // Stores a position computed in wider arithmetic as the pen's 16-bit coordinates.
  void MovePen(int x, int y) {
    pen.x = static_cast<std::int16_t>(x);
    pen.y = static_cast<std::int16_t>(y);
  }

 private:
  void ResetDrawingState();
  void EndLine();
  void PutGlyph(std::uint8_t ch);
  void ScrollGraphics();
  void ScrollTextScreen();
  int RowCount() const { return text_mode_ ? kTextScreenRows : kGraphicsTextRows; }

  std::array<Page, 2> pages_{};
  std::array<std::uint8_t, 16> palette_ = kDefaultPalette;
  Viewport viewport_;
  bool text_mode_ = false;
  int text_row_ = 1;
  int text_column_ = 1;
  TextScreen text_screen_{};
  int text_foreground_ = 7;
  int text_background_ = 0;
  std::uint64_t generation_ = 0;
  std::uint64_t whole_generation_ = 0;
  std::array<std::uint64_t, kTileColumns * kTileRows> tiles_{};
  std::array<std::uint64_t, kTileRows> tile_rows_{};
  // Marks the tile of a pixel of page 0 as possibly changed.
  void Touch(int x, int y) {
    ++generation_;
    tiles_[TileOf(x, y)] = generation_;
    tile_rows_[y / kTileSize] = generation_;
  }
  // Marks the whole of page 0 as possibly changed.
  void TouchWhole() { whole_generation_ = ++generation_; }
};

// Formats a number the way WriteNumber writes it: sign or blank, digits, one blank.
std::string NumberText(int value);

}  // namespace chromalo
