// Picture 4 of set 2, the mountain lake, and its thumbnail.
#include "pictures/picture_op.h"

namespace chromalo::set2 {

namespace {

constexpr PictureOp kPicture[] = {
    // the mountain ridge, with the sun setting on the far shore between the peaks
    Line(At(15, 125), At(70, 58), 7),
    Line(At(70, 58), At(118, 98), 7),
    Line(At(118, 98), At(163, 50), 7),
    Line(At(163, 50), At(205, 150), 7),
    Line(At(280, 150), At(326, 60), 7),
    Line(At(326, 60), At(372, 104), 7),
    Line(At(372, 104), At(414, 70), 7),
    Line(At(414, 70), At(470, 142), 7),
    Line(At(15, 150), At(462, 150), 7),
    // snow on the peaks
    Circle(At(72, 72), 13, 7, Arc(3.1416f, 0, 0.5f)),
    Circle(At(158, 68), 12, 7, Arc(3.1416f, 0, 0.5f)),
    Circle(At(331, 78), 14, 7, Arc(3.1416f, 0, 0.5f)),
    Circle(At(410, 86), 16, 7, Arc(3.1416f, 0, 0.5f)),
    // the setting sun, its reflection and its glitter on the water
    Circle(At(242, 150), 26, 7, Arc(0, 3.1416f)),
    Circle(At(242, 150), 26, 7, Arc(3.1416f, 0, 0.35f)),
    Draw("BD15BL14R28BD7BL32R36BD8BL40R44"),
    // birds over the lake, and the notches of the lily pads
    Point(At(200, 95)),
    Draw("C7E3F3E3F3BR14BU12E3F3E3F3BR12BD16E2F2E2F2BM152,195M134,198M152,201BM357,187M339,190M357,193BM237,229M219,232M237,235"),
    // the lake's shores, converging towards the near end, reeds, and the bank of the
    // near shore
    Line(At(15, 180), At(130, 235), 7),
    Line(At(130, 235), At(250, 297), 7),
    Draw("BL35BU18U14BR6BD17U18BR6BD21U13BR6BD16U16BM15,187M127,241M234,297"),
    Line(At(448, 150), At(380, 215), 7),
    Line(At(380, 215), At(290, 297), 7),
    // lily pads floating on the water
    Circle(At(130, 198), 22, 7, Aspect(0.35f)),
    Circle(At(335, 190), 22, 7, Aspect(0.35f)),
    Circle(At(215, 232), 22, 7, Aspect(0.35f)),
    // the jetty of three wide planks on two posts
    Point(At(270, 250)),
    Draw("C7R80BL80G12R80E12BL24G12BL24E12"),
    Draw("BD12BL38D14R8U14BR24D14R8U14"),
    // the tree with its round crown
    Circle(At(75, 248), 28, 7),
    Point(At(69, 268)),
    Draw("C7D29R12U29"),
    // the bush beside the cabin, and tufts of grass
    Circle(At(371, 285), 12, 7, Arc(0.384f, 2.758f)),
    Circle(At(358, 290), 10, 7, Arc(1.42f, 4.131f)),
    Circle(At(384, 290), 10, 7, Arc(5.294f, 1.722f)),
    Draw("BL259BU28E3F3E3F3BR33BD23E3F3E3F3BL157BU70E3F3E3F3"),
    // the log cabin: roof, wall and rows of logs with round ends
    Point(At(497, 115)),
    Draw("C7G115R14E101BL100BD101D64"),
    Circle(At(440, 190), 4, 7, Aspect(3)),
    Draw("C7BU4R58BL58BD8R58"),
    Circle(At(430, 200), 4, 7, Aspect(3)),
    Draw("C7BU4R68BL68BD8R68"),
    Circle(At(420, 210), 4, 7, Aspect(3)),
    Draw("C7BU4R78BL78BD8R78"),
    Circle(At(410, 220), 4, 7, Aspect(3)),
    Draw("C7BU4R88BL88BD8R88"),
    Circle(At(400, 230), 4, 7, Aspect(3)),
    Draw("C7BU4R98BL98BD8R98"),
    Circle(At(398, 240), 4, 7, Aspect(3)),
    Draw("C7BU4R100BL100BD8R100"),
    Circle(At(398, 250), 4, 7, Aspect(3)),
    Draw("C7BU4R100BL100BD8R100"),
    Circle(At(398, 260), 4, 7, Aspect(3)),
    Draw("C7BU4R32BL32BD8R32"),
    Circle(At(462, 260), 4, 7, Aspect(3)),
    Draw("C7BU4R36BL36BD8R36"),
    Circle(At(398, 270), 4, 7, Aspect(3)),
    Draw("C7BU4R32BL32BD8R32"),
    Circle(At(462, 270), 4, 7, Aspect(3)),
    Draw("C7BU4R36BL36BD8R36"),
    Circle(At(398, 280), 4, 7, Aspect(3)),
    Draw("C7BU4R100BL100BD8R100"),
    Circle(At(398, 290), 4, 7, Aspect(3)),
    Draw("C7BU4R100BL100BD8R100"),
    // the window between the logs, and the door
    Point(At(430, 254)),
    Draw("C7D22BR30U22BL15D22BL15BU11R30BM472,298M472,266M490,266M490,298"),
    // the chinks between the logs closed at the roof
    Point(At(440, 195), 7),
    Point(At(430, 205), 7),
    Point(At(420, 215), 7),
    Point(At(410, 225), 7),
};

constexpr PictureOp kThumbnail[] = {
    // ridge, far shore and the two near shores
    Point(At(310, 80)),
    Draw("C6E18F18BR10E14F8BD6BL68C7R68BD4C6G31BL38BU27C8F27"),
    Circle(At(351, 80), 5, 7, Arc(0, 3.1416f)),  // the sun, half set
    Circle(At(315, 104), 5, 2),                   // the tree's crown
    // the cabin with its logs, the jetty and the tree's trunk
    Point(At(362, 106)),
    Draw("C4D8R12U8L12BL1E7F7BL12BD2R10BD2L10BD2R10C5BU8BL15L12D3BR6U3C6BL37BD4D7"),
};

}  // namespace

std::span<const PictureOp> Picture04() { return kPicture; }
std::span<const PictureOp> Thumbnail04() { return kThumbnail; }

}  // namespace chromalo::set2
