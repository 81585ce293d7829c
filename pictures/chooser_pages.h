// The chooser's pages, in the order the Page button turns them: what each shows, its
// label and, for a page of pictures, the folder its pictures come from. A new page is
// one entry of the table in chooser_pages.cpp; a new picture on a page is its count
// raised by one and its file FOLDER/picture_NN.cpp (the build reads the table).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "pictures/picture_op.h"
#include "program/layout.h"

namespace chromalo {

enum class PageShows : std::uint8_t {
  kPictures,      // a folder's thumbnails; a cell opens its picture for colouring
  kKeptDrawings,  // the kept Arrow Draw drawings, newest first; a notice while none are kept
};

struct ChooserPage {
  PageShows shows = PageShows::kPictures;
  std::string_view label;   // in the Page button while the page is shown
  std::string_view folder;  // pictures: their folder, which also names their kept files
  int pictures = 0;         // pictures: cells 1..pictures show them
  bool arrow_draw = false;  // pictures: the grid's last cell opens Arrow Draw
};

inline constexpr int kChooserCells = std::size(layout::kCellRows) * std::size(layout::kCellColumns);

// A page of `count` pictures from pictures/FOLDER/, with the Arrow Draw entry in the
// last cell if asked.
inline constexpr bool kArrowDrawAfter = true;
constexpr ChooserPage PicturesPage(std::string_view label, std::string_view folder, int count,
                                   bool arrow_draw = false) {
  return {PageShows::kPictures, label, folder, count, arrow_draw};
}
constexpr ChooserPage KeptDrawingsPage(std::string_view label) { return {PageShows::kKeptDrawings, label, {}, 0, false}; }

std::span<const ChooserPage> ChooserPages();
// The page after `page` (an index into ChooserPages()); after the last, the first.
int NextPage(int page);
// The pictures of all pages together.
int PictureTotal();

// Picture `number` (1..its count) of a folder, and its thumbnail: empty for any other.
std::span<const PictureOp> PictureOps(std::string_view folder, int number);
std::span<const PictureOp> ThumbnailOps(std::string_view folder, int number);
void DrawPicture(DrawSurface& surface, std::string_view folder, int number);
// The thumbnails of a page of pictures in cell order, then its Arrow Draw entry.
void DrawThumbnails(DrawSurface& surface, const ChooserPage& page);

}  // namespace chromalo
