// Picture 15 of set 3, the night sky with the moon and stars, and its thumbnail.
#include "pictures/picture_op.h"

namespace chromalo::set3 {

namespace {

constexpr PictureOp kPicture[] = {
    // The moon with three craters, six stars, a cloud.
    Circle(At(80, 78), 42, 7),
    Circle(At(66, 70), 10, 7),
    Circle(At(96, 92), 8, 7),
    Circle(At(92, 62), 6, 7),
    Draw("c7bm200,42m193,53m177,55m189,63m186,74m200,69m214,74m211,63m223,55m207,53m200,42"),
    Draw("c7bm300,32m295,40m283,41m291,47m289,56m300,52m311,56m309,47m317,41m305,40m300,32"),
    Draw("c7bm440,44m434,54m419,55m430,62m427,73m440,68m453,73m450,62m461,55m446,54m440,44"),
    Draw("c7bm380,115m374,124m361,125m370,132m368,142m380,137m392,142m390,132m399,125m386,124m380,115"),
    Draw("c7bm470,138m465,145m455,146m462,152m461,159m470,156m479,159m478,152m485,146m475,145m470,138"),
    Draw("c7bm150,137m145,145m133,146m141,152m139,161m150,157m161,161m159,152m167,146m155,145m150,137"),
    Draw("c7bm250,120e10r16e8r16f8r14f10g10l62h10"),
    // Ground, the house with its roof, a lit window and the door.
    Line(At(14, 262), At(498, 262), 7),
    Box(At(320, 205), At(400, 262), 7),
    Draw("c7bm312,205m360,170m408,205m312,205"),
    Box(At(332, 220), At(352, 240), 7),
    Box(At(364, 228), At(386, 262), 7),
    // A tree with an owl in it, watching with big eyes.
    Circle(At(215, 200), 55, 7),
    Draw("c7bm202,238m200,262bm230,262m228,238"),
    Circle(At(215, 196), 20, 7, Aspect(1.2f)),
    Circle(At(208, 190), 6, 7),
    Circle(At(222, 190), 6, 7),
    Line(At(212, 199), At(215, 205), 7),
    Line(At(215, 205), At(218, 199), 7),
};

constexpr int kX = 392, kY = 208;  // cell 15
// A yellow moon and stars in the dark sky.
constexpr PictureOp kThumbnail[] = {
    Circle(At(kX + 20, kY + 20), 12, 14),
    Circle(At(kX + 26, kY + 16), 10, 0),
    Draw("c14bm448,222m451,228m457,228m452,232m454,238m448,234m442,238m444,232m439,228m445,228m448,222"),
    Draw("c15bm456,250m458,254m462,254m459,257m460,261m456,258m452,261m453,257m450,254m454,254m456,250"),
    Line(At(kX + 2, kY + 67), At(kX + 78, kY + 67), 1),
};

}  // namespace

std::span<const PictureOp> Picture15() { return kPicture; }
std::span<const PictureOp> Thumbnail15() { return kThumbnail; }

}  // namespace chromalo::set3
