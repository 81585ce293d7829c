// Picture 14 of set 2, hearts and ovals in a chequered pattern, and its thumbnail.
#include "pictures/picture_op.h"

namespace chromalo::set2 {

namespace {

// Each heart is the same four arcs entered at its left lobe's centre.
constexpr PictureOp kPicture[] = {
    Circle(At(69, 80), 24, 7, ArcTo(3.5f)),  // heart 1: left lobe
    Circle(By(48, 0), 24, 7, Arc(5.9f, 3)),     // right lobe
    Circle(By(-45, -10), 70, 7, Arc(5.05f, 6.1f, 1)),  // left side
    Circle(By(42, 0), 70, 7, Arc(3.3f, 4.43f, 1)),     // right side
    Circle(At(69, 213), 24, 7, ArcTo(3.5f)),  // heart 2: left lobe
    Circle(By(48, 0), 24, 7, Arc(5.9f, 3)),     // right lobe
    Circle(By(-45, -10), 70, 7, Arc(5.05f, 6.1f, 1)),  // left side
    Circle(By(42, 0), 70, 7, Arc(3.3f, 4.43f, 1)),     // right side
    Circle(At(280, 80), 24, 7, ArcTo(3.5f)),  // heart 3: left lobe
    Circle(By(48, 0), 24, 7, Arc(5.9f, 3)),     // right lobe
    Circle(By(-45, -10), 70, 7, Arc(5.05f, 6.1f, 1)),  // left side
    Circle(By(42, 0), 70, 7, Arc(3.3f, 4.43f, 1)),     // right side
    Circle(At(280, 213), 24, 7, ArcTo(3.5f)),  // heart 4: left lobe
    Circle(By(48, 0), 24, 7, Arc(5.9f, 3)),     // right lobe
    Circle(By(-45, -10), 70, 7, Arc(5.05f, 6.1f, 1)),  // left side
    Circle(By(42, 0), 70, 7, Arc(3.3f, 4.43f, 1)),     // right side
    Circle(At(181, 142), 24, 7, ArcTo(3.5f)),  // heart 5: left lobe
    Circle(By(48, 0), 24, 7, Arc(5.9f, 3)),     // right lobe
    Circle(By(-45, -10), 70, 7, Arc(5.05f, 6.1f, 1)),  // left side
    Circle(By(42, 0), 70, 7, Arc(3.3f, 4.43f, 1)),     // right side
    Circle(At(397, 142), 24, 7, ArcTo(3.5f)),  // heart 6: left lobe
    Circle(By(48, 0), 24, 7, Arc(5.9f, 3)),     // right lobe
    Circle(By(-45, -10), 70, 7, Arc(5.05f, 6.1f, 1)),  // left side
    Circle(By(42, 0), 70, 7, Arc(3.3f, 4.43f, 1)),     // right side
    Circle(At(91, 167), 20, 7),  // the ovals
    Circle(At(303, 167), 20, 7),
    Circle(At(204, 83), 20, 7),
    Circle(At(204, 239), 20, 7),
    Circle(At(421, 83), 20, 7),
    Circle(At(421, 239), 20, 7),
};

// A red heart between four small green ovals.
constexpr PictureOp kThumbnail[] = {
    Circle(At(335, 237), 11, 12, Arc(1, 3.4f)),
    Circle(At(350, 237), 11, 12, Arc(6, 2.4f)),
    Line(At(324, 239), At(342, 261), 12),
    Line(At(342, 261), At(361, 239), 12),
    Circle(At(318, 220), 4, 10),
    Circle(At(318, 264), 4, 10),
    Circle(At(366, 220), 4, 10),
    Circle(At(366, 264), 4, 10),
};

}  // namespace

std::span<const PictureOp> Picture14() { return kPicture; }
std::span<const PictureOp> Thumbnail14() { return kThumbnail; }

}  // namespace chromalo::set2
