#include "shell/chooser.h"

#include <algorithm>
#include <array>
#include <vector>

#include "program/program.h"
#include "program/text_grid.h"
#include "shell/kept_work.h"

namespace chromalo {

namespace {

constexpr HitRegion kArea = layout::kCanvasPixels;
constexpr int kAreaWidth = kArea.x2 - kArea.x1 + 1;
constexpr int kOutline = 7, kDarkStroke = 8;

// What a kind of page does: how many of its cells open something, how it draws
// them (after its label) and what a cell opens.
struct PageKind {
  int (*openable_cells)(Program& program, const ChooserPage& page);
  void (*draw_cells)(Program& program, const ChooserPage& page);
  std::optional<CellOpens> (*opens)(Program& program, const ChooserPage& page, int cell);
};

// ---- A page of pictures: their thumbnails, and the Arrow Draw entry in the last cell.

int PictureCells(Program&, const ChooserPage& page) { return page.arrow_draw ? kChooserCells : page.pictures; }

void DrawPictureCells(Program& program, const ChooserPage& page) { DrawThumbnails(program.surface, page); }

std::optional<CellOpens> OpenPictureCell(Program&, const ChooserPage& page, int cell) {
  if (page.arrow_draw && cell == kChooserCells) return CellOpens{CellOpens::What::kArrowDraw};
  if (cell >= 1 && cell <= page.pictures) return CellOpens{CellOpens::What::kPicture, cell};
  return std::nullopt;
}

// ---- The kept drawings, newest first; while none are kept, a notice in the canvas.

int DrawingCells(Program& program, const ChooserPage&) { return static_cast<int>(KeptDrawings(program).size()); }

void DrawDrawingCells(Program& program, const ChooserPage&) {
  const std::vector<std::string> names = KeptDrawings(program);
  if (names.empty()) {
    WriteAt(program.surface, layout::kNoDrawingsNotice1, 14, "This screen will be for Arrow-Draw");
    WriteAt(program.surface, layout::kNoDrawingsNotice2, 14, "   saved pictures - Coming Soon");
    return;
  }
  for (std::size_t i = 0; i < names.size(); ++i) {
    // One that cannot be read shows an empty cell; it is set aside when it is opened.
    if (const auto pixels = PeekKeptCanvas(program, names[i])) {
      DrawReducedCanvas(program.surface, *pixels, static_cast<int>(i) + 1);
    }
  }
}

std::optional<CellOpens> OpenDrawingCell(Program& program, const ChooserPage& page, int cell) {
  if (cell < 1 || cell > DrawingCells(program, page)) return std::nullopt;
  return CellOpens{CellOpens::What::kKeptDrawing, cell - 1};
}

const PageKind& KindOf(const ChooserPage& page) {
  static constexpr PageKind kPictures{PictureCells, DrawPictureCells, OpenPictureCell};
  static constexpr PageKind kKeptDrawings{DrawingCells, DrawDrawingCells, OpenDrawingCell};
  switch (page.shows) {
    case PageShows::kKeptDrawings: return kKeptDrawings;
    case PageShows::kPictures: break;
  }
  return kPictures;
}

// One reduced pixel of a canvas: a stroke anywhere in its block wins, so that no
// stroke vanishes; else the commonest colour of the block.
std::uint8_t ReducedPixel(const std::vector<std::uint8_t>& pixels, int x1, int y1, int x2, int y2) {
  std::array<int, 16> counts{};
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) ++counts[pixels[static_cast<std::size_t>(y) * kAreaWidth + x] & 15];
  }
  if (counts[kOutline]) return kOutline;
  if (counts[kDarkStroke]) return kDarkStroke;
  return static_cast<std::uint8_t>(std::max_element(counts.begin(), counts.end()) - counts.begin());
}

}  // namespace

const ChooserPage& ShownPage(const Program& program) {
  const std::span<const ChooserPage> pages = ChooserPages();
  const auto index = static_cast<std::size_t>(program.shown_page);
  return index < pages.size() ? pages[index] : pages.front();
}

void DrawChooserGrid(DrawSurface& surface) {
  TextFrame(surface, layout::kCanvasFrame, 7, kDoubleLine);
  for (const layout::GridRow& row : layout::kGridRows) {
    for (int left : layout::kGridColumns) {
      TextFrame(surface, row.top, row.bottom, left, layout::kGridFrameWidth, 4, kSingleLine);
    }
  }
}

void DrawShownPage(Program& program) {
  const ChooserPage& page = ShownPage(program);
  const PageKind& kind = KindOf(page);
  if (kind.openable_cells(program, page) > 0) DrawChooserGrid(program.surface);
  WriteAt(program.surface, layout::kPageLabel, 11, page.label);
  kind.draw_cells(program, page);
}

void ShowChooser(Program& program) {
  ClearCanvas(program.surface);
  DrawShownPage(program);
}

void TurnPage(Program& program) {
  program.shown_page = NextPage(program.shown_page);
  ShowChooser(program);
}

int OpenableCells(Program& program) {
  const ChooserPage& page = ShownPage(program);
  return KindOf(page).openable_cells(program, page);
}

std::optional<CellOpens> WhatCellOpens(Program& program, int cell) {
  const ChooserPage& page = ShownPage(program);
  return KindOf(page).opens(program, page, cell);
}

void DrawReducedCanvas(DrawSurface& surface, const std::vector<std::uint8_t>& pixels, int cell) {
  // The cell's click bands reach the lines of its box; the drawing stays inside them.
  constexpr int kInset = 2;
  const Band& cell_columns = layout::kCellColumns[(cell - 1) % layout::kCellsPerRow];
  const Band& cell_rows = layout::kCellRows[(cell - 1) / layout::kCellsPerRow];
  const Band columns{cell_columns.low + kInset, cell_columns.high - kInset};
  const Band rows{cell_rows.low + kInset, cell_rows.high - kInset};
  // The drawing's own part of the canvas: where its pen may go, inside the frame.
  const HitRegion& clip = layout::kArrowDrawPenLimits;
  const int sx1 = clip.x1 - kArea.x1, sy1 = clip.y1 - kArea.y1;
  const int sw = clip.x2 - clip.x1 + 1, sh = clip.y2 - clip.y1 + 1;
  const int tw = columns.high - columns.low + 1, th = rows.high - rows.low + 1;
  for (int ty = 0; ty < th; ++ty) {
    const int y1 = sy1 + ty * sh / th, y2 = sy1 + (ty + 1) * sh / th - 1;
    for (int tx = 0; tx < tw; ++tx) {
      const int x1 = sx1 + tx * sw / tw, x2 = sx1 + (tx + 1) * sw / tw - 1;
      surface.PutPixel(columns.low + tx, rows.low + ty, ReducedPixel(pixels, x1, y1, std::max(x1, x2), std::max(y1, y2)));
    }
  }
}

}  // namespace chromalo
