// Picture 5 of set 1, the clown with balloons, and its thumbnail.
#include "pictures/picture_op.h"

namespace chromalo::set1 {

namespace {

constexpr PictureOp kPicture[] = {
    Point(At(0, 0), 0),
    Circle(At(250, 180), 80, 7, Arc(-2.5f, 0.6f)),  // the head, open under the hat
    Line(At(250, 180), At(186, 145), 0),            // erase the head's radius line
    Circle(At(250, 140), 80, 7, Arc(-2.5f, 0.8f, 0.125f)),  // the hat brim
    Line(At(250, 140), At(306, 133), 7),            // right half of the hat's base
    Line(At(183, 134), At(245, 48), 7),             // the hat's sides
    Line(At(245, 48), At(306, 133), 7),
    Line(At(199, 112), At(291, 112), 7),            // the hat band
    Circle(At(245, 40), 10, 7),                     // the pompom
    Circle(At(220, 166), 13, 7),                    // eyes and pupils
    Circle(At(224, 164), 5, 7),
    Circle(At(280, 166), 13, 7),
    Circle(At(284, 164), 5, 7),
    Circle(At(250, 190), 13, 7),                    // the nose
    Circle(At(250, 235), 80, 7, Aspect(0.2f)),      // the ruff, its parts inside the head erased
    Circle(At(250, 235), 80, 0, Arc(0.87f, 2.28f, 0.2f)),
    Circle(At(250, 235), 120, 7, Aspect(0.2f)),
    Circle(At(250, 235), 120, 0, Arc(1.02f, 2.11f, 0.2f)),
    Circle(At(370, 60), 30, 7, Aspect(2)),          // six balloons, each with its knot
    Circle(By(0, 35), 6, 7, Aspect(2)),
    Circle(At(411, 80), 30, 7, Aspect(2)),
    Circle(By(0, 35), 6, 7, Aspect(2)),
    Circle(At(435, 130), 30, 7, Aspect(2)),
    Circle(By(0, 35), 6, 7, Aspect(2)),
    Circle(At(370, 140), 30, 7, Aspect(2)),
    Circle(By(0, 35), 6, 7, Aspect(2)),
    Circle(At(400, 180), 30, 7, Aspect(2)),
    Circle(By(0, 35), 6, 7, Aspect(2)),
    Circle(At(460, 70), 30, 7, Aspect(2)),
    Circle(By(0, 35), 6, 7, Aspect(2)),
    Circle(At(258, 213), 40, 7, Aspect(0.2f)),      // the mouth
    // open each balloon into its knot
    Draw("c0br112bu40u10br65u10bd60bl35u10bu100br60u10bl49bd20u10bl41bu10u10"),
};

constexpr PictureOp kThumbnail[] = {
    Circle(At(431, 84), 18, 14),  // the face
    Circle(At(424, 80), 3, 11),   // the eyes
    Circle(At(438, 80), 3, 11),
    Circle(At(431, 89), 3, 12),   // the nose
};

}  // namespace

std::span<const PictureOp> Picture05() { return kPicture; }
std::span<const PictureOp> Thumbnail05() { return kThumbnail; }

}  // namespace chromalo::set1
