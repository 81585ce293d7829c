// Picture 13 of set 2, the toy train, and its thumbnail.
#include "pictures/picture_op.h"

namespace chromalo::set2 {

namespace {

constexpr PictureOp kPicture[] = {
    // Wheels: the big driving wheel, the front wheel and the coach's two wheels.
    Circle(At(233, 226), 20, 7),
    Circle(At(233, 226), 65, 7),
    Circle(At(96, 234), 46, 7),
    Circle(At(96, 234), 10, 7),
    Circle(At(356, 249), 40, 7),
    Circle(At(356, 249), 10, 7),
    Circle(At(441, 249), 40, 7),
    Circle(At(441, 249), 10, 7),
    Line(At(106, 234), At(213, 226), 7),  // coupling rod between the hubs
    // Boiler: rounded smokebox front, top, footplate meeting the driving wheel, dome.
    Circle(At(56, 165), 35, 7, Arc(1.5708f, 4.7124f, 1.75f)),
    Line(At(56, 130), At(195, 130), 7),
    Line(At(56, 200), At(178, 200), 7),
    Line(At(288, 200), At(300, 200), 7),
    Circle(At(140, 130), 18, 7, Arc(0, 3.1416f)),
    // Funnel with its rim, the headlamp's housing and its lens.
    Line(At(80, 130), At(72, 64), 7),
    Line(At(100, 130), At(108, 64), 7),
    Draw("c7r4u8l44d8r4bl14bd66u16r14d16"),
    Circle(At(58, 122), 8, 7, Arc(1.5708f, 4.7124f, 1)),
    // Rivets along the boiler.
    Circle(At(66, 184), 1, 7),
    Circle(At(86, 184), 1, 7),
    Circle(At(106, 184), 1, 7),
    Circle(At(126, 184), 1, 7),
    Circle(At(146, 184), 1, 7),
    Circle(At(166, 184), 1, 7),
    Circle(At(186, 184), 1, 7),
    // Cab: walls down to the wheel and the footplate, curved roof, window.
    Line(At(195, 72), At(195, 187), 7),
    Line(At(300, 72), At(300, 200), 7),
    Circle(At(247, 76), 64, 7, Arc(0.245f, 2.897f, 0.25f)),
    Draw("c7bu4bl62r124bl97bd16r70d37l70u37"),
    // Coupling, then the coach: curved roof, body standing on its wheels, two windows;
    // the track's rails and sleepers, and a puff of smoke drifting from the funnel.
    Line(At(300, 185), At(305, 185), 7),
    Circle(At(398, 155), 96, 7, Arc(0.25f, 2.892f, 0.19f)),
    Draw("c7bu5bl93r186d70l186u70bd15br17r66d35l66u35br86r66d35l66u35"
         "bd115bl393r482bd10l482br34u10bd10br32u10bd10br32u10bd10br32u10bd10br32u10bd10br32u10bd10br32u10bd10"
         "br32u10bd10br32u10bd10br32u10bd10br32u10bd10br32u10bd10br32u10bd10br32u10bd10"
         "bm116,48e8r10e6r14f6r10f8g8l10g6l14h6l10h8"),
};

// A steam locomotive: brown wheels under a grey boiler, cab and chimney.
constexpr PictureOp kThumbnail[] = {
    Line(At(231, 240), At(229, 226), 7),  // chimney
    Line(At(237, 240), At(239, 226), 7),
    Line(At(228, 226), At(240, 226), 7),
    Circle(At(238, 264), 8, 6),  // wheels
    Circle(At(273, 262), 11, 6),
    Circle(At(250, 240), 6, 7, Arc(0, 3.1416f)),  // dome
    Draw("c7r15u15r20d33l60u18r25br19bu12r10d7l10u7"),  // boiler, cab and window
};

}  // namespace

std::span<const PictureOp> Picture13() { return kPicture; }
std::span<const PictureOp> Thumbnail13() { return kThumbnail; }

}  // namespace chromalo::set2
