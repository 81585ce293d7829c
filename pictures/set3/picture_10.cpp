// Picture 10 of set 3, spring tulips and eggs under a rainbow, and its thumbnail.
#include "pictures/picture_op.h"

namespace chromalo::set3 {

namespace {

constexpr PictureOp kPicture[] = {
    // Grass line, three tulips with stems and leaves.
    Line(At(14, 250), At(498, 250), 7),
    Draw("c7bm42,130m42,100m51,112m60,96m69,112m78,100m78,130m72,140m48,140m42,130"),
    Line(At(57, 140), At(57, 250), 7),
    Line(At(63, 140), At(63, 250), 7),
    Draw("c7bm57,228m30,200m30,193m57,210"),
    Draw("c7bm63,200m88,176m88,169m63,184"),
    Draw("c7bm117,130m117,100m126,112m135,96m144,112m153,100m153,130m147,140m123,140m117,130"),
    Line(At(132, 140), At(132, 250), 7),
    Line(At(138, 140), At(138, 250), 7),
    Draw("c7bm132,228m105,200m105,193m132,210"),
    Draw("c7bm138,200m163,176m163,169m138,184"),
    Draw("c7bm192,130m192,100m201,112m210,96m219,112m228,100m228,130m222,140m198,140m192,130"),
    Line(At(207, 140), At(207, 250), 7),
    Line(At(213, 140), At(213, 250), 7),
    Draw("c7bm207,228m180,200m180,193m207,210"),
    Draw("c7bm213,200m238,176m238,169m213,184"),
    // A rainbow of three bands standing on the grass, the sun.
    Circle(At(385, 250), 110, 7, Arc(6.2f, 3.22f)),
    Circle(At(385, 250), 92, 7, Arc(6.2f, 3.22f)),
    Circle(At(385, 250), 74, 7, Arc(6.2f, 3.22f)),
    Circle(At(270, 60), 28, 7),
    // Three striped eggs in the grass.
    Circle(At(300, 274), 20, 7, Aspect(1.3f)),
    Line(At(284, 274), At(316, 274), 7),
    Line(At(286, 264), At(314, 264), 7),
    Circle(At(360, 274), 20, 7, Aspect(1.3f)),
    Line(At(344, 274), At(376, 274), 7),
    Line(At(346, 264), At(374, 264), 7),
    Circle(At(420, 274), 20, 7, Aspect(1.3f)),
    Line(At(404, 274), At(436, 274), 7),
    Line(At(406, 264), At(434, 264), 7),
};

constexpr int kX = 392, kY = 128;  // cell 10
// Red and yellow tulips with a striped egg.
constexpr PictureOp kThumbnail[] = {
    Draw("c12bm402,160m402,148m407,154m412,146m417,154m422,148m422,160m402,160"),
    Line(At(kX + 20, kY + 32), At(kX + 20, kY + 66), 2),
    Draw("c14bm436,164m436,152m441,158m446,150m451,158m456,152m456,164m436,164"),
    Line(At(kX + 54, kY + 36), At(kX + 54, kY + 66), 2),
    Circle(At(kX + 40, kY + 60), 7, 13, Aspect(1.3f)),
    Line(At(kX + 2, kY + 68), At(kX + 78, kY + 68), 2),
};

}  // namespace

std::span<const PictureOp> Picture10() { return kPicture; }
std::span<const PictureOp> Thumbnail10() { return kThumbnail; }

}  // namespace chromalo::set3
