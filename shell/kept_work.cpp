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
constexpr int kAreaWidth = kArea.x2 - kArea.x1 + 1;
constexpr int kAreaHeight = kArea.y2 - kArea.y1 + 1;
constexpr std::string_view kDrawingPrefix = "drawing-";
constexpr std::string_view kPngSuffix = ".png";
constexpr int kOutline = 7, kDarkStroke = 8;

WorkStore* Store(Program& program) { return program.platform.Work(); }

// The canvas rows of a page.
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

// True when canvas pixel `i` lies inside the frame, where drawings and pictures
// are; the frame's own lines lie outside.
bool InsideFrame(int i) {
  const HitRegion& inside = layout::kArrowDrawPenLimits;
  const int x = kArea.x1 + i % kAreaWidth, y = kArea.y1 + i / kAreaWidth;
  return inside.Contains(x, y);
}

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
    if (image.pixels[i] > 15) {
      store->SetAside(name, "it has colours the screen does not have");
      return std::nullopt;
    }
  }
  uncompressed = image.uncompressed;
  return std::move(image.pixels);
}

void PutCanvas(DrawSurface& surface, const std::vector<std::uint8_t>& pixels) {
  Page& page = surface.mutable_page(0);
  for (int y = 0; y < kAreaHeight; ++y) {
    std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(y) * kAreaWidth, kAreaWidth,
                page.begin() + DrawSurface::Index(kArea.x1, kArea.y1 + y));
  }
}

// A drawing's name has its number: "drawing-0007.png".
std::string DrawingName(int number) {
  char name[32];
  std::snprintf(name, sizeof name, "drawing-%04d.png", number);
  return name;
}

// One reduced pixel of a drawing: a stroke anywhere in its block wins, so that no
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

// Draws a kept drawing reduced into thumbnail cell `cell` (1..15).
void DrawReduced(DrawSurface& surface, const std::vector<std::uint8_t>& pixels, int cell) {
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

}  // namespace

std::string PictureWorkName(int page, int picture) {
  char name[32];
  std::snprintf(name, sizeof name, "set%d-%02d.png", page, picture);
  return name;
}

int DrawingNumber(const std::string& name) {
  if (!name.starts_with(kDrawingPrefix) || !name.ends_with(kPngSuffix)) return 0;
  const char* first = name.data() + kDrawingPrefix.size();
  const char* last = name.data() + name.size() - kPngSuffix.size();
  int number = 0;
  const auto [end, error] = std::from_chars(first, last, number);
  return error == std::errc() && end == last && number > 0 && number <= kLastDrawingNumber ? number : 0;
}

bool OpenKeptPicture(Program& program, const std::string& name) {
  program.work_changed = false;
  program.work_name.clear();
  program.work_kept.clear();
  if (!Store(program)) return false;
  program.work_name = name;
  bool again = false;
  if (std::optional<std::vector<std::uint8_t>> kept = ReadKeptCanvas(program, name, again)) {
    PutCanvas(program.surface, *kept);
    if (!again) program.work_kept = std::move(*kept);
    return true;
  }
  program.work_kept = CanvasPixels(program.surface, 0);
  return false;
}

// A drawing that could not be kept under a new name yet (the disk was full, say):
// it is tried again like a change.
bool NewDrawingWaits(const Program& program) {
  return program.work_name.empty() && program.arrow_draw_flag && program.drawing_strokes > 0;
}

void MarkChanged(Program& program) {
  if (!Store(program) || (program.work_name.empty() && !NewDrawingWaits(program)) || program.work_changed) return;
  program.work_changed = true;
  program.work_changed_at = ClockSeconds(program.platform);
}

