// Picture 11 of set 3, under the sea, and its thumbnail.
#include "pictures/picture_op.h"

namespace chromalo::set3 {

namespace {

constexpr PictureOp kPicture[] = {
    // Sandy sea floor, three fish with striped bodies, bubbles.
    Draw("c7bm14,255m100,248m200,258m300,250m400,258m498,252"),
    Circle(At(150, 110), 45, 7, Aspect(0.55f)),
    Draw("c7bm196,110m226,85m226,135m196,110"),
    Circle(At(128, 105), 6, 7),
    Line(At(161, 86), At(161, 134), 7),
    Circle(At(330, 70), 35, 7, Aspect(0.55f)),
    Draw("c7bm294,70m264,51m264,89m294,70"),
    Circle(At(347, 65), 6, 7),
    Line(At(322, 51), At(322, 89), 7),
    Circle(At(370, 175), 40, 7, Aspect(0.55f)),
    Draw("c7bm411,175m441,153m441,197m411,175"),
    Circle(At(350, 170), 6, 7),
    Line(At(380, 153), At(380, 197), 7),
    Circle(At(92, 78), 7, 7),
    Circle(At(80, 52), 9, 7),
    // Two waving weeds, a starfish and a treasure chest on the sand.
    Draw("c7bm240,256m230,222m245,190m232,150m246,150m259,190m244,222m253,255"),
    Draw("c7bm455,256m445,222m460,186m448,140m462,140m475,186m460,222m468,255"),
    Draw("c7bm120,252m111,265m91,267m106,277m102,292m120,285m138,292m134,277m149,267m129,265m120,252"),
    Box(At(320, 264), At(390, 292), 7),
    Line(At(320, 274), At(390, 274), 7),
    Box(At(349, 278), At(361, 288), 7),
};

constexpr int kX = 40, kY = 208;  // cell 11
// An orange fish and a green weed in the blue sea.
constexpr PictureOp kThumbnail[] = {
    Circle(At(kX + 34, kY + 26), 20, 12, Aspect(0.55f)),
    Draw("c12bm95,234m108,226m108,242m95,234"),
    Circle(At(kX + 24, kY + 24), 2, 15),
    Draw("c2bm100,274m96,260m102,250m98,244"),
    Line(At(kX + 2, kY + 68), At(kX + 78, kY + 68), 14),
    Circle(At(kX + 12, kY + 10), 3, 11),
};

}  // namespace

std::span<const PictureOp> Picture11() { return kPicture; }
std::span<const PictureOp> Thumbnail11() { return kThumbnail; }

}  // namespace chromalo::set3
