// Picture 5 of set 2, the barn, and its thumbnail.
#include "pictures/picture_op.h"

namespace chromalo::set2 {

namespace {

constexpr PictureOp kPicture[] = {
    // the silo's bands, behind the barn and the lean-to
    Circle(At(378, 124), 80, 7, Arc(0.8f, 2.27f, 0.5f)),
    Circle(At(378, 144), 80, 7, Arc(0.8f, 2, 0.5f)),
    Circle(At(378, 174), 80, 7, Arc(0.8f, 2, 0.5f)),
    Circle(At(378, 200), 80, 7, Arc(0.8f, 1.5f, 0.5f)),
    Circle(At(378, 230), 80, 7, Arc(0.8f, 1.2f, 0.5f)),
    Circle(At(378, 260), 80, 7, Arc(0.8f, 1.5f, 0.5f)),
    // the silo's domed top and its sides
    Circle(At(380, 94), 54, 7, Arc(0, 3.1416f, 0.65f)),
    Line(At(434, 95), At(434, 231), 7),
    Line(At(327, 93), At(327, 95), 7),
    // the barn: walls, gable roof and floor
    Line(At(150, 103), At(150, 224), 7),
    Line(At(345, 103), At(345, 224), 7),
    Line(At(150, 103), At(247, 58), 7),
    Line(At(247, 58), At(345, 103), 7),
    Line(At(150, 224), At(345, 224), 7),
    // the cupola on the ridge, with its arched window
    Line(At(235, 42), At(235, 64), 7),
    Line(At(259, 42), At(259, 64), 7),
    Line(At(230, 42), At(247, 30), 7),
    Line(At(247, 30), At(264, 42), 7),
    Line(At(230, 42), At(264, 42), 7),
    Circle(At(247, 50), 6, 7, Arc(0, 3.1416f)),
    Line(At(241, 50), At(241, 55), 7),
    Line(At(253, 50), At(253, 55), 7),
    Line(At(241, 55), At(253, 55), 7),
    // the hayloft door with hay in it, over the eaves line
    Line(At(228, 72), At(266, 72), 7),
    Line(At(228, 72), At(228, 100), 7),
    Line(At(266, 72), At(266, 100), 7),
    Line(At(228, 100), At(266, 100), 7),
    Line(At(228, 94), At(237, 85), 7),
    Line(At(237, 85), At(247, 92), 7),
    Line(At(247, 92), At(257, 84), 7),
    Line(At(257, 84), At(266, 94), 7),
    Line(At(150, 103), At(345, 103), 7),
    // the double doors with their braces
    Line(At(200, 150), At(294, 150), 7),
    Line(At(200, 150), At(200, 224), 7),
    Line(At(294, 150), At(294, 224), 7),
    Line(At(247, 150), At(247, 224), 7),
    Line(At(200, 150), At(247, 224), 7),
    Line(At(247, 150), At(200, 224), 7),
    Line(At(247, 150), At(294, 224), 7),
    Line(At(294, 150), At(247, 224), 7),
    // the lean-to on the barn's side, standing on the mound under the silo
    Line(At(345, 150), At(384, 160), 7),
    Line(At(384, 160), At(407, 192), 7),
    Line(At(407, 192), At(407, 223), 7),
    Circle(At(378, 260), 80, 7, Arc(1.5f, 2, 0.5f)),
    // the lean-to's two windows
    Line(At(352, 178), At(368, 178), 7),
    Line(At(352, 178), At(352, 200), 7),
    Line(At(368, 178), At(368, 200), 7),
    Line(At(352, 200), At(368, 200), 7),
    Line(At(360, 178), At(360, 200), 7),
    Line(At(352, 189), At(368, 189), 7),
    Line(At(376, 178), At(392, 178), 7),
    Line(At(376, 178), At(376, 200), 7),
    Line(At(392, 178), At(392, 200), 7),
    Line(At(376, 200), At(392, 200), 7),
    Line(At(384, 178), At(384, 200), 7),
    Line(At(376, 189), At(392, 189), 7),
    // the ground the barn stands on, and the path to its doors
    Line(At(15, 212), At(150, 224), 7),
    Line(At(434, 231), At(497, 238), 7),
    Line(At(200, 224), At(170, 297), 7),
    Line(At(294, 224), At(330, 297), 7),
    // hills behind the farm
    Circle(At(80, 230), 90, 7, Arc(0.679f, 2.378f, 0.6f)),
    Circle(At(480, 240), 60, 7, Arc(1.266f, 2.44f, 0.6f)),
    // rolling hills in front, on both sides of the path
    Circle(At(100, 330), 170, 7, Arc(1.054f, 2.094f, 0.45f)),
    Circle(At(420, 335), 160, 7, Arc(1.062f, 2.262f, 0.5f)),
    Circle(At(15, 330), 130, 7, Arc(0.605f, 1.5708f, 0.45f)),
    // the sun with its eyes, its smile and its rays
    Circle(At(61, 61), 40, 7),
    Circle(At(48, 51), 6, 7),
    Circle(At(71, 51), 6, 7),
    Circle(At(58, 64), 18, 7, Arc(3.4f, 6)),
    Line(At(97, 39), At(109, 31), 7),
    Line(At(106, 50), At(121, 47), 7),
    Line(At(108, 63), At(123, 64), 7),
    Line(At(103, 76), At(117, 81), 7),
    Line(At(92, 86), At(103, 95), 7),
    Line(At(77, 93), At(82, 104), 7),
    Line(At(59, 95), At(59, 107), 7),
    Line(At(42, 92), At(36, 103), 7),
    Line(At(27, 85), At(17, 92), 7),
};

constexpr PictureOp kThumbnail[] = {
    Circle(At(405, 62), 6, 14),  // the sun
    // the barn: walls, roof, double doors and hayloft door
    Line(At(410, 86), At(410, 108), 11),
    Line(At(442, 86), At(442, 103), 11),
    Line(At(410, 86), At(426, 71), 11),
    Line(At(426, 71), At(442, 86), 11),
    Line(At(419, 106), At(419, 96), 11),
    Line(At(419, 96), At(433, 96), 11),
    Line(At(433, 96), At(433, 104), 11),
    Line(At(426, 96), At(426, 105), 11),
    Line(At(423, 79), At(429, 79), 11),
    Line(At(429, 79), At(429, 86), 11),
    Line(At(429, 86), At(423, 86), 11),
    Line(At(423, 86), At(423, 79), 11),
    // the silo with its domed top
    Circle(At(454, 80), 7, 5, Arc(0, 3.1416f)),
    Line(At(447, 80), At(447, 102), 5),
    Line(At(461, 80), At(461, 100), 5),
    // the sloping ground
    Line(At(397, 110), At(466, 100), 2),
    Line(At(397, 114), At(466, 106), 2),
};

}  // namespace

std::span<const PictureOp> Picture05() { return kPicture; }
std::span<const PictureOp> Thumbnail05() { return kThumbnail; }

}  // namespace chromalo::set2
