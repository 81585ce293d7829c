// Picture 13 of set 1, the rainbow, and its thumbnail.
#include "pictures/picture_op.h"

namespace chromalo::set1 {

namespace {

constexpr PictureOp kPicture[] = {
    Point(At(0, 0), 0),
    // hills under the rainbow's foot, a snowy peak, the castle hill, a shoulder and a
    // second snowy peak
    Draw("bd222br15c7e4r2e4r2e4r2r1e2r2e2r3e2r4e2r3e2r3e2r5r3f2r1f2r1f2r1f2f5r2f5f1r13f1"
         "r3e3r2e3r3e3e37f73e80r40f24r38e39f42"),
    Circle(At(320, 240), 200, 7, Arc(0.48f, 2.93f)),  // the rainbow's seven bands
    Circle(At(320, 240), 215, 7, Arc(0.6f, 3)),
    Circle(At(320, 240), 230, 7, Arc(0.69f, 3)),
    Circle(At(320, 240), 245, 7, Arc(0.75f, 2.95f)),
    Circle(At(320, 240), 260, 7, Arc(0.81f, 2.92f)),
    Circle(At(320, 240), 275, 7, Arc(0.86f, 2.963f)),
    Circle(At(320, 240), 290, 7, Arc(0.91f, 3)),
    Circle(By(-75, -20), 25, 7, Arc(0.45f, 4.5f)),  // the setting sun
    Circle(By(-2, -31), 152, 7, ArcFrom(4.9f)),     // the winding road
    Circle(By(0, 0), 158, 7, ArcFrom(5.05f)),
    // the castle on the hilltop: two towers with pointed roofs, a crenellated wall, the
    // gate and two windows
    Draw("br71bu24u41r14h8g8r2br12d16u4r3d4r3u4r4d4r3u4r3d4u16r14h8g8r2br12d41"
         "bl24u10e4f4d10bl20bu25u8r4d8l4br28u8r4d8l4"),
    Draw("bl203bd50f3e3f3e3f3e3f3e3f3e3f3e3br260bu24f4e4f4e4f4e4f4e4"),  // snow caps
    // the near hill's flank, the meadows and the foot of the valley
    Draw("bl347bd43f4d1f4d2f4d3f4d4f4d5f4d5d5bl133r347bl128bu13d13br151bu18r112"),
};

constexpr PictureOp kThumbnail[] = {
    Point(At(0, 0), 0),
    // the mountains, two of them with snow
    Draw("bd274br221c6e15f11e10r6f10e10f7c15bl57bu5f1e1f1e1f1e1br41bd1f1e1f1e1f1e1"),
    Circle(At(256, 264), 40, 5, Arc(0.55f, 2.59f)),  // the rainbow
    Circle(At(256, 264), 35, 4, Arc(0.55f, 2.59f)),
    Circle(At(256, 264), 30, 3, Arc(0.55f, 2.59f)),
    Circle(At(256, 264), 25, 2, Arc(0.55f, 2.59f)),
    Circle(At(247, 265), 5, 14, Arc(0, 3.1f)),  // the sun between the mountains
    Draw("br10bu5c3u9r2d3r2u3r2d9bl4u3r2d3"),   // the castle on the middle peak
};

}  // namespace

std::span<const PictureOp> Picture13() { return kPicture; }
std::span<const PictureOp> Thumbnail13() { return kThumbnail; }

}  // namespace chromalo::set1
