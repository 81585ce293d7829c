/*
 * Carries out the surface's mode changes, clears, page copies, palette changes and text output.
 * Text runs from WriteText, which interprets control bytes and wraps lines, to PutGlyph for a
 * single cell and EndLine for line ends and scrolling; the text mode flag decides whether cells or
 * pixels are written. Changes to the display raise the generation counter, and those to page 0
 * also mark a tile or the whole page, so a new operation that writes pixels must do the same or
 * presenters will miss it.
 */
#include "surface/draw_surface.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>

#include "surface/errors.h"
#include "surface/font.h"

namespace chromalo {

namespace {

// For each byte of a glyph row, 0xFF at the pixels whose bit is set (bit 7 is the
// leftmost pixel, which is the lowest byte of the word in memory).
constexpr std::array<std::uint64_t, 256> MakeGlyphRowMasks() {
  // Example: bits 0x81 sets the outermost pixels, x = 0 and x = 7, and gives 0xFF000000000000FF.
  std::array<std::uint64_t, 256> masks{};
  for (int bits = 0; bits < 256; ++bits) {
    for (int x = 0; x < 8; ++x) {
      if (bits & (0x80 >> x)) masks[bits] |= std::uint64_t{0xFF} << (8 * x);
    }
  }
  return masks;
}
constexpr std::array<std::uint64_t, 256> kGlyphRowMasks = MakeGlyphRowMasks();
// PutGlyph copies the mask word straight into the page, so the lowest byte has to come first in
// memory; on a big-endian machine glyphs would be mirrored.
static_assert(std::endian::native == std::endian::little);

}  // namespace

DrawSurface::DrawSurface() { EnterGraphicsMode(); }

void DrawSurface::RequireGraphics() const {
  if (text_mode_) IllegalFunctionCall();
}

// Puts the pen back at the screen's centre (320, 175) and the command scale back to 0. The drawing
// colour is not part of this; callers set it themselves.
void DrawSurface::ResetDrawingState() {
  pen = Pen{};
  commands = CommandState{};
}

// Clears both pages and restores palette, colours and viewport, but lets the generation counter
// run on, so presenters never see it go back.
void DrawSurface::EnterGraphicsMode() {
  text_mode_ = false;
  pages_[0].fill(0);
  pages_[1].fill(0);
  palette_ = kDefaultPalette;
  foreground_colour = 15;
  drawing_colour = 15;
  viewport_ = Viewport{};
  text_row_ = 1;
  text_column_ = 1;
  ResetDrawingState();
  TouchWhole();
}

// The pages and the palette stay as they are here; it is the return through EnterGraphicsMode that
// wipes them.
void DrawSurface::EnterTextMode() {
  text_mode_ = true;
  text_screen_.fill(TextCell{});
  text_foreground_ = 7;
  text_background_ = 0;
  text_row_ = 1;
  text_column_ = 1;
  TouchWhole();
}

void DrawSurface::ClearScreen() {
  if (text_mode_) {
    text_screen_.fill(TextCell{});
    text_row_ = 1;
    text_column_ = 1;
    ++generation_;
    return;
  }
  // With a viewport set, just its rectangle is cleared and the text cursor stays where it is;
  // without one, all of page 0 is cleared and the cursor goes home. Page 1 is untouched either
  // way.
  if (viewport_.set) {
    for (int y = viewport_.y1; y <= viewport_.y2; ++y) {
      std::fill_n(pages_[0].begin() + Index(viewport_.x1, y), viewport_.x2 - viewport_.x1 + 1, 0);
    }
  } else {
    pages_[0].fill(0);
    text_row_ = 1;
    text_column_ = 1;
  }
  ResetDrawingState();
  drawing_colour = foreground_colour;
  TouchWhole();
}

void DrawSurface::SetViewport(int x1, int y1, int x2, int y2) {
  RequireGraphics();
  // Corners may come in any order and are sorted below, but a viewport must span at least two
  // pixels each way and lie on the screen.
  if (x1 == x2 || y1 == y2 || !OnScreen(x1, y1) || !OnScreen(x2, y2)) IllegalFunctionCall();
  viewport_ = Viewport{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), true};
  ResetDrawingState();
}

void DrawSurface::ResetViewport() {
  RequireGraphics();
  viewport_ = Viewport{};
  ResetDrawingState();
}

