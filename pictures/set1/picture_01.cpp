// Picture 1 of set 1, the country house, and its thumbnail.
#include "pictures/picture_op.h"

namespace chromalo::set1 {

namespace {

// Order matters: Draw strings move relative to the current position, as does the pond's By(-21,
// 24), so changing one move shifts what follows until an At sets an absolute position, as the
// sun's centre does. Adjacent string literals join into one command string, with no separator
// between them.
constexpr PictureOp kPicture[] = {
    Point(At(0, 0), 2),
    Draw("bd145br300c7d100l100u100r100h50g50bd50br33d50r35u50l35bl15bu18u20r20d20l20br45u20r20d20l20"
         "bl63l185br285r30br30r138"),
    Draw("bl70u20l13d20bu20l15e10l8e10l6e10l4e10f10l4f10l6f10l8f10l15bl80bd60u20l13d20r13bl13bu20l15"
         "e10l8e10l6e10l4e10f10l4f10l6f10l8f10l15br60bd60"),
    Draw("bu11bl179g51bu52br87f52bl290u50e10f10d50br20u50e10f10d50br20u50e10f10d50br20u50e10f10d50"
         "bu40bl155r15br20r20br20r20br20r20"),
    Draw("bl135bd10r15br20r20br20r20br20r20bl135bd25r15br20r20br20r20br20r20br180bd5u50e10f10d50br20"
         "u50e10f10d50br20u50e10f10d50br20u50e10f10d50br20u50e8"),
    Draw("bl148bd18r20br20r20br20r20br20r20bl140bd10r20br20r20br20r20br20r20bl140bd25r20br20r20br20"
         "r20br20r20bl390bu100d20l30u20r30u15l4d15bl26"),
    Draw("u15r4d15bl8bu15r38u2h19g19d2br20d5r2d4l5u4r2br15r4d6r2"),
    Circle(By(-21, 24), 50, 7, Aspect(0.2f)),  // the pond
    Draw("bu5bl15r30bu10l30bd20br60f15r15"),
    Draw("f13r28br11bd20l42bl25bu8h5l10bl13bu13h17 "),
    Circle(At(80, 64), 30, 7),  // the sun
    Draw("bl65bd80e40f10h4e10f40h10e30f4e6f58h48g4h3g7l1h3g2h7bl38bd8"),
    Draw("g4h6d8h3g5l1h6l1h2g9l1h6br258bd50e25r5e15r5f22h14e20r2f6g4e20r3e16r2f16h8e4f28g8e16f26"
         "bu30bl46l2g6h10g4l2g3l2h4g8l2h8"),
};

// The wall moves d30r34u30l34 return to their starting corner, and the roof's e17f17 then spans 17
// + 17 = 34 across, the width of the walls. Change one and the other must follow.
constexpr PictureOp kThumbnail[] = {
    Point(At(0, 0), 0),
    Draw("bd78br62c14d30r34u30l34e17f17bd30bl20u10r7d10bu16"),  // walls, roof, door
    Draw("br7u5l5d5r5bl20r5u5l5d5 "),                           // two windows
    Draw("c2bl9l17br53r17bd23bl2c15u6h2g2d6bl3u6h2g2d6bl3u6h2g2d6bl3u6h2g2d6"),
    Draw("bl15u6h2g2d6bl3u6h2g2d6bl3u6h2g2d6bl3u6h2g2d6"),
};

}  // namespace

// The span views the static array without copying it and takes its length from it, so an added
// operation needs no count updated.
std::span<const PictureOp> Picture01() { return kPicture; }
std::span<const PictureOp> Thumbnail01() { return kThumbnail; }

}  // namespace chromalo::set1
