/*
 * Carries a canvas between page memory and the platform's store as a PNG of palette indexes.
 * program.kept is the shared state: the name of the open work, the pixels its file is known to
 * hold, and whether a change waits and since when. Opening fills that state, MarkChanged starts
 * the wait, KeepIfDue ends it through KeepNow, and LeaveKeptWork keeps once more before letting
 * go. KeepNow writes just when the canvas differs from kept.pixels, so leaving those pixels empty
 * forces the next write. A fresh canvas must stand on page 0 before kept work is opened, since the
 * file is checked against it.
 */
#include "shell/kept_work.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>

#include "program/layout.h"
#include "program/program.h"
#include "program/text_grid.h"
#include "surface/clock.h"
#include "surface/indexed_png.h"

namespace chromalo {

namespace {

constexpr HitRegion kArea = layout::kCanvasPixels;
// The region's bounds are inclusive, hence the + 1: columns 10 to 19 would be 10 pixels wide.
constexpr int kAreaWidth = kArea.x2 - kArea.x1 + 1;
constexpr int kAreaHeight = kArea.y2 - kArea.y1 + 1;
constexpr std::string_view kDrawingPrefix = "drawing-";
constexpr std::string_view kPngSuffix = ".png";
constexpr int kOutline = 7;

// Null when the platform keeps no work. ReadKeptCanvas uses the result unchecked, so its callers
// must have made sure of a store first.
WorkStore* Store(Program& program) { return program.platform.Work(); }

}  // namespace

// The rows are packed without gaps, so a pixel's place is its row times kAreaWidth plus its
// column; InsideFrame and PutCanvas count on this order.
std::vector<std::uint8_t> CanvasPixels(const DrawSurface& surface, int page_number) {
  const Page& page = surface.page(page_number);
  std::vector<std::uint8_t> pixels;
  pixels.reserve(static_cast<std::size_t>(kAreaWidth) * kAreaHeight);
  for (int y = kArea.y1; y <= kArea.y2; ++y) {
    const auto row = page.begin() + DrawSurface::Index(kArea.x1, y);
    pixels.insert(pixels.end(), row, row + kAreaWidth);
  }
  return pixels;
}

namespace {

// True when canvas pixel `i` lies inside the frame, where drawings and pictures
// are; the frame's own lines lie outside.
bool InsideFrame(int i) {
  // The index is turned back into surface coordinates: i = 0 is the top left pixel (x1, y1), and i
  // = kAreaWidth is the first one of the next row, (x1, y1 + 1).
  const HitRegion& inside = layout::kArrowDrawPenLimits;
  const int x = kArea.x1 + i % kAreaWidth, y = kArea.y1 + i / kAreaWidth;
  return inside.Contains(x, y);
}

// Built from the default palette, whatever the screen shows at the moment. Reading a file back
// uses its pixel indexes alone, so these colours matter to other viewers of the PNG.
std::array<Rgb, 16> FilePalette() {
  std::array<Rgb, 16> palette{};
  for (int c = 0; c < 16; ++c) palette[c] = ExpandDisplayColour(kDefaultPalette[c]);
  return palette;
}

// Reads a kept canvas and checks it against the canvas drawn afresh on page 0: its
// size, and every outline pixel of the fresh canvas still an outline. Sets the file
// aside and returns nothing when it does not fit. `uncompressed` tells a file kept
// uncompressed, to be kept again compressed.
std::optional<std::vector<std::uint8_t>> ReadKeptCanvas(Program& program, const std::string& name,
                                                        bool& uncompressed) {
  WorkStore* store = Store(program);
  std::optional<std::vector<std::uint8_t>> bytes = store->Load(name);
  if (!bytes) return std::nullopt;
  IndexedImage image;
  if (const std::string error = DecodeIndexedPng(*bytes, image, store->Codec()); !error.empty()) {
    store->SetAside(name, "it is not a picture: " + error);
    return std::nullopt;
  }
  if (image.width != kAreaWidth || image.height != kAreaHeight) {
    store->SetAside(name, "it is " + std::to_string(image.width) + " x " + std::to_string(image.height) +
                              " pixels, not the canvas's " + std::to_string(kAreaWidth) + " x " +
                              std::to_string(kAreaHeight));
    return std::nullopt;
  }
  // The check goes one way: a fresh outline must still be an outline in the file, but the file may
  // hold outline pixels where the fresh canvas has none.
  const std::vector<std::uint8_t> fresh = CanvasPixels(program.surface, 0);
  for (std::size_t i = 0; i < fresh.size(); ++i) {
    if (fresh[i] == kOutline && image.pixels[i] != kOutline) {
      // A frame line changed (a dark stroke of an older program along the right
      // edge) is mended: only the picture's own outlines tell whose colouring it is.
      if (InsideFrame(static_cast<int>(i))) {
        store->SetAside(name, "its outlines are not those of this picture");
        return std::nullopt;
      }
      image.pixels[i] = kOutline;
      image.uncompressed = true;  // kept again, mended
    }
    // Tested after the mending above, so a frame pixel with a bad value has already become
    // kOutline and does not cost the child the whole picture.
    if (image.pixels[i] > 15) {
      store->SetAside(name, "it has colours the screen does not have");
      return std::nullopt;
    }
  }
  // Set on success alone, so callers start it as false. A mended canvas counts as uncompressed
  // too, which gets it written again.
  uncompressed = image.uncompressed;
  return std::move(image.pixels);
}

}  // namespace

// The pixels must be a full canvas, kAreaWidth times kAreaHeight values; the size is not tested
// here, but ReadKeptCanvas has compared it for the canvases opened below.
void PutCanvas(DrawSurface& surface, const std::vector<std::uint8_t>& pixels) {
  Page& page = surface.mutable_page(0);
  for (int y = 0; y < kAreaHeight; ++y) {
    std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(y) * kAreaWidth, kAreaWidth,
                page.begin() + DrawSurface::Index(kArea.x1, kArea.y1 + y));
  }
}

