// Picture 3 of set 3, the pig in the field, and its thumbnail.
#include "pictures/picture_op.h"

namespace chromalo::set3 {

namespace {

constexpr PictureOp kPicture[] = {
    // Grass line meeting the pig's body on both sides.
    Line(At(14, 240), At(174, 240), 7),
    Line(At(326, 240), At(498, 240), 7),
    // Body below the big head: ears, eyes, snout with two nostrils.
    Circle(At(250, 250), 80, 7, Aspect(0.55f)),
    Circle(At(250, 140), 80, 7),
    Draw("c7bm190,103m172,55m228,86"),
    Draw("c7bm310,103m328,55m272,86"),
    Circle(At(215, 118), 9, 7),
    Circle(At(285, 118), 9, 7),
    Circle(At(250, 162), 30, 7),
    Circle(At(239, 162), 6, 7),
    Circle(At(261, 162), 6, 7),
    // Fence of three posts and two rails, a mud puddle, the sun.
    Box(At(30, 175), At(46, 240), 7),
    Box(At(80, 175), At(96, 240), 7),
    Box(At(130, 175), At(146, 240), 7),
    Line(At(46, 192), At(80, 192), 7),
    Line(At(96, 192), At(130, 192), 7),
    Line(At(46, 218), At(80, 218), 7),
    Line(At(96, 218), At(130, 218), 7),
    Circle(At(420, 272), 55, 7, Aspect(0.3f)),
    Circle(At(430, 70), 30, 7),
};

constexpr int kX = 216, kY = 48;  // cell 3
// A pink pig's face with its snout, and its body below.
constexpr PictureOp kThumbnail[] = {
    Circle(At(kX + 40, kY + 58), 22, 13, Aspect(0.55f)),
    Circle(At(kX + 40, kY + 30), 22, 13),
    Draw("c13bm244,66m240,50m252,63bm268,66m272,50m260,63"),
    Circle(At(kX + 40, kY + 35), 8, 12),
    Circle(At(kX + 31, kY + 25), 2, 15),
    Circle(At(kX + 49, kY + 25), 2, 15),
};

}  // namespace

std::span<const PictureOp> Picture03() { return kPicture; }
std::span<const PictureOp> Thumbnail03() { return kThumbnail; }

}  // namespace chromalo::set3