void KeepIfDue(Program& program) {
  WorkStore* store = Store(program);
  if (!store) return;
  const bool wanted = store->KeepNowWanted();
  if (!program.work_changed) return;
  if (wanted) {
    KeepNow(program);
    return;
  }
  float waited = ClockSeconds(program.platform) - program.work_changed_at;
  if (waited < 0) waited += static_cast<float>(kSecondsPerDay);  // midnight passed
  if (waited >= kKeepAfterSeconds) {
    KeepNow(program);
    return;
  }
  // Nothing to do before the moment it is due (two hundredths early, against the
  // rounding of the readings in seconds).
  const int due = static_cast<int>((static_cast<double>(program.work_changed_at) + kKeepAfterSeconds) * 100.0) - 2;
  program.platform.ClockWaitUntil(due % kHundredthsPerDay);
}

void KeepNow(Program& program) {
  WorkStore* store = Store(program);
  if (store && NewDrawingWaits(program)) {
    program.work_changed = false;
    KeepNewDrawing(program);
    return;
  }
  if (!store || program.work_name.empty()) return;
  program.work_changed = false;
  std::vector<std::uint8_t> pixels = CanvasPixels(program.surface, program.canvas_page);
  if (pixels == program.work_kept) return;
  const std::vector<std::uint8_t> bytes =
      EncodeIndexedPng4({kAreaWidth, kAreaHeight, pixels}, FilePalette(), store->Codec());
  if (!bytes.empty() && store->Save(program.work_name, bytes)) program.work_kept = std::move(pixels);
}

void LeaveKeptWork(Program& program) {
  KeepNow(program);
  program.work_name.clear();
  program.work_kept.clear();
}

void KeepNewDrawing(Program& program) {
  WorkStore* store = Store(program);
  if (!store || program.drawing_strokes == 0 || !program.work_name.empty()) return;
  std::vector<std::uint8_t> pixels = CanvasPixels(program.surface, program.canvas_page);
  const std::vector<std::uint8_t> bytes =
      EncodeIndexedPng4({kAreaWidth, kAreaHeight, pixels}, FilePalette(), store->Codec());
  if (bytes.empty()) return;
  // The number after the newest; a name another program took meanwhile is passed by.
  int last = 0;
  for (const std::string& name : store->Names(std::string(kDrawingPrefix))) last = std::max(last, DrawingNumber(name));
  for (int number = last + 1; number <= kLastDrawingNumber; ++number) {
    const std::string name = DrawingName(number);
    const WorkStore::New kept = store->SaveNew(name, bytes);
    if (kept == WorkStore::New::kTaken) continue;
    if (kept == WorkStore::New::kKept) {
      program.work_name = name;
      program.work_kept = std::move(pixels);
    }
    return;
  }
  store->Report("numbers", "cannot keep more drawings: " + DrawingName(kLastDrawingNumber) +
                               " is the last name there is; delete some to keep new ones");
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
  if (names.size() > static_cast<std::size_t>(kShownDrawings)) names.resize(kShownDrawings);
  return names;
}

bool DrawKeptDrawingsPage(Program& program) {
  const std::vector<std::string> names = KeptDrawings(program);
  if (names.empty()) return false;
  DrawSurface& s = program.surface;
  DrawChooserGrid(s);
  WriteAt(s, layout::kPageLabel, 11, "Page 3");
  WorkStore* store = Store(program);
  for (std::size_t i = 0; i < names.size(); ++i) {
    std::optional<std::vector<std::uint8_t>> bytes = store->Load(names[i]);
    if (!bytes) continue;
    IndexedImage image;
    if (!DecodeIndexedPng(*bytes, image, store->Codec()).empty() || image.width != kAreaWidth || image.height != kAreaHeight) {
      continue;  // set aside when it is opened
    }
    DrawReduced(s, image.pixels, static_cast<int>(i) + 1);
  }
  return true;
}

bool OpenKeptDrawing(Program& program, int index) {
  const std::vector<std::string> names = KeptDrawings(program);
  if (index < 0 || index >= static_cast<int>(names.size())) return false;
  program.work_changed = false;
  bool again = false;
  std::optional<std::vector<std::uint8_t>> kept = ReadKeptCanvas(program, names[index], again);
  if (!kept) return false;
  PutCanvas(program.surface, *kept);
  program.work_name = names[index];
  program.work_kept.clear();
  if (!again) program.work_kept = std::move(*kept);
  return true;
}

}  // namespace chromalo
