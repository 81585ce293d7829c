// Picture 1 of set 3, the cat with a ball of wool, and its thumbnail.
#include "pictures/picture_op.h"

namespace chromalo::set3 {

namespace {

constexpr PictureOp kPicture[] = {
    // Floor, running behind the cat.
    Line(At(14, 250), At(168, 250), 7),
    Line(At(232, 250), At(498, 250), 7),
    // Body and its two front legs.
    Circle(At(200, 200), 60, 7, Aspect(1)),
    Circle(At(200, 204), 14, 7, Arc(0, 3.1415927f, 1)),
    Line(At(186, 204), At(186, 260), 7),
    Line(At(214, 204), At(214, 260), 7),
    Line(At(200, 189), At(200, 260), 7),
    // Head with two pointed ears, big eyes, nose, mouth and whiskers.
    Circle(At(200, 102), 48, 7),
    Draw("c7bm164,81m158,36m189,71"),
    Draw("c7bm236,81m242,36m211,71"),
    Circle(At(181, 96), 10, 7),
    Circle(At(219, 96), 10, 7),
    Draw("c7bm190,108r20g10h10"),
    Draw("c7bm200,118d6g7bm200,124f7"),
    Line(At(178, 114), At(132, 106), 7),
    Line(At(178, 119), At(132, 125), 7),
    Line(At(222, 114), At(268, 106), 7),
    Line(At(222, 119), At(268, 125), 7),
    // Tail curling up beside the body.
    Draw("c7bm238,245m292,248m308,234m312,196m300,180m288,186m296,202m294,228m284,236m249,232"),
    // Ball of wool on the floor, its loose thread.
    Circle(At(390, 272), 28, 7),
    Circle(At(390, 272), 16, 7, Arc(0.3f, 2.8f)),
    Circle(At(390, 278), 8, 7, Arc(3.5f, 6.0f)),
    Line(At(362, 276), At(300, 292), 7),
    // Window with four panes.
    Box(At(350, 60), At(460, 160), 7),
    Line(At(405, 60), At(405, 160), 7),
    Line(At(350, 110), At(460, 110), 7),
};

constexpr int kX = 40, kY = 48;  // cell 1
// A grey cat's head and body with pointed ears, a red ball of wool.
constexpr PictureOp kThumbnail[] = {
    Circle(At(kX + 34, kY + 52), 16, 8, Aspect(1)),
    Circle(At(kX + 34, kY + 25), 14, 8),
    Draw("c8bm60,60m58,49m67,55bm80,60m82,49m73,55"),
    Circle(At(kX + 29, kY + 24), 3, 10),
    Circle(At(kX + 39, kY + 24), 3, 10),
    Circle(At(kX + 62, kY + 62), 8, 12),
};

}  // namespace

std::span<const PictureOp> Picture01() { return kPicture; }
std::span<const PictureOp> Thumbnail01() { return kThumbnail; }

}  // namespace chromalo::set3
