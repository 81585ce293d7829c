// Picture 8 of set 1, outer space, and its thumbnail.
#include "pictures/picture_op.h"

namespace chromalo::set1 {

namespace {

constexpr PictureOp kPicture[] = {
    Point(At(0, 0), 0),
    Circle(By(432, 266), 120, 7, Arc(1, 3.5f)),  // the globe
    // Two continents and an island, then six stars in the empty sky.
    Draw("bl62bu51r12f6d8r10f8d10g6d10f4d12g8l6h6u14h8l6u10h6u12e6u10"),
    Draw("br70bu5r14f6r12f10d8g6d12g10d10g6l4h4u14h8u10h8u8e4u12bl25bu16r8f4g4l8h4e4"
         "bm150,36M+4,10M+12,0M-10,8M+4,12M-10,-7M-10,7M+4,-12M-10,-8M+12,0M+4,-10bm370,36M+4,"
         "10M+12,0M-10,8M+4,12M-10,-7M-10,7M+4,-12M-10,-8M+12,0M+4,-10bm140,236M+4,10M+12,0M-1"
         "0,8M+4,12M-10,-7M-10,7M+4,-12M-10,-8M+12,0M+4,-10bm250,250M+4,10M+12,0M-10,8M+4,12M-"
         "10,-7M-10,7M+4,-12M-10,-8M+12,0M+4,-10bm300,205M+4,10M+12,0M-10,8M+4,12M-10,-7M-10,7"
         "M+4,-12M-10,-8M+12,0M+4,-10bm40,120M+4,10M+12,0M-10,8M+4,12M-10,-7M-10,7M+4,-12M-10,"
         "-8M+12,0M+4,-10"),
    Circle(At(120, 160), 6, 7),  // the comet's head and its tail
    Circle(By(256, 19), 260, 7, Arc(1.08f, 2.88f, 0.33333334f)),
    Circle(By(20, -10), 280, 7, Arc(1.2f, 3, 0.33333334f)),
    Point(At(100, 0), 0),
    Circle(By(150, 50), 5, 7),  // the ringed planet and its two moons
    Circle(By(0, 0), 10, 7, ArcTo(1, 0.17142858f)),
    Circle(By(0, 0), 10, 7, Arc(2, 6, 0.17142858f)),
    Circle(At(222, 38), 7, 7),
    Circle(At(280, 66), 7, 7),
    Circle(At(75, 75), 25, 7),  // the full moon
    Circle(At(460, 50), 18, 7, Arc(1.5707964f, 4.712389f)),  // the crescent moon
    Circle(At(460, 50), 13, 7, Arc(1.5707964f, 4.712389f, 1.625f)),
    Point(At(188, 178), 0),  // the satellite: body, solar panels, dish
    Draw("c7d24r24u24l24bd12l8u9l56d18r56u9bl14u9d18bl14u18bl14d18"),
    Draw("br74bu9r8u9r56d18l56u9br14u9d18br14u18br14d18bl62bu21u6"),
    Circle(By(0, -7), 12, 7, Arc(-3.1415927f, -6.2831855f, 0.6f)),
    Point(At(30, 250), 0),  // the dish antenna on its hill
    Circle(By(0, 0), 15, 7, Aspect(2.7777777f)),
    Circle(By(-4, 0), 15, 7, Arc(1.15f, 4.92f, 2.5f)),
    Draw("br4bd15d3bl16r24f4r6f6r2f20bu48bl46r12"),
    Circle(At(30, 250), 28, 7, Arc(0.25f, 1.25f, 1)),  // signals to the satellite
    Circle(At(30, 250), 40, 7, Arc(0.3f, 1.2f, 1)),
};

constexpr PictureOp kThumbnail[] = {
    Point(At(0, 0), 0),
    Circle(At(272, 184), 20, 14, Arc(0.8f, 3.9f)),  // the globe
    Draw("bl10bu8r5f2r3f3d3g2d3g2l3h2u2h3h1u7"),  // a continent
    Draw("bl24bu28c12r10d6l10u6br20r10d6l10u6bl8bu2c14r6d10l6u10bd5l2br8r2"),  // the satellite
    Circle(At(286, 140), 4, 13),  // a small planet
};

}  // namespace

std::span<const PictureOp> Picture08() { return kPicture; }
std::span<const PictureOp> Thumbnail08() { return kThumbnail; }

}  // namespace chromalo::set1
