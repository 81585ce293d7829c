/*
 * Turns a 1-based picture or cell number into a constant list of drawing operations. Each table
 * holds function pointers in number order, and the public lookups hand their table and number to
 * Pick, which checks the range and calls the chosen function. The Draw functions pass the list
 * they get straight to RunPicture, so an out-of-range number reaches it as an empty list. Nothing
 * here keeps state between calls.
 */
#include "pictures/picture_sets.h"

#include <array>

#include "pictures/set1/set1.h"
#include "pictures/set2/set2.h"
#include "pictures/set3/set3.h"

namespace chromalo {

namespace {

using Source = std::span<const PictureOp> (*)();

// Position decides the number: entry 0 is picture 1, so inserting or reordering entries renumbers
// the pictures after them.
constexpr std::array<Source, 14> kSet1Pictures = {
    set1::Picture01, set1::Picture02, set1::Picture03, set1::Picture04, set1::Picture05,
    set1::Picture06, set1::Picture07, set1::Picture08, set1::Picture09, set1::Picture10,
    set1::Picture11, set1::Picture12, set1::Picture13, set1::Picture14};
// One entry longer than kSet1Pictures: cell 15 has a thumbnail here, while Set1Picture(15) gives
// an empty list.
constexpr std::array<Source, 15> kPage1Thumbnails = {
    set1::Thumbnail01, set1::Thumbnail02, set1::Thumbnail03, set1::Thumbnail04,
    set1::Thumbnail05, set1::Thumbnail06, set1::Thumbnail07, set1::Thumbnail08,
    set1::Thumbnail09, set1::Thumbnail10, set1::Thumbnail11, set1::Thumbnail12,
    set1::Thumbnail13, set1::Thumbnail14, set1::ArrowDrawThumbnail};
constexpr std::array<Source, 15> kSet2Pictures = {
    set2::Picture01, set2::Picture02, set2::Picture03, set2::Picture04, set2::Picture05,
    set2::Picture06, set2::Picture07, set2::Picture08, set2::Picture09, set2::Picture10,
    set2::Picture11, set2::Picture12, set2::Picture13, set2::Picture14, set2::Picture15};
constexpr std::array<Source, 15> kPage2Thumbnails = {
    set2::Thumbnail01, set2::Thumbnail02, set2::Thumbnail03, set2::Thumbnail04,
    set2::Thumbnail05, set2::Thumbnail06, set2::Thumbnail07, set2::Thumbnail08,
    set2::Thumbnail09, set2::Thumbnail10, set2::Thumbnail11, set2::Thumbnail12,
    set2::Thumbnail13, set2::Thumbnail14, set2::Thumbnail15};

constexpr std::array<Source, 15> kSet3Pictures = {
    set3::Picture01, set3::Picture02, set3::Picture03, set3::Picture04, set3::Picture05,
    set3::Picture06, set3::Picture07, set3::Picture08, set3::Picture09, set3::Picture10,
    set3::Picture11, set3::Picture12, set3::Picture13, set3::Picture14, set3::Picture15};
constexpr std::array<Source, 15> kSet3Thumbnails = {
    set3::Thumbnail01, set3::Thumbnail02, set3::Thumbnail03, set3::Thumbnail04,
    set3::Thumbnail05, set3::Thumbnail06, set3::Thumbnail07, set3::Thumbnail08,
    set3::Thumbnail09, set3::Thumbnail10, set3::Thumbnail11, set3::Thumbnail12,
    set3::Thumbnail13, set3::Thumbnail14, set3::Thumbnail15};

// N is deduced from the table, so the upper limit follows each table's own length and the 14-entry
// and 15-entry tables share this code.
template <std::size_t N>
std::span<const PictureOp> Pick(const std::array<Source, N>& table, int n) {
  // Rejects zero, negative and too large numbers before indexing; with N = 14, 0 and 15 both give
  // an empty span. The cast keeps the comparison signed.
  if (n < 1 || n > static_cast<int>(N)) return {};
  // Numbers start at 1 and the array at 0, so n = 14 calls entry 13.
  return table[n - 1]();
}

}  // namespace

std::span<const PictureOp> Set1Picture(int n) { return Pick(kSet1Pictures, n); }
std::span<const PictureOp> Set2Picture(int n) { return Pick(kSet2Pictures, n); }
std::span<const PictureOp> Set3Picture(int n) { return Pick(kSet3Pictures, n); }
std::span<const PictureOp> Page1Thumbnail(int cell) { return Pick(kPage1Thumbnails, cell); }
std::span<const PictureOp> Page2Thumbnail(int cell) { return Pick(kPage2Thumbnails, cell); }
std::span<const PictureOp> Set3Thumbnail(int cell) { return Pick(kSet3Thumbnails, cell); }

void DrawSet1Picture(DrawSurface& surface, int n) { RunPicture(surface, Set1Picture(n)); }
void DrawSet2Picture(DrawSurface& surface, int n) { RunPicture(surface, Set2Picture(n)); }
void DrawSet3Picture(DrawSurface& surface, int n) { RunPicture(surface, Set3Picture(n)); }

}  // namespace chromalo