void DrawSurface::CopyPage(int source, int target) {
  RequireGraphics();
  if (source == target || source < 0 || source > 1 || target < 0 || target > 1) {
    IllegalFunctionCall();
  }
  pages_[target] = pages_[source];
  ++generation_;
  // Tiles and the whole-page mark describe page 0, so a copy to page 1 raises the counter alone.
  if (target == 0) whole_generation_ = generation_;
}

void DrawSurface::SetPaletteEntry(int colour, int display_colour) {
  if (colour < 0 || colour > 15 || display_colour < -1 || display_colour > 63) {
    IllegalFunctionCall();
  }
  // -1 keeps the entry as it is, and the counter too, but the colour number has already been
  // checked.
  if (display_colour == -1) return;
  palette_[colour] = static_cast<std::uint8_t>(display_colour);
  ++generation_;
}

void DrawSurface::ResetPalette() {
  palette_ = kDefaultPalette;
  ++generation_;
}

// Each mode keeps its own foreground. In graphics mode drawing_colour does not follow until the
// next ClearScreen.
void DrawSurface::SetForegroundColour(int colour) {
  if (colour < 0 || colour > 15) IllegalFunctionCall();
  if (text_mode_) {
    text_foreground_ = colour;
  } else {
    foreground_colour = colour;
  }
}

void DrawSurface::SetForegroundColour(int colour, int background) {
  if (text_mode_) {
    if (colour < 0 || colour > 15 || background < 0 || background > 7) IllegalFunctionCall();
    text_foreground_ = colour;
    text_background_ = background;
    return;
  }
  if (colour < 0 || colour > 15 || background < 0 || background > 63) IllegalFunctionCall();
  foreground_colour = colour;
  // In graphics mode the background is palette entry 0, so all colour-0 pixels change on display
  // without a pixel being written. That is why the range is 0..63 here and 0..7 for text cells.
  palette_[0] = static_cast<std::uint8_t>(background);
  ++generation_;
}

void DrawSurface::SetTextPosition(int row, int column) {
  if (row < 1 || row > RowCount() || column < 1 || column > kTextColumns) IllegalFunctionCall();
  text_row_ = row;
  text_column_ = column;
}

void DrawSurface::ScrollGraphics() {
  constexpr int kTextPixelRows = kGraphicsTextRows * 8;  // y 0..343; rows below stay
  auto& p = pages_[0];
  // Moves everything up by one text row of 8 pixels. Source and target overlap, which std::copy
  // allows because the target starts before the source.
  std::copy(p.begin() + Index(0, 8), p.begin() + Index(0, kTextPixelRows), p.begin());
  std::fill(p.begin() + Index(0, kTextPixelRows - 8), p.begin() + Index(0, kTextPixelRows), 0);
  TouchWhole();
}

void DrawSurface::ScrollTextScreen() {
  auto& t = text_screen_;
  std::copy(t.begin() + kTextColumns, t.end(), t.begin());
  // The new bottom row takes the current text colours, not TextCell's defaults.
  std::fill(t.end() - kTextColumns, t.end(), TextCell{0, static_cast<std::uint8_t>(text_foreground_),
                                                      static_cast<std::uint8_t>(text_background_)});
}

// On the last row the cursor stays there and the screen scrolls instead.
void DrawSurface::EndLine() {
  text_column_ = 1;
  if (text_row_ < RowCount()) {
    ++text_row_;
  } else if (text_mode_) {
    ScrollTextScreen();
  } else {
    ScrollGraphics();
  }
  ++generation_;
}

// Draws at the cursor without moving it; the column must be 1..80, which WriteText ensures by
// wrapping first. The viewport does not clip glyphs.
void DrawSurface::PutGlyph(std::uint8_t ch) {
  const int col = text_column_ - 1;
  const int row = text_row_ - 1;
  if (text_mode_) {
    text_screen_[row * kTextColumns + col] =
        TextCell{ch, static_cast<std::uint8_t>(text_foreground_), static_cast<std::uint8_t>(text_background_)};
  } else {
    const Glyph& glyph = kFont[ch];
    // The multiplication repeats the colour in all eight bytes: colour 7 gives 0x0707070707070707.
    // After masking, unset pixels are 0, so a glyph overwrites its whole cell.
    const std::uint64_t fg = 0x0101010101010101u * static_cast<std::uint8_t>(foreground_colour);
    for (int gy = 0; gy < 8; ++gy) {
      const std::uint64_t pixels = kGlyphRowMasks[glyph[gy]] & fg;
      std::memcpy(&pages_[0][Index(col * 8, row * 8 + gy)], &pixels, 8);
    }
    static_assert(kTileSize == 8, "a text cell is one tile");
    // One Touch marks the entire glyph and raises the counter, hence the return before the
    // increment below.
    Touch(col * 8, row * 8);
    return;
  }
  ++generation_;
}

