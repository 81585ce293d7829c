// Picture 2 of set 3, the dog by its kennel, and its thumbnail.
#include "pictures/picture_op.h"

namespace chromalo::set3 {

namespace {

constexpr PictureOp kPicture[] = {
    // Grass line, the kennel with its roof and arched door.
    Line(At(14, 255), At(498, 255), 7),
    Draw("c7bm40,255m40,160m90,115m140,160m140,255"),
    Line(At(40, 160), At(140, 160), 7),
    Circle(At(90, 222), 22, 7, Arc(0, 3.1415927f, 1)),
    Line(At(68, 222), At(68, 255), 7),
    Line(At(112, 222), At(112, 255), 7),
    // The dog: body, four legs, wagging tail, neck, head with a floppy ear and a snout.
    Circle(At(300, 195), 75, 7, Aspect(0.45f)),
    Draw("c7bm240,213m240,255bm254,255m254,220"),
    Draw("c7bm264,223m264,255bm278,255m278,225"),
    Draw("c7bm322,225m322,255bm336,255m336,223"),
    Draw("c7bm346,220m346,255bm360,255m360,213"),
    Draw("c7bm242,178m212,138m220,133m252,172"),
    Circle(At(395, 140), 35, 7),
    Line(At(369, 155), At(347, 172), 7),
    Line(At(392, 164), At(371, 188), 7),
    Draw("c7bm382,124m394,124m390,152m378,150m382,124"),
    Circle(At(408, 132), 6, 7),
    Draw("c7bm426,132m452,132m452,152m424,152"),
    Circle(At(444, 140), 6, 7),
    // Food bowl on the grass, the sun.
    Draw("c7bm175,255m181,238m219,238m225,255"),
    Circle(At(450, 62), 28, 7),
};

constexpr int kX = 128, kY = 48;  // cell 2
// A brown dog with a floppy ear beside its red kennel.
constexpr PictureOp kThumbnail[] = {
    Draw("c12bm133,118m133,92m146,80m159,92m159,118l26"),
    Circle(At(kX + 55, kY + 55), 18, 6, Aspect(0.45f)),
    Circle(At(kX + 68, kY + 38), 9, 6),
    Draw("c6bm172,104d13bm178,104d13bm188,104d13bm194,104d13"),
    Line(At(kX + 5, kY + 70), At(kX + 75, kY + 70), 2),
};

}  // namespace

std::span<const PictureOp> Picture02() { return kPicture; }
std::span<const PictureOp> Thumbnail02() { return kThumbnail; }

}  // namespace chromalo::set3
