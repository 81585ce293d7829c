// The child's work kept from one run to the next, when the platform has a store:
// the colouring of every picture, and the Arrow Draw drawings that the chooser's page
// of drawings shows. A canvas is kept a few seconds after it changes, when the child
// leaves it, and when the program is ended in any way; a kept file that cannot be
// used is set aside and the picture starts afresh.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace chromalo {

struct Program;
class DrawSurface;
class WorkStore;

// Seconds a change waits before it is kept, so that a drag of fills is kept once.
inline constexpr float kKeepAfterSeconds = 2.0f;
// Drawings the chooser's page of drawings shows, the newest first.
inline constexpr int kShownDrawings = 15;
// Drawings and pictures of one's own are numbered from 1 to this; past it no more
// are kept.
inline constexpr int kLastNumber = 9999;

// The name picture `picture` of a folder of pictures is kept under: "set1-04.png".
std::string PictureWorkName(std::string_view folder, int picture);

// The picture just drawn afresh on the canvas becomes the kept one: its colouring
// comes back when it was kept. True when it came back.
bool OpenKeptPicture(Program& program, const std::string& name);
// The canvas has changed: it is kept once kKeepAfterSeconds have passed.
void MarkChanged(Program& program);
// Keeps the canvas if a change has waited long enough (reads the clock only then),
// or at once when the store asks for it.
void KeepIfDue(Program& program);
// Keeps the canvas now, if it differs from what was last kept.
void KeepNow(Program& program);
// Keeps the canvas and lets it go: nothing is kept until the next picture opens.
void LeaveKeptWork(Program& program);

// An Arrow Draw drawing with at least one stroke becomes kept under a new name, one
// no kept drawing has; none when every number is taken (said to the parent).
void KeepNewDrawing(Program& program);
// The kept drawings, newest first, at most kShownDrawings.
std::vector<std::string> KeptDrawings(Program& program);
// A kept canvas's pixels as they are in its file, for a thumbnail: nothing when it
// cannot be read or is not the canvas's size (it is set aside only when opened).
std::optional<std::vector<std::uint8_t>> PeekKeptCanvas(Program& program, const std::string& name);
// Opens kept drawing `index` (0 newest) on the Arrow Draw canvas; false when there
// is none such or it cannot be used.
bool OpenKeptDrawing(Program& program, int index);
// The canvas's pixels on a surface page, row by row, as kept files hold them; and
// put back on page 0.
std::vector<std::uint8_t> CanvasPixels(const DrawSurface& surface, int page_number);
void PutCanvas(DrawSurface& surface, const std::vector<std::uint8_t>& pixels);
// A canvas's pixels as the PNG file kept; empty when it cannot be made.
std::vector<std::uint8_t> EncodeCanvas(WorkStore& store, const std::vector<std::uint8_t>& pixels);
// Numbered names, "drawing-0007.png": the name, and the number in a name (0 for a
// name of another kind or a number out of 1..kLastNumber).
std::string NumberedName(std::string_view prefix, int number);
int NameNumber(std::string_view prefix, const std::string& name);
// Keeps the bytes under the prefix's next free number, never over another's; the
// name, or nothing when they could not be kept (past the last number the parent is
// told that no more `what` can be kept).
std::optional<std::string> KeepUnderNewNumber(WorkStore& store, std::string_view prefix,
                                              std::span<const std::uint8_t> bytes, std::string_view what);
// The number in a drawing's name (its history key's offset), 1..kLastNumber;
// 0 for any other name.
int DrawingNumber(const std::string& name);

}  // namespace chromalo
