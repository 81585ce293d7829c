// Picture 12 of set 3, the friendly dragon by its castle, and its thumbnail.
#include "pictures/picture_op.h"

namespace chromalo::set3 {

namespace {

constexpr PictureOp kPicture[] = {
    // Ground; the dragon in one outline, spikes on its back, a wing, an eye, fire.
    Line(At(14, 262), At(498, 262), 7),
    Draw("c7bm40,170m100,205m160,180m260,180m300,150m320,110m335,95m385,92m405,100m410,118"
         "m370,125m345,130m330,160m320,200m315,262m290,262m285,235m215,238m210,262m180,262"
         "m176,232m120,228m40,180m40,170"),
    Draw("c7bm165,180m177,165m189,180bm195,180m207,165m219,180bm225,180m237,165m249,180"),
    Draw("c7bm272,171m228,99m232,95m256,110m270,80m288,122m292,156"),
    Circle(At(372, 106), 6, 7),
    Draw("c7bm418,112m440,100m452,106m470,102m478,112m470,124m452,122m440,130m418,120m418,112"),
    // The castle tower with battlements, a window and an arched door; the sun.
    Draw("c7bm430,262m430,170u10r10d10r10u10r10d10r10u10r10d10m480,262"),
    Box(At(448, 186), At(462, 206), 7),
    Circle(At(455, 240), 12, 7, Arc(0, 3.1415927f, 1)),
    Line(At(443, 240), At(443, 262), 7),
    Line(At(467, 240), At(467, 262), 7),
    Circle(At(70, 62), 30, 7),
};

constexpr int kX = 128, kY = 208;  // cell 12
// A green dragon breathing red fire.
constexpr PictureOp kThumbnail[] = {
    Draw("c10bm132,254m148,260m160,254m176,254m184,242m192,238m200,242m192,248m184,252m182,270m176,270m174,262m154,262m152,270m146,270m144,260m132,254"),
    Draw("c12bm202,240m207,236m206,242m202,240"),
    Line(At(kX + 2, kY + 62), At(kX + 78, kY + 62), 6),
};

}  // namespace

std::span<const PictureOp> Picture12() { return kPicture; }
std::span<const PictureOp> Thumbnail12() { return kThumbnail; }

}  // namespace chromalo::set3
