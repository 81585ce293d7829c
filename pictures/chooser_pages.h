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
  kOwnPictures,   // pictures made of one's own images, newest first, as many pages as
                  // they fill (its label's last letter is the page's number); none
                  // while there are none
};

struct ChooserPage {
  PageShows shows = PageShows::kPictures;
  std::string_view label;   // in the Page button while the page is shown
  std::string_view folder;  // pictures: their folder, which also names their kept files
  int pictures = 0;         // pictures: cells 1..pictures show them
  bool arrow_draw = false;  // pictures: the grid's last cell opens Arrow Draw
  bool added = false;       // a page beyond the first three, which can be left out
};

inline constexpr int kChooserCells = std::size(layout::kCellRows) * std::size(layout::kCellColumns);

// A page of `count` pictures from pictures/FOLDER/, with the Arrow Draw entry in the
// last cell if asked.
inline constexpr bool kArrowDrawAfter = true;
constexpr ChooserPage PicturesPage(std::string_view label, std::string_view folder, int count,
                                   bool arrow_draw = false) {
  return {PageShows::kPictures, label, folder, count, arrow_draw};
}
// A page of pictures added after the first three, which the Page button skips when
// added pages are switched off.
constexpr ChooserPage AddedPicturesPage(std::string_view label, std::string_view folder, int count) {
  return {PageShows::kPictures, label, folder, count, false, true};
}
constexpr ChooserPage KeptDrawingsPage(std::string_view label) { return {PageShows::kKeptDrawings, label, {}, 0, false}; }
constexpr ChooserPage OwnPicturesPage(std::string_view label) { return {PageShows::kOwnPictures, label, {}, 0, false}; }

std::span<const ChooserPage> ChooserPages();
// The pages the Page button always turns: all but those of one's own pictures, which
// it turns only while there are some (they come last).
int GivenPageCount();
// The page after `page` (an index into ChooserPages()); after the last, the first.
// Without `added` it skips the added pages.
// Pages of one's own pictures are turned only with `own` (while there are some).
int NextPage(int page, bool added = true, bool own = false);
// The pictures of all pages together.
int PictureTotal();

// Picture `number` (1..its count) of a folder, and its thumbnail: empty for any other.
std::span<const PictureOp> PictureOps(std::string_view folder, int number);
std::span<const PictureOp> ThumbnailOps(std::string_view folder, int number);
void DrawPicture(DrawSurface& surface, std::string_view folder, int number);
// The thumbnails of a page of pictures in cell order, then its Arrow Draw entry.
void DrawThumbnails(DrawSurface& surface, const ChooserPage& page);

}  // namespace chromalo
