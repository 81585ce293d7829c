/*
 * Turns images into outline files in the WorkStore, and lists, reads and removes them again. A
 * given image passes from TakeGivenImage through KeepGivenImage to AddOwnPicture, which makes the
 * outline, draws it on a surface of its own and keeps it under a new number; a request to remove
 * passes from TakeRemoval to RemoveOwnPicture. The number ties an outline to its colouring, and 0
 * stands for no picture. Errors travel up as short texts, empty for success, until one line is
 * told to the user.
 */
#include "shell/own_pictures.h"

#include <algorithm>

#include "program/layout.h"
#include "program/program.h"
#include "program/text_grid.h"
#include "shell/kept_work.h"
#include "surface/indexed_png.h"
#include "surface/short_text.h"

namespace chromalo {

namespace {

// Outline names are built, listed and turned back into numbers through this prefix; with another
// one, outlines already kept would no longer be found.
constexpr std::string_view kOutlinePrefix = "outline-";
constexpr std::string_view kColouringPrefix = "own-";
constexpr HitRegion kArea = layout::kOwnPictureArea;
// Both edges belong to the region, hence the + 1: edges 10 and 12 make a width of 3.
constexpr int kWidth = kArea.x2 - kArea.x1 + 1, kHeight = kArea.y2 - kArea.y1 + 1;

}  // namespace

std::string OwnOutlineName(int number) { return NumberedName(kOutlinePrefix, number); }
std::string OwnColouringName(int number) { return NumberedName(kColouringPrefix, number); }

AddedPicture AddOwnPicture(WorkStore& store, const RgbaImage& image, int detail) {
  AddedPicture added;
  OutlineResult made = MakeOutline(image, kWidth, kHeight, detail);
  if (!made.error.empty()) {
    added.error = std::move(made.error);
    return added;
  }
  // The outline inside the canvas's frame, as the canvas shows it.
  DrawSurface surface;
  ClearCanvas(surface);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      // PutPixel does not clip, so kArea must lie wholly on the screen.
      surface.PutPixel(kArea.x1 + x, kArea.y1 + y, made.outline.pixels[static_cast<std::size_t>(y) * kWidth + x]);
    }
  }
  // Page 0 is encoded because PutPixel writes there. Empty bytes mean failure, and at this point
  // nothing has been kept under a number.
  const std::vector<std::uint8_t> bytes = EncodeCanvas(store, CanvasPixels(surface, 0));
  if (bytes.empty()) {
    added.error = "its outline could not be made into a file";
    return added;
  }
  const std::optional<std::string> name = KeepUnderNewNumber(store, kOutlinePrefix, bytes, "pictures of your own");
  if (!name) {
    added.error = "it could not be kept";
    return added;
  }
  // The number was chosen while keeping the file, so it is read back out of the name.
  added.number = NameNumber(kOutlinePrefix, *name);
  added.regions = made.outline.regions;
  // A colouring already under the number belonged to a picture removed while another
  // window still had it open; it is not this picture's.
  const std::string stale[] = {OwnColouringName(added.number)};
  store.Remove(stale);
  return added;
}

// An error that came with the image skips the outline step; both kinds of error end in the same
// message, with the number left at 0.
KeptImage KeepGivenImage(WorkStore& store, const GivenImage& given, int detail) {
  KeptImage kept;
  const std::string name = QuotedPath(given.name);
  std::string error = given.error;
  AddedPicture added;
  if (error.empty()) {
    added = AddOwnPicture(store, given.image, detail);
    error = added.error;
  }
  if (!error.empty()) {
    kept.message = name + " was not kept: " + error;
    return kept;
  }
  kept.number = added.number;
  kept.message = name + " is your picture " + std::to_string(added.number) + ", with " +
                 std::to_string(added.regions) + " parts to colour";
  return kept;
}

// False covers two cases: nothing was waiting, and the user is told nothing; or the image was not
// kept, and the user is told why.
bool TakeGivenImage(Program& program) {
  const std::optional<GivenImage> given = program.platform.TakeGivenImage();
  if (!given) return false;
  WorkStore* store = program.platform.Work();
  // A detail outside kDetailSimplest..kDetailMost is replaced by the program's own setting.
  const int detail = given->detail >= kDetailSimplest && given->detail <= kDetailMost ? given->detail
                                                                                     : program.own_picture_detail;
  const KeptImage kept = store ? KeepGivenImage(*store, *given, detail)
                               : KeptImage{0, QuotedPath(given->name) + " was not kept: pictures are not kept now"};
  program.platform.Tell(kept.message);
  return kept.number > 0;
}

RemovedPicture RemoveOwnPicture(WorkStore& store, int number) {
  const std::vector<int> numbers = OwnPictures(store);
  // Checking the list first gives an unknown number its own message, and Remove is not called for
  // it.
  if (std::find(numbers.begin(), numbers.end(), number) == numbers.end()) {
    return {false, "there is no picture " + std::to_string(number) + " of your own"};
  }
  // The colouring goes first: an outline left behind by a failure still has its own
  // colouring, and a new picture under the number never finds an old colouring.
  const std::string names[] = {OwnColouringName(number), OwnOutlineName(number)};
  if (const std::string error = store.Remove(names); !error.empty()) {
    return {false, "your picture " + std::to_string(number) + " was not removed: " + error};
  }
  return {true, "your picture " + std::to_string(number) + " is removed"};
}

bool TakeRemoval(Program& program) {
  const std::optional<int> number = program.platform.TakeRemoval();
  if (!number) return false;
  WorkStore* store = program.platform.Work();
  const RemovedPicture removed = store ? RemoveOwnPicture(*store, *number)
                                       : RemovedPicture{false, "pictures are not kept now"};
  program.platform.Tell(removed.message);
  return removed.removed;
}

std::vector<int> OwnPictures(WorkStore& store) {
  std::vector<int> numbers;
  for (const std::string& name : store.Names(std::string(kOutlinePrefix))) {
    // A name that yields 0 is passed over, since 0 is no picture's number.
    if (const int number = NameNumber(kOutlinePrefix, name)) numbers.push_back(number);
  }
  // Sorting upward through reverse iterators leaves the vector descending: 1, 3, 2 becomes 3, 2,
  // 1.
  std::sort(numbers.rbegin(), numbers.rend());
  return numbers;
}

// A file that does not load just gives nothing; one that loads but fails to decode or fails the
// checks below is also set aside with the reason.
std::optional<std::vector<std::uint8_t>> ReadOwnOutline(WorkStore& store, int number) {
  const std::string name = OwnOutlineName(number);
  std::optional<std::vector<std::uint8_t>> bytes = store.Load(name);
  if (!bytes) return std::nullopt;
  IndexedImage image;
  if (const std::string error = DecodeIndexedPng(*bytes, image, store.Codec()); !error.empty()) {
    store.SetAside(name, "it is not a picture: " + error);
    return std::nullopt;
  }
  const HitRegion& canvas = layout::kCanvasPixels;
  const bool canvas_size = image.width == canvas.x2 - canvas.x1 + 1 && image.height == canvas.y2 - canvas.y1 + 1;
  // One pixel of any other value, such as a filled region would have, rejects the file.
  const bool outline_only = std::all_of(image.pixels.begin(), image.pixels.end(),
                                        [](std::uint8_t p) { return p == kOutlinePaper || p == kOutlineLine; });
  if (!canvas_size || !outline_only) {
    store.SetAside(name, "it is not an outline of the canvas's size");
    return std::nullopt;
  }
  // The pixels are a member of a local, which a plain return would copy, so they are moved out.
  return std::move(image.pixels);
}


}  // namespace chromalo
