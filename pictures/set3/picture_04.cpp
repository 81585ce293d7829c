// Picture 4 of set 3, the bird on a branch, and its thumbnail.
#include "pictures/picture_op.h"

namespace chromalo::set3 {

namespace {

constexpr PictureOp kPicture[] = {
    // The bird: one outline from the tail round the head, its beak, eye and wing.
    Draw("c7bm150,150m215,140m250,120m280,95m295,75m320,68m345,75m355,90m350,110m340,125"
         "m330,150m320,185m290,210m250,218m215,205m150,175m150,150"),
    Draw("c7bm355,90m388,99m350,110"),
    Circle(At(330, 86), 7, 7),
    Draw("c7bm212,165m258,145m298,162m288,188m246,195m212,165"),
    // Legs holding the branch; the branch with a leaf hanging from it.
    Line(At(262, 217), At(262, 240), 7),
    Line(At(290, 209), At(290, 240), 7),
    Line(At(14, 240), At(420, 240), 7),
    Line(At(14, 256), At(408, 256), 7),
    Line(At(420, 240), At(408, 256), 7),
    Line(At(340, 256), At(340, 263), 7),
    Circle(At(340, 274), 26, 7, Aspect(0.42f)),
    Line(At(160, 256), At(160, 263), 7),
    Circle(At(160, 274), 26, 7, Aspect(0.42f)),
    Line(At(60, 256), At(60, 263), 7),
    Circle(At(60, 274), 26, 7, Aspect(0.42f)),
    Line(At(250, 256), At(250, 263), 7),
    Circle(At(250, 274), 26, 7, Aspect(0.42f)),
    // The sun and a cloud.
    Circle(At(75, 70), 32, 7),
    Draw("c7bm380,60e10r20e8r20f8r16f10g10l72h10"),
};

constexpr int kX = 304, kY = 48;  // cell 4
// A red and brown bird on a branch.
constexpr PictureOp kThumbnail[] = {
    Draw("c12bm316,76m330,74m340,62m354,60m360,70m354,80m346,96m330,100m314,86m316,76"),
    Draw("c14bm360,70r7l7d4"),
    Line(At(kX + 4, kY + 60), At(kX + 76, kY + 60), 6),
    Circle(At(kX + 50, kY + 20), 2, 15),
};

}  // namespace

std::span<const PictureOp> Picture04() { return kPicture; }
std::span<const PictureOp> Thumbnail04() { return kThumbnail; }

}  // namespace chromalo::set3
