/*
 * Keeps the table of chooser pages and answers from it which page follows, how many pictures there
 * are and what to draw. A folder and a number lead through one lookup to a picture file, whose
 * operations are then run on the surface. A number outside the folder's files yields an empty list
 * instead of an error.
 */
#include "pictures/chooser_pages.h"

#include "pictures/picture_files.h"

namespace chromalo {

namespace {

// The table of pages. The build takes each PicturesPage's folder and count from here
// (in this very form, on one line) to compile its picture files.
constexpr ChooserPage kPages[] = {
    PicturesPage("Page 1", "set1", 14, kArrowDrawAfter),
    PicturesPage("Page 2", "set2", 15),
    KeptDrawingsPage("Page 3"),
    AddedPicturesPage("Page 4", "set3", 15),
    OwnPicturesPage("Mine 1"),
};

constexpr bool CellsFit() {
  for (const ChooserPage& page : kPages) {
    // Arrow Draw takes the grid's last cell, so its page has room for one picture fewer.
    const int cells = page.arrow_draw ? kChooserCells - 1 : kChooserCells;
    if (page.pictures > cells || page.label.size() != 6) return false;
  }
  return true;
}
static_assert(CellsFit(), "a page has more cells than the chooser's grid, or a label the Page button cannot hold");

const PictureFile* FileOf(std::string_view folder, int number) {
  const std::span<const PictureFile> files = PictureFiles(folder);
  if (number < 1 || number > static_cast<int>(files.size())) return nullptr;
  return &files[static_cast<std::size_t>(number) - 1];
}

}  // namespace

std::span<const ChooserPage> ChooserPages() { return kPages; }

int GivenPageCount() {
  int count = 0;
  for (const ChooserPage& page : kPages) count += page.shows != PageShows::kOwnPictures;
  return count;
}

int NextPage(int page, bool added, bool own) {
  const int count = static_cast<int>(std::size(kPages));
  // Steps at least once, then past pages switched off; from index 2 with both flags false it
  // passes 3 and 4 and wraps to 0. The loop ends because the table holds pages that neither flag
  // excludes.
  do {
    page = (page + 1) % count;
  } while ((!added && kPages[page].added) || (!own && kPages[page].shows == PageShows::kOwnPictures));
  return page;
}

int PictureTotal() {
  int total = 0;
  for (const ChooserPage& page : kPages) total += page.pictures;
  return total;
}

std::span<const PictureOp> PictureOps(std::string_view folder, int number) {
  const PictureFile* file = FileOf(folder, number);
  return file ? file->picture() : std::span<const PictureOp>{};
}

std::span<const PictureOp> ThumbnailOps(std::string_view folder, int number) {
  const PictureFile* file = FileOf(folder, number);
  return file ? file->thumbnail() : std::span<const PictureOp>{};
}

void DrawPicture(DrawSurface& surface, std::string_view folder, int number) {
  RunPicture(surface, PictureOps(folder, number));
}

void DrawThumbnails(DrawSurface& surface, const ChooserPage& page) {
  // The cell number doubles as the picture's number in the folder, so both count from 1.
  for (int cell = 1; cell <= page.pictures; ++cell) RunPicture(surface, ThumbnailOps(page.folder, cell));
  if (page.arrow_draw) RunPicture(surface, ArrowDrawThumbnail());
}

}  // namespace chromalo
