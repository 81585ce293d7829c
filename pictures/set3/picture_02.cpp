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
    Draw("c7bm230,205m230,255bm248,255m248,217"),
    Draw("c7bm256,220m256,255bm274,255m274,225"),
    Draw("c7bm324,225m324,255bm342,255m342,221"),
    Draw("c7bm350,218m350,255bm368,255m368,207"),
    Draw("c7bm242,178m212,138m220,133m252,172"),
    Circle(At(395, 140), 35, 7),
    Line(At(369, 155), At(347, 172), 7),
    Line(At(392, 164), At(371, 188), 7),
    Draw("c7bm380,120m396,120m392,158m378,156m380,120"),
    Circle(At(406, 130), 7, 7),
    Draw("c7bm424,128m448,128m456,136m456,148m448,154m422,154"),
    Circle(At(446, 138), 6, 7),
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
