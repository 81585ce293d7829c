// Picture 2 of set 2, the computer, and its thumbnail.
#include "pictures/picture_op.h"

namespace chromalo::set2 {

namespace {

constexpr PictureOp kPicture[] = {
    Box(At(150, 50), At(350, 161), 7),   // monitor case
    Box(At(170, 70), At(330, 141), 7),   // screen
    Box(At(160, 161), At(340, 176), 7),  // monitor base
    Box(At(210, 176), At(290, 191), 7),  // stand
    Box(At(181, 191), At(319, 196), 7),  // stand foot
    Box(At(100, 196), At(400, 256), 7),  // system unit
    Point(At(100, 220), 7),
    Draw("r200d4l200d4r200d4l200d4r200d4l200d4r200d4l200d4r200u4"),  // vents
    Box(At(105, 201), At(122, 213), 7),
    Box(At(128, 201), At(197, 213), 7),
    Box(At(300, 201), At(386, 218), 7),  // drive bays
    Box(At(300, 218), At(386, 233), 7),
    Box(At(300, 233), At(386, 249), 7),
    Box(At(308, 208), At(378, 211), 7),  // drive slot
    Box(At(147, 203), At(152, 210), 7),  // buttons
    Box(At(154, 203), At(159, 210), 7),
    Box(At(161, 203), At(166, 210), 7),
    Box(At(170, 203), At(180, 210), 7),
    Box(At(182, 203), At(193, 210), 7),
    Circle(At(139, 207), 4, 7),  // knob
    Point(At(323, 208), 7),
    Draw("c7u4r30d4bd4d3l30u3"),
    Circle(At(311, 204), 2, 7),
    Circle(At(178, 162), 8, 7, ArcFrom(3.1f)),  // monitor feet
    Circle(At(200, 162), 8, 7, ArcFrom(3.1f)),
    Box(At(317, 165), At(332, 171), 7),
};

// Monitor with its screen on a stand, system unit with a drive bay, vents in grey.
constexpr PictureOp kThumbnail[] = {
    Point(At(136, 94), 7),
    Draw("r64d18l64u18br22u4r20d4bu4br12u34l44d34r44bl5bu5u24l34d24r34bd13bl7r16d4l16u4"),
    Draw("c8bl36r30bd3l30bd3r30bd3l30"),
};

}  // namespace

std::span<const PictureOp> Picture02() { return kPicture; }
std::span<const PictureOp> Thumbnail02() { return kThumbnail; }

}  // namespace chromalo::set2
