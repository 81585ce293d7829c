// Picture 15 of set 2, rings around the four corners, and its thumbnail.
#include "pictures/picture_op.h"

namespace chromalo::set2 {

namespace {

// Each corner has a full inner ring and six arcs that end at the canvas edges.
constexpr PictureOp kPicture[] = {
    Circle(At(55, 61), 30, 7),  // rings around the top left centre
    Circle(At(55, 61), 60, 7, Arc(3.95f, 0.85f)),
    Circle(At(55, 61), 90, 7, Arc(4.25f, 0.51f)),
    Circle(At(55, 61), 120, 7, Arc(4.37f, 0.38f)),
    Circle(At(55, 61), 150, 7, Arc(5.09f, 0.3f)),
    Circle(At(55, 61), 180, 7, Arc(5.4f, 0.25f)),
    Circle(At(55, 61), 210, 7, Arc(5.55f, 5.99f)),
    Circle(At(456, 61), 30, 7),  // rings around the top right centre
    Circle(At(456, 61), 60, 7, Arc(2.29f, 5.5f)),
    Circle(At(456, 61), 90, 7, Arc(2.63f, 5.2f)),
    Circle(At(456, 61), 120, 7, Arc(2.76f, 5.07f)),
    Circle(At(456, 61), 150, 7, Arc(2.84f, 4.35f)),
    Circle(At(456, 61), 180, 7, Arc(2.89f, 4.04f)),
    Circle(At(456, 61), 210, 7, Arc(3.44f, 3.88f)),
    Circle(At(55, 266), 30, 7),  // rings around the bottom left centre
    Circle(At(55, 266), 60, 7, Arc(5.5f, 2.29f)),
    Circle(At(55, 266), 90, 7, Arc(5.8f, 2.05f)),
    Circle(At(55, 266), 120, 7, Arc(5.92f, 1.92f)),
    Circle(At(55, 266), 150, 7, Arc(6, 1.2f)),
    Circle(At(55, 266), 180, 7, Arc(6.04f, 0.89f)),
    Circle(At(55, 266), 210, 7, Arc(0.3f, 0.73f)),
    Circle(At(456, 266), 30, 7),  // rings around the bottom right centre
    Circle(At(456, 266), 60, 7, Arc(0.8f, 3.95f)),
    Circle(At(456, 266), 90, 7, Arc(1.1f, 3.65f)),
    Circle(At(456, 266), 120, 7, Arc(1.2f, 3.5f)),
    Circle(At(456, 266), 150, 7, Arc(1.95f, 3.44f)),
    Circle(At(456, 266), 180, 7, Arc(2.26f, 3.38f)),
    Circle(At(456, 266), 210, 7, Arc(2.42f, 2.84f)),
};

// Two rings and a cut outer arc around each of four centres.
constexpr PictureOp kThumbnail[] = {
    Circle(At(413, 225), 8, 7),
    Circle(At(413, 225), 16, 7),
    Circle(At(413, 225), 24, 7, Arc(4, 5.6f)),
    Circle(At(450, 225), 8, 7),
    Circle(At(450, 225), 16, 7),
    Circle(At(450, 225), 24, 7, Arc(3.9f, 5.46f)),
    Circle(At(413, 263), 8, 7),
    Circle(At(413, 263), 16, 7),
    Circle(At(413, 263), 24, 7, Arc(0.62f, 2.28f)),
    Circle(At(450, 263), 8, 7),
    Circle(At(450, 263), 16, 7),
    Circle(At(450, 263), 24, 7, Arc(0.82f, 2.34f)),
};

}  // namespace

std::span<const PictureOp> Picture15() { return kPicture; }
std::span<const PictureOp> Thumbnail15() { return kThumbnail; }

}  // namespace chromalo::set2
