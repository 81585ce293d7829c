// Pictures of one's own: an image (a photo, a scanned drawing) turned into an outline
// and kept like the child's other work, as "outline-0001.png" beside its colouring
// "own-0001.png". The chooser shows them, newest first, on pages of their own.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "pictures/outline_maker.h"
#include "surface/platform.h"

namespace chromalo {

struct Program;
class WorkStore;

// An own picture's outline, and the name its colouring is kept under.
std::string OwnOutlineName(int number);
std::string OwnColouringName(int number);

struct AddedPicture {
  int number = 0;      // the picture's number, 0 when it was not kept
  int regions = 0;     // its parts to colour
  std::string error;   // why it was not kept, in a few words
};
// Makes the image's outline at `detail` and keeps it under a new number.
AddedPicture AddOwnPicture(WorkStore& store, const RgbaImage& image, int detail);

// An image given to the program made into a picture of one's own: its number (0 when
// it was not kept) and one line saying so, naming the file.
struct KeptImage {
  int number = 0;
  std::string message;
};
KeptImage KeepGivenImage(WorkStore& store, const GivenImage& given, int detail);
// Keeps an image given to the program while it runs (dropped onto the window), and
// tells the user how it went; true when it was kept.
bool TakeGivenImage(Program& program);

// Removes own picture `number` and its colouring; one line saying how it went.
struct RemovedPicture {
  bool removed = false;
  std::string message;
};
RemovedPicture RemoveOwnPicture(WorkStore& store, int number);
// Removes a picture a parent asked to remove while the program runs, and tells the
// user how it went; true when one was removed.
bool TakeRemoval(Program& program);

// The own pictures' numbers, newest first.
std::vector<int> OwnPictures(WorkStore& store);
// The outline of own picture `number` as a canvas (CanvasPixels' form): nothing
// when it cannot be read or is no outline (then it is set aside).
std::optional<std::vector<std::uint8_t>> ReadOwnOutline(WorkStore& store, int number);

}  // namespace chromalo
