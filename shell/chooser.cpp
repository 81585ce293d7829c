#include "shell/chooser.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "program/program.h"
#include "program/text_grid.h"
#include "shell/kept_work.h"
#include "shell/own_pictures.h"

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

// True when a kept canvas of a picture differs from the picture drawn afresh, inside
// the canvas frame: it has been coloured and not cleared since.
bool Coloured(const std::vector<std::uint8_t>& kept, const ChooserPage& page, int number, DrawSurface& scratch) {
  ClearCanvas(scratch);
  DrawPicture(scratch, page.folder, number);
  const HitRegion& inside = layout::kArrowDrawPenLimits;
  for (int y = inside.y1; y <= inside.y2; ++y) {
    for (int x = inside.x1; x <= inside.x2; ++x) {
      if (kept[static_cast<std::size_t>(y - kArea.y1) * kAreaWidth + (x - kArea.x1)] != scratch.GetPixel(x, y)) return true;
    }
  }
  return false;
}

// The thumbnails, in order (a thumbnail may draw in the colours the one before it
// left); then each picture that has kept colouring shows that colouring reduced into
// its cell, so that a child sees which pictures are started.
void DrawPictureCells(Program& program, const ChooserPage& page) {
  DrawThumbnails(program.surface, page);
  std::unique_ptr<DrawSurface> scratch;
  for (int cell = 1; cell <= page.pictures; ++cell) {
    const auto kept = PeekKeptCanvas(program, PictureWorkName(page.folder, cell));
    if (!kept) continue;
    if (!scratch) scratch = std::make_unique<DrawSurface>();
    if (Coloured(*kept, page, cell, *scratch)) DrawReducedCanvas(program.surface, *kept, cell);
  }
}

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
    // Where drawings are kept, the page says how to fill it; else the old notice.
    const bool kept = program.platform.Work() != nullptr;
    WriteAt(program.surface, layout::kNoDrawingsNotice1, 14,
            kept ? "Your Arrow-Draw pictures go here:" : "This screen will be for Arrow-Draw");
    WriteAt(program.surface, layout::kNoDrawingsNotice2, 14,
            kept ? "   start one in the last box of Page 1" : "   saved pictures - Coming Soon");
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

// ---- Pictures of one's own, newest first, 15 to each of their pages.

// The own pictures the shown one of their pages holds.
std::vector<int> OwnPicturesShown(Program& program) {
  WorkStore* store = program.platform.Work();
  if (!store) return {};
  std::vector<int> numbers = OwnPictures(*store);
  const std::size_t first = static_cast<std::size_t>(program.own_page) * kChooserCells;
  if (first >= numbers.size()) return {};
  numbers.erase(numbers.begin(), numbers.begin() + static_cast<std::ptrdiff_t>(first));
  if (numbers.size() > static_cast<std::size_t>(kChooserCells)) numbers.resize(kChooserCells);
  return numbers;
}

int OwnCells(Program& program, const ChooserPage&) { return static_cast<int>(OwnPicturesShown(program).size()); }

void DrawOwnCells(Program& program, const ChooserPage&) {
  const std::vector<int> numbers = OwnPicturesShown(program);
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    // One that cannot be read shows an empty cell (and is set aside).
    if (const auto outline = ReadOwnOutline(*program.platform.Work(), numbers[i])) {
      DrawReducedCanvas(program.surface, *outline, static_cast<int>(i) + 1);
    }
  }
}

std::optional<CellOpens> OpenOwnCell(Program& program, const ChooserPage&, int cell) {
  const std::vector<int> numbers = OwnPicturesShown(program);
  if (cell < 1 || cell > static_cast<int>(numbers.size())) return std::nullopt;
  return CellOpens{CellOpens::What::kOwnPicture, numbers[static_cast<std::size_t>(cell) - 1]};
}

const PageKind& KindOf(const ChooserPage& page) {
  static constexpr PageKind kPictures{PictureCells, DrawPictureCells, OpenPictureCell};
  static constexpr PageKind kKeptDrawings{DrawingCells, DrawDrawingCells, OpenDrawingCell};
  static constexpr PageKind kOwn{OwnCells, DrawOwnCells, OpenOwnCell};
  switch (page.shows) {
    case PageShows::kKeptDrawings: return kKeptDrawings;
    case PageShows::kOwnPictures: return kOwn;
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

bool DrawPictureAfresh(const Program& program, DrawSurface& surface) {
  if (program.own_picture) {
    WorkStore* store = program.platform.Work();
    const auto outline = store ? ReadOwnOutline(*store, program.own_picture) : std::nullopt;
    if (outline) PutCanvas(surface, *outline);
    return outline.has_value();
  }
  if (ShownPage(program).shows != PageShows::kPictures) return false;
  DrawPicture(surface, ShownPage(program).folder, program.picture_number);
  return true;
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
  if (OpenableCells(program, page) > 0) DrawChooserGrid(program.surface);
  std::string label(page.label);
  if (page.shows == PageShows::kOwnPictures) {
    // "Mine 1", "Mine 2", ...: the page's number replaces the label's last letter.
    label.pop_back();
    label += std::to_string(program.own_page + 1);
  }
  WriteAt(program.surface, layout::kPageLabel, 11, label.substr(0, page.label.size()));
  kind.draw_cells(program, page);
}

void ShowChooser(Program& program) {
  ClearCanvas(program.surface);
  DrawShownPage(program);
}

void ShowOwnPictures(Program& program) {
  const std::span<const ChooserPage> pages = ChooserPages();
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (pages[i].shows == PageShows::kOwnPictures) program.shown_page = static_cast<int>(i);
  }
  program.own_page = 0;
  ShowChooser(program);
}

void TurnPage(Program& program) {
  // Own pictures fill as many pages as they need; a page of them with none is passed.
  const ChooserPage& page = ShownPage(program);
  WorkStore* store = program.platform.Work();
  const auto own_count = [&] { return store ? static_cast<int>(OwnPictures(*store).size()) : 0; };
  if (page.shows == PageShows::kOwnPictures && (program.own_page + 1) * kChooserCells < own_count()) {
    ++program.own_page;
  } else {
    program.own_page = 0;
    program.shown_page = NextPage(program.shown_page, program.features.added_pages, own_count() > 0);
  }
  ShowChooser(program);
}

bool RefreshOwnPictures(Program& program) {
  if (ShownPage(program).shows != PageShows::kOwnPictures) return false;
  WorkStore* store = program.platform.Work();
  const int count = store ? static_cast<int>(OwnPictures(*store).size()) : 0;
  if (count == 0) {
    program.own_page = 0;
    program.shown_page = NextPage(program.shown_page, program.features.added_pages, false);
  } else {
    program.own_page = std::min(program.own_page, (count - 1) / kChooserCells);
  }
  ShowChooser(program);
  return true;
}

int OpenableCells(Program& program, const ChooserPage& page) { return KindOf(page).openable_cells(program, page); }
int OpenableCells(Program& program) { return OpenableCells(program, ShownPage(program)); }

std::optional<CellOpens> WhatCellOpens(Program& program, const ChooserPage& page, int cell) {
  return KindOf(page).opens(program, page, cell);
}
std::optional<CellOpens> WhatCellOpens(Program& program, int cell) {
  return WhatCellOpens(program, ShownPage(program), cell);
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
