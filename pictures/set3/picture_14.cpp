// Picture 14 of set 3, the tractor in the field, and its thumbnail.
#include "pictures/picture_op.h"

namespace chromalo::set3 {

namespace {

constexpr PictureOp kPicture[] = {
    // Field with furrows, the sun.
    Line(At(14, 262), At(498, 262), 7),
    Line(At(100, 262), At(70, 298), 7),
    Line(At(250, 262), At(250, 298), 7),
    Line(At(400, 262), At(430, 298), 7),
    Circle(At(455, 58), 28, 7),
    // The tractor: cab with its roof and window, engine with a grille and exhaust, smoke.
    Box(At(120, 75), At(250, 85), 7),
    Box(At(130, 85), At(240, 175), 7),
    Box(At(150, 100), At(222, 150), 7),
    Box(At(240, 130), At(420, 195), 7),
    Line(At(398, 130), At(398, 195), 7),
    Line(At(409, 130), At(409, 195), 7),
    Box(At(300, 95), At(312, 130), 7),
    Circle(At(318, 74), 10, 7),
    Circle(At(336, 50), 13, 7),
    // Big back wheel and small front wheel, each with its hub.
    Circle(At(180, 220), 55, 7),
    Circle(At(180, 220), 20, 7),
    Circle(At(380, 237), 32, 7),
    Circle(At(380, 237), 12, 7),
    // A round hay bale.
    Circle(At(62, 235), 35, 7),
    Circle(At(62, 235), 20, 7),
    Circle(At(62, 235), 8, 7),
};

constexpr int kX = 304, kY = 208;  // cell 14
// A red tractor with a big black wheel.
constexpr PictureOp kThumbnail[] = {
    Box(At(kX + 12, kY + 14), At(kX + 36, kY + 40), 12),
    Box(At(kX + 17, kY + 19), At(kX + 31, kY + 30), 11),
    Box(At(kX + 36, kY + 28), At(kX + 70, kY + 44), 12),
    Circle(At(kX + 24, kY + 52), 14, 8),
    Circle(At(kX + 60, kY + 56), 9, 8),
    Line(At(kX + 2, kY + 67), At(kX + 78, kY + 67), 6),
};

}  // namespace

std::span<const PictureOp> Picture14() { return kPicture; }
std::span<const PictureOp> Thumbnail14() { return kThumbnail; }

}  // namespace chromalo::set3
