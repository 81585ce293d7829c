// Picture 4 of set 1, the car at the city limits, and its thumbnail.
#include "pictures/picture_op.h"

namespace chromalo::set1 {

namespace {

constexpr PictureOp kPicture[] = {
    Point(At(0, 0), 2),
    Text(20, 4, 7, "CITY LIMITS"),  // the sign's letters
    Text(21, 6, 7, "Pop. 10"),
    Draw("bd260 br15 c7 r484"),           // the road
    Circle(By(-340, -22), 30, 7),         // rear wheel: tyre, rim, hub
    Circle(By(0, 0), 25, 7),
    Circle(By(0, 0), 5, 7),
    Circle(By(200, 0), 30, 7),            // front wheel: tyre, rim, hub
    Circle(By(0, 0), 25, 7),
    Circle(By(0, 0), 5, 7),
    Draw("br30r35e15u10l8u6r16d6l8bu6u30h6e10u4l20g10l180g30l80g20l8d6r16u6l8bd6d4f11r15br60 r140"),
    Draw("bl270bd21u85l40u30r95d30l60br20d85bl6bu115u40l53br53bd20r100d72u140r120d110bu55r90d56u80"
         "r100d140bu70r20d70l62bl334l27bl16l45"),
    Draw("br309bd2u8e8u42l95g30d29r115bu30l110e26r90d26l5br15u29r85f4d26l89"),
};

constexpr PictureOp kThumbnail[] = {
    Point(At(311, 106), 0),
    Draw("c6bg1u43r14d18bu8r14d8bu8u17r14d28bu15r13d21bu21u8r12d45bu29bl5"),  // buildings
    Draw("c7bd30bl63r69"),                              // the road
    Circle(At(325, 103), 5, 6),                         // rear wheel, its upper half yellow
    Circle(At(325, 103), 5, 14, Arc(0, 3.1f)),
    Circle(At(360, 103), 5, 6),                         // front wheel, its upper half yellow
    Circle(At(360, 103), 5, 14, Arc(0, 3.1f)),
    Draw("c12bl6l23bl12l4u20r34f9r14d11l6bu17bl48r13d5l13u5br16r12f5l17u5"),  // body and windows
};

}  // namespace

std::span<const PictureOp> Picture04() { return kPicture; }
std::span<const PictureOp> Thumbnail04() { return kThumbnail; }

}  // namespace chromalo::set1
