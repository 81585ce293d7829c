// Picture 12 of set 2, the butterfly, and its thumbnail.
#include "pictures/picture_op.h"

namespace chromalo::set2 {

namespace {

constexpr PictureOp kPicture[] = {
    Circle(At(263, 200), 84, 7, Arc(1.8f, 1.3f, 2)),  // body, open under the head
    Draw("c7bu40bl37r74bd40bl79r84bd40bl79r74"),        // three stripes across it
    Circle(At(263, 94), 35, 7),                         // head
    Circle(At(249, 86), 7, 7),                          // eyes
    Circle(At(277, 86), 7, 7),
    Circle(At(249, 87), 3, 7),  // pupils
    Circle(At(277, 87), 3, 7),
    Circle(At(263, 100), 16, 7, Arc(3.51f, 5.91f)),  // smile
    Line(At(251, 70), At(209, 41), 7),               // antennae with their knobs
    Line(At(275, 70), At(317, 41), 7),
    Circle(At(204, 38), 7, 7),
    Circle(At(322, 38), 7, 7),
    // Upper left wing: top edge, the rounded outer edge in two arcs, lower edge.
    Line(At(241, 128), At(116, 45), 7),
    Circle(At(111, 102), 80, 7, Arc(1.535f, 3.1416f)),
    Circle(At(91, 102), 90, 7, Arc(3.1416f, 4.17f, 1.5f)),
    Line(At(60, 179), At(222, 178), 7),
    // Lower left wing: rounded outer edge and bottom, then a pointed tail back to the body.
    Circle(At(95, 228), 59, 7, Arc(2.18f, 4.5f, 1)),
    Circle(At(116, 217), 100, 7, Arc(4.371f, 5.054f)),
    Line(At(150, 286), At(185, 296), 7),
    Line(At(185, 296), At(232, 257), 7),
    // Upper right wing.
    Line(At(285, 128), At(411, 44), 7),
    Circle(At(415, 102), 80, 7, Arc(0, 1.607f)),
    Circle(At(435, 102), 90, 7, Arc(5.255f, 6.28f, 1.5f)),
    Line(At(466, 179), At(304, 178), 7),
    // Lower right wing.
    Circle(At(431, 228), 59, 7, Arc(4.925f, 0.962f, 1)),
    Circle(At(410, 217), 100, 7, Arc(4.371f, 5.054f)),
    Line(At(377, 286), At(341, 296), 7),
    Line(At(341, 296), At(294, 257), 7),
    // Spots: overlapping ovals on the lower wings, long and round ones above.
    Circle(At(144, 210), 60, 7, Aspect(0.36666667f)),
    Circle(At(144, 240), 60, 7, Aspect(0.36666667f)),
    Circle(At(385, 210), 60, 7, Aspect(0.36666667f)),
    Circle(At(385, 240), 60, 7, Aspect(0.36666667f)),
    Circle(At(142, 119), 40, 7, Aspect(3)),
    Circle(At(384, 119), 40, 7, Aspect(3)),
    Circle(At(187, 130), 25, 7, Aspect(3)),
    Circle(At(339, 130), 25, 7, Aspect(3)),
    Circle(At(80, 115), 16, 7),
    Circle(At(446, 115), 16, 7),
    Point(At(115, 44), 7),  // closes the left wing's tip
};

// Pink wings round a red body, red-brown head with cyan eyes, green antennae.
constexpr PictureOp kThumbnail[] = {
    Circle(At(167, 249), 18, 12, Arc(1.8f, 1.3f, 4)),  // body
    Circle(At(167, 229), 6, 4),                         // head
    Circle(At(165, 228), 1, 11),                        // eyes
    Circle(At(169, 228), 1, 11),
    Line(At(165, 225), At(156, 219), 10),  // antennae
    Line(At(169, 225), At(178, 219), 10),
    Circle(At(154, 218), 2, 10, Aspect(1)),
    Circle(At(180, 218), 2, 10, Aspect(1)),
    Line(At(162, 239), At(136, 221), 13),  // upper wings
    Line(At(136, 221), At(140, 253), 13),
    Line(At(140, 253), At(162, 249), 13),
    Line(At(172, 239), At(198, 221), 13),
    Line(At(198, 221), At(194, 253), 13),
    Line(At(194, 253), At(172, 249), 13),
    Circle(At(146, 237), 3, 13),  // spots on the upper wings
    Circle(At(188, 237), 3, 13),
    Circle(At(152, 262), 11, 13),  // lower wings
    Circle(At(182, 262), 11, 13),
};

}  // namespace

std::span<const PictureOp> Picture12() { return kPicture; }
std::span<const PictureOp> Thumbnail12() { return kThumbnail; }

}  // namespace chromalo::set2