void DrawSurface::BlankCells(int top, int left, int bottom, int right) {
  // Only where each row's line fits on it and the last one does not scroll the
  // screen is that the same as clearing the block's pixels; otherwise line by line.
  const bool block = !text_mode_ && top >= 1 && top <= bottom && bottom < RowCount() && left >= 1 &&
                     left <= right && right <= kTextColumns;
  if (!block) {
    // WriteText has no case for code 0, so each of these bytes is drawn as a glyph and advances
    // the cursor.
    const std::string blanks(static_cast<std::size_t>(std::max(0, right - left + 1)), '\0');
    for (int row = top; row <= bottom; ++row) {
      SetTextPosition(row, left);
      WriteText(blanks, true);
    }
    return;
  }
  const int width = (right - left + 1) * 8;
  for (int y = (top - 1) * 8; y < bottom * 8; ++y) {
    std::memset(&pages_[0][Index((left - 1) * 8, y)], 0, static_cast<std::size_t>(width));
  }
  ++generation_;
  for (int row = top - 1; row < bottom; ++row) {
    for (int col = left - 1; col < right; ++col) tiles_[row * kTileColumns + col] = generation_;
    tile_rows_[row] = generation_;
  }
  // Leaves the cursor where the line-by-line way would: column 1 of the row after bottom. The
  // block condition bottom < RowCount() keeps this EndLine from scrolling.
  text_row_ = bottom;
  EndLine();
}

void DrawSurface::WriteText(std::string_view text, bool end_line) {
  const int left = kTextColumns - text_column_ + 1;
  // Text too long for the rest of the row starts on a new one, unless it is at column 1 already:
  // at column 75 six cells are left, so ten bytes move down. Control bytes count towards the
  // length.
  if (static_cast<int>(text.size()) > left && text_column_ != 1) EndLine();
  for (char c : text) {
    const auto byte = static_cast<std::uint8_t>(c);
    switch (byte) {
      case 7:  // bell: nothing to draw
        continue;
      case 9:  // tab: to the next column of the form 8k + 1
        // Column 1 goes to 9 and column 10 to 17; from 73 on the result is 81, past the last cell.
        text_column_ = std::min(kTextColumns + 1, ((text_column_ - 1) / 8 + 1) * 8 + 1);
        continue;
      case 10:
      case 13:
        EndLine();
        continue;
      case 11:  // home
        text_row_ = 1;
        text_column_ = 1;
        continue;
      case 12:  // form feed
        ClearScreen();
        continue;
      case 28:
        text_column_ = std::min(kTextColumns, text_column_ + 1);
        continue;
      case 29:
        text_column_ = std::max(1, text_column_ - 1);
        continue;
      case 30:
        text_row_ = std::max(1, text_row_ - 1);
        continue;
      case 31:
        text_row_ = std::min(RowCount(), text_row_ + 1);
        continue;
      default:
        break;
    }
    // Wrapping waits for the next glyph, so text ending exactly in column 80 leaves the cursor at
    // 81 and does not scroll by itself.
    if (text_column_ > kTextColumns) EndLine();
    PutGlyph(byte);
    ++text_column_;
  }
  if (end_line) EndLine();
}

std::string NumberText(int value) {
  // The value is first cut to 16 bits: 40000 becomes "-25536 ", while 7 becomes " 7 ".
  const auto v = static_cast<std::int16_t>(value);
  std::string digits = std::to_string(v < 0 ? -static_cast<int>(v) : static_cast<int>(v));
  return (v < 0 ? "-" : " ") + digits + " ";
}

void DrawSurface::WriteNumber(int value) { WriteText(NumberText(value), true); }

double DrawSurface::PenX() const {
  RequireGraphics();
  return pen.x;
}

double DrawSurface::PenY() const {
  RequireGraphics();
  return pen.y;
}

}  // namespace chromalo