std::vector<std::uint8_t> EncodeCanvas(WorkStore& store, const std::vector<std::uint8_t>& pixels) {
  return EncodeIndexedPng4({kAreaWidth, kAreaHeight, pixels}, FilePalette(), store.Codec());
}

std::string NumberedName(std::string_view prefix, int number) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%04d", number);
  return std::string(prefix) + digits + std::string(kPngSuffix);
}

// Everything between prefix and suffix must be a number: "drawing-0007.png" gives 7, while
// "drawing-7a.png" stops at the a, and "drawing-.png" has no digits, so both give 0. A number too
// large for an int is an error and gives 0 as well.
int NameNumber(std::string_view prefix, const std::string& name) {
  if (!name.starts_with(prefix) || !name.ends_with(kPngSuffix)) return 0;
  const char* first = name.data() + prefix.size();
  const char* last = name.data() + name.size() - kPngSuffix.size();
  int number = 0;
  const auto [end, error] = std::from_chars(first, last, number);
  return error == std::errc() && end == last && number > 0 && number <= kLastNumber ? number : 0;
}

std::optional<std::string> KeepUnderNewNumber(WorkStore& store, std::string_view prefix,
                                              std::span<const std::uint8_t> bytes, std::string_view what) {
  // The number after the newest; a name another program took meanwhile is passed by.
  int last = 0;
  for (const std::string& name : store.Names(std::string(prefix))) last = std::max(last, NameNumber(prefix, name));
  // Gaps are not filled: with 1 and 3 kept, the next try is 4. KeptDrawings relies on this, as it
  // takes a higher number to mean a newer drawing.
  for (int number = last + 1; number <= kLastNumber; ++number) {
    const std::string name = NumberedName(prefix, number);
    const WorkStore::New kept = store.SaveNew(name, bytes);
    if (kept == WorkStore::New::kTaken) continue;
    if (kept == WorkStore::New::kKept) return name;
    // A failure other than a taken name ends the search, since another number would not help when
    // the store cannot write.
    return std::nullopt;
  }
  store.Report("numbers", "cannot keep more " + std::string(what) + ": " + NumberedName(prefix, kLastNumber) +
                              " is the last name there is; delete some to keep new ones");
  return std::nullopt;
}


std::string PictureWorkName(std::string_view folder, int picture) {
  char number[16];
  std::snprintf(number, sizeof number, "-%02d.png", picture);
  return std::string(folder) + number;
}

int DrawingNumber(const std::string& name) { return NameNumber(kDrawingPrefix, name); }

bool OpenKeptPicture(Program& program, const std::string& name) {
  program.kept.changed = false;
  program.kept.name.clear();
  program.kept.pixels.clear();
  if (!Store(program)) return false;
  program.kept.name = name;
  bool again = false;
  if (std::optional<std::vector<std::uint8_t>> kept = ReadKeptCanvas(program, name, again)) {
    PutCanvas(program.surface, *kept);
    // For a file to be written again, kept.pixels stays empty; no canvas equals that, so KeepNow
    // writes it, at the latest when the child leaves the picture.
    if (!again) program.kept.pixels = std::move(*kept);
    return true;
  }
  // The fresh picture counts as already kept, so one that is opened and left uncoloured makes no
  // file.
  program.kept.pixels = CanvasPixels(program.surface, 0);
  return false;
}

// A drawing that could not be kept under a new name yet (the disk was full, say):
// it is tried again like a change.
bool NewDrawingWaits(const Program& program) {
  return program.kept.name.empty() && program.in_arrow_draw && program.drawing_strokes > 0;
}

void MarkChanged(Program& program) {
  // A change that already waits keeps its first time, so steady filling cannot put off the
  // keeping: with fills at 10.0 and 11.5 seconds, the canvas is due at 12.0.
  if (!Store(program) || (program.kept.name.empty() && !NewDrawingWaits(program)) || program.kept.changed) return;
  program.kept.changed = true;
  program.kept.changed_at = ClockSeconds(program.platform);
}

