// The pictures of set 3, one file each (picture_NN.cpp), with their chooser
// thumbnails of the fourth chooser page.
#pragma once

#include <span>

#include "pictures/picture_op.h"

namespace chromalo::set3 {

// Gives each picture of the set a pair of functions, one for the full drawing and one for its
// small chooser version, both returning a read-only span of drawing operations. A span owns
// nothing: pictures 13 to 15 return views of constexpr arrays with static storage, so their spans
// stay valid while the program runs. Thumbnail coordinates already include the cell's origin, such
// as 216, 208 for picture 13.
std::span<const PictureOp> Picture01();
std::span<const PictureOp> Thumbnail01();
std::span<const PictureOp> Picture02();
std::span<const PictureOp> Thumbnail02();
std::span<const PictureOp> Picture03();
std::span<const PictureOp> Thumbnail03();
std::span<const PictureOp> Picture04();
std::span<const PictureOp> Thumbnail04();
std::span<const PictureOp> Picture05();
std::span<const PictureOp> Thumbnail05();
std::span<const PictureOp> Picture06();
std::span<const PictureOp> Thumbnail06();
std::span<const PictureOp> Picture07();
std::span<const PictureOp> Thumbnail07();
std::span<const PictureOp> Picture08();
std::span<const PictureOp> Thumbnail08();
std::span<const PictureOp> Picture09();
std::span<const PictureOp> Thumbnail09();
std::span<const PictureOp> Picture10();
std::span<const PictureOp> Thumbnail10();
std::span<const PictureOp> Picture11();
std::span<const PictureOp> Thumbnail11();
std::span<const PictureOp> Picture12();
std::span<const PictureOp> Thumbnail12();
std::span<const PictureOp> Picture13();
std::span<const PictureOp> Thumbnail13();
std::span<const PictureOp> Picture14();
std::span<const PictureOp> Thumbnail14();
std::span<const PictureOp> Picture15();
std::span<const PictureOp> Thumbnail15();

}  // namespace chromalo::set3
