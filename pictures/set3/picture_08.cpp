// Picture 8 of set 3, the snowman in the snow, and its thumbnail.
#include "pictures/picture_op.h"

namespace chromalo::set3 {

namespace {

constexpr PictureOp kPicture[] = {
    // Snowy ground on both sides of the snowman, a fir tree.
    Line(At(14, 240), At(175, 240), 7),
    Line(At(305, 240), At(498, 240), 7),
    Draw("c7bm80,100m115,160m97,160m125,210m35,210m63,160m45,160m80,100"),
    Box(At(72, 210), At(88, 240), 7),
    // Body and head, hat with a band, coal eyes, carrot nose, smile, buttons.
    Circle(At(240, 225), 70, 7),
    Circle(At(240, 135), 45, 7),
    Box(At(195, 94), At(285, 100), 7),
    Box(At(212, 52), At(268, 94), 7),
    Line(At(212, 84), At(268, 84), 7),
    Circle(At(224, 124), 6, 7),
    Circle(At(256, 124), 6, 7),
    Draw("c7bm240,134m276,141m240,145m240,134"),
    Circle(At(240, 140), 22, 7, Arc(3.8f, 5.6f)),
    Circle(At(240, 198), 7, 7),
    Circle(At(240, 222), 7, 7),
    Circle(At(240, 246), 7, 7),
    // Stick arms with twigs.
    Line(At(177, 205), At(120, 165), 7),
    Line(At(132, 173), At(126, 155), 7),
    Line(At(303, 205), At(360, 165), 7),
    Line(At(348, 173), At(354, 155), 7),
    // Falling snowflakes.
    Circle(At(140, 60), 7, 7),
    Circle(At(330, 48), 7, 7),
    Circle(At(420, 110), 7, 7),
    Circle(At(470, 60), 7, 7),
    Circle(At(390, 190), 7, 7),
    Circle(At(120, 120), 7, 7),
};

constexpr int kX = 216, kY = 128;  // cell 8
// A white snowman with a black hat.
constexpr PictureOp kThumbnail[] = {
    Circle(At(kX + 40, kY + 52), 16, 15),
    Circle(At(kX + 40, kY + 30), 11, 15),
    Box(At(kX + 29, kY + 20), At(kX + 51, kY + 21), 8),
    Box(At(kX + 33, kY + 8), At(kX + 47, kY + 20), 8),
    Line(At(kX + 41, kY + 31), At(kX + 49, kY + 33), 12),
    Line(At(kX + 4, kY + 62), At(kX + 76, kY + 62), 15),
};

}  // namespace

std::span<const PictureOp> Picture08() { return kPicture; }
std::span<const PictureOp> Thumbnail08() { return kThumbnail; }

}  // namespace chromalo::set3