void KeepIfDue(Program& program) {
  WorkStore* store = Store(program);
  if (!store) return;
  const bool wanted = store->KeepNowWanted();
  if (!program.kept.changed) return;
  if (wanted) {
    KeepNow(program);
    return;
  }
  float waited = ClockSeconds(program.platform) - program.kept.changed_at;
  // A change at 86399.5 read again at 0.5 gives -86399, and adding a day's 86400 makes it the true
  // 1 second.
  if (waited < 0) waited += static_cast<float>(kSecondsPerDay);  // midnight passed
  if (waited >= kKeepAfterSeconds) {
    KeepNow(program);
    return;
  }
  // Nothing to do before the moment it is due (two hundredths early, against the
  // rounding of the readings in seconds).
  const int due = static_cast<int>((static_cast<double>(program.kept.changed_at) + kKeepAfterSeconds) * 100.0) - 2;
  // A moment past midnight wraps into the new day: a change at 86399.5 seconds is due at 8640148
  // hundredths, which becomes 148.
  program.platform.ClockWaitUntil(due % kHundredthsPerDay);
}

void KeepNow(Program& program) {
  WorkStore* store = Store(program);
  if (store && NewDrawingWaits(program)) {
    program.kept.changed = false;
    KeepNewDrawing(program);
    return;
  }
  if (!store || program.kept.name.empty()) return;
  program.kept.changed = false;
  // Read from canvas_page rather than page 0, because the canvas lies on another page while a
  // dialog covers it.
  std::vector<std::uint8_t> pixels = CanvasPixels(program.surface, program.canvas_page);
  // A fill that was undone before the wait ended leaves nothing to write.
  if (pixels == program.kept.pixels) return;
  const std::vector<std::uint8_t> bytes =
      EncodeIndexedPng4({kAreaWidth, kAreaHeight, pixels}, FilePalette(), store->Codec());
  // kept.pixels moves on only after a successful save; after a failed one the next KeepNow still
  // sees a difference and tries again.
  if (!bytes.empty() && store->Save(program.kept.name, bytes)) program.kept.pixels = std::move(pixels);
}

void LeaveKeptWork(Program& program) {
  // Must come before the name is cleared, for without it KeepNow has no file to write to.
  KeepNow(program);
  program.kept.name.clear();
  program.kept.pixels.clear();
}

void KeepNewDrawing(Program& program) {
  WorkStore* store = Store(program);
  // A drawing that already has a name is left to KeepNow, so the same drawing does not take a
  // second number.
  if (!store || program.drawing_strokes == 0 || !program.kept.name.empty()) return;
  std::vector<std::uint8_t> pixels = CanvasPixels(program.surface, program.canvas_page);
  const std::vector<std::uint8_t> bytes = EncodeCanvas(*store, pixels);
  if (bytes.empty()) return;
  // On failure the name stays empty, which lets NewDrawingWaits offer the drawing again at the
  // next change or on leaving.
  if (std::optional<std::string> name = KeepUnderNewNumber(*store, kDrawingPrefix, bytes, "drawings")) {
    program.kept.name = std::move(*name);
    program.kept.pixels = std::move(pixels);
  }
}

std::vector<std::string> KeptDrawings(Program& program) {
  WorkStore* store = Store(program);
  if (!store) return {};
  std::vector<std::string> names;
  for (std::string& name : store->Names(std::string(kDrawingPrefix))) {
    if (DrawingNumber(name) > 0) names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return DrawingNumber(a) > DrawingNumber(b); });
  // Cut after sorting, so that the oldest drawings are the ones dropped from the list.
  if (names.size() > static_cast<std::size_t>(kShownDrawings)) names.resize(kShownDrawings);
  return names;
}

std::optional<std::vector<std::uint8_t>> PeekKeptCanvas(Program& program, const std::string& name) {
  WorkStore* store = Store(program);
  if (!store) return std::nullopt;
  std::optional<std::vector<std::uint8_t>> bytes = store->Load(name);
  if (!bytes) return std::nullopt;
  IndexedImage image;
  // Only decoding and size are tested; the outlines and the range of colours are checked when the
  // work is opened.
  if (!DecodeIndexedPng(*bytes, image, store->Codec()).empty() || image.width != kAreaWidth || image.height != kAreaHeight) {
    return std::nullopt;
  }
  return std::move(image.pixels);
}

bool OpenKeptDrawing(Program& program, int index) {
  // The list is read afresh, so the index counts the drawings in the store now; without a store it
  // is empty and each index fails here.
  const std::vector<std::string> names = KeptDrawings(program);
  if (index < 0 || index >= static_cast<int>(names.size())) return false;
  program.kept.changed = false;
  bool again = false;
  std::optional<std::vector<std::uint8_t>> kept = ReadKeptCanvas(program, names[index], again);
  if (!kept) return false;
  PutCanvas(program.surface, *kept);
  program.kept.name = names[index];
  program.kept.pixels.clear();
  if (!again) program.kept.pixels = std::move(*kept);
  return true;
}

}  // namespace chromalo
