// The picture sets and the chooser thumbnails, each a constant list of PictureOps.
// Picture n of set 1 is 1..14, of sets 2 and 3 1..15; any other number is an empty
// list. Set 3 is an addition to the first two, on a chooser page of its own.
#pragma once

#include <span>

#include "pictures/picture_op.h"

namespace chromalo {

std::span<const PictureOp> Set1Picture(int n);
std::span<const PictureOp> Set2Picture(int n);
std::span<const PictureOp> Set3Picture(int n);
// Thumbnails of chooser pages 1 and 2, cells 1..15 (cell 15 of page 1 is Arrow Draw).
std::span<const PictureOp> Page1Thumbnail(int cell);
std::span<const PictureOp> Page2Thumbnail(int cell);
std::span<const PictureOp> Set3Thumbnail(int cell);

// Draw picture n; any other number draws nothing.
void DrawSet1Picture(DrawSurface& surface, int n);
void DrawSet2Picture(DrawSurface& surface, int n);
void DrawSet3Picture(DrawSurface& surface, int n);

}  // namespace chromalo
