// Picture 3 of set 2, the rabbit in the leaves, and its thumbnail.
#include "pictures/set2/set2.h"

namespace chromalo::set2 {

namespace {

constexpr PictureOp kPicture[] = {
    // the paws resting over the leaves, with their toes; one line under both paws
    // closes the chin, so that the face is a region of its own above the leaves
    Circle(At(222, 177), 20, 7, Arc(5.983f, 3.442f)),
    Line(At(309, 181), At(203, 181), 7),
    Line(At(216, 164), At(216, 168), 7),
    Line(At(228, 164), At(228, 168), 7),
    Circle(At(290, 177), 20, 7, Arc(5.983f, 3.442f)),
    Line(At(284, 164), At(284, 168), 7),
    Line(At(296, 164), At(296, 168), 7),
    // the tall leaves, each with its midrib, the broad ones with veins too
    Circle(At(578, 299), 344, 7, Arc(2.776f, 3.135f, 1)),
    Circle(At(-66, 299), 344, 7, Arc(0.007f, 0.355f, 1)),
    Line(At(256, 181), At(256, 297), 7),
    Circle(At(518, 254), 324, 7, Arc(2.915f, 3.274f, 1)),
    Circle(At(-72, 334), 324, 7, Arc(0.299f, 0.487f, 1)),
    Line(At(208, 182), At(223, 297), 7),
    Circle(At(584, 334), 324, 7, Arc(2.655f, 2.843f, 1)),
    Circle(At(-6, 254), 324, 7, Arc(6.151f, 0.226f, 1)),
    Line(At(305, 182), At(289, 297), 7),
    Circle(At(517, 198), 387, 7, Arc(2.928f, 3.399f, 1)),
    Circle(At(-179, 340), 387, 7, Arc(0.273f, 0.604f, 1)),
    Line(At(139, 121), At(175, 297), 7),
    Line(At(150, 174), At(133, 156), 7),
    Line(At(159, 218), At(173, 182), 7),
    Circle(At(691, 340), 387, 7, Arc(2.526f, 2.869f, 1)),
    Circle(At(-5, 198), 387, 7, Arc(6.025f, 0.202f, 1)),
    Line(At(373, 121), At(338, 297), 7),
    Line(At(362, 174), At(354, 152), 7),
    Line(At(354, 218), At(381, 190), 7),
    Circle(At(492, 172), 415, 7, Arc(2.957f, 3.447f, 1)),
    Circle(At(-248, 348), 415, 7, Arc(0.428f, 0.642f, 1)),
    Line(At(85, 103), At(131, 297), 7),
    Line(At(99, 161), At(79, 142), 7),
    Line(At(110, 210), At(125, 168), 7),
    Circle(At(760, 348), 415, 7, Arc(2.49f, 2.713f, 1)),
    Circle(At(20, 172), 415, 7, Arc(5.978f, 0.176f, 1)),
    Line(At(427, 103), At(382, 297), 7),
    Line(At(414, 161), At(405, 135), 7),
    Line(At(402, 210), At(434, 178), 7),
    Circle(At(382, 195), 345, 7, Arc(3.006f, 3.441f, 1)),
    Circle(At(-222, 375), 345, 7, Arc(0.523f, 0.701f, 1)),
    Line(At(41, 153), At(84, 297), 7),
    Circle(At(734, 375), 345, 7, Arc(2.427f, 2.618f, 1)),
    Circle(At(130, 195), 345, 7, Arc(5.984f, 0.124f, 1)),
    Line(At(471, 153), At(429, 297), 7),
    // the head
    Circle(At(256, 140), 64, 7, Arc(5.657f, 3.768f)),
    // the long ears and their insides
    Circle(At(222, 72), 42, 7, Arc(5.717f, 4.03f, 3)),
    Circle(At(222, 77), 33, 7, Arc(5.651f, 4.003f, 3.3f)),
    Circle(At(290, 72), 42, 7, Arc(5.395f, 3.707f, 3)),
    Circle(At(290, 77), 33, 7, Arc(5.421f, 3.774f, 3.3f)),
    // the eyes with their pupils and glints
    Circle(At(232, 128), 9, 7),
    Circle(At(234, 133), 5, 7, Arc(0.523f, 3.042f)),
    Point(At(235, 131), 7),
    Circle(At(280, 128), 9, 7),
    Circle(At(278, 133), 5, 7, Arc(0.1f, 2.618f)),
    Point(At(279, 131), 7),
    // the nose, the mouth and the teeth
    Circle(At(256, 150), 6, 7, Aspect(0.6f)),
    Line(At(256, 153), At(256, 160), 7),
    Circle(At(250, 159), 6, 7, Arc(3.1416f, 0)),
    Circle(At(262, 159), 6, 7, Arc(3.1416f, 0)),
    Line(At(252, 164), At(252, 170), 7),
    Line(At(252, 170), At(260, 170), 7),
    Line(At(260, 170), At(260, 164), 7),
    Line(At(256, 161), At(256, 170), 7),
    // whiskers
    Line(At(238, 149), At(190, 139), 7),
    Line(At(238, 153), At(190, 152), 7),
    Line(At(238, 157), At(190, 162), 7),
    Line(At(274, 149), At(322, 139), 7),
    Line(At(274, 153), At(322, 152), 7),
    Line(At(274, 157), At(322, 162), 7),
    // a flower: its middle, five round petals and its stem
    Circle(At(60, 62), 12, 7),
    Circle(At(60, 47), 10, 7, Arc(5.294f, 4.131f)),
    Circle(At(40, 57), 10, 7, Arc(0.074f, 5.554f)),
    Circle(At(48, 74), 10, 7, Arc(1.442f, 0.335f)),
    Circle(At(72, 74), 10, 7, Arc(2.807f, 1.7f)),
    Circle(At(80, 57), 10, 7, Arc(3.872f, 3.069f)),
    Line(At(60, 71), At(64, 181), 7),
    Line(At(62, 111), At(75, 102), 7),
    Line(At(75, 102), At(61, 105), 7),
    // a flower: its middle, five round petals and its stem
    Circle(At(160, 58), 12, 7),
    Circle(At(160, 43), 10, 7, Arc(5.294f, 4.131f)),
    Circle(At(140, 53), 10, 7, Arc(0.074f, 5.554f)),
    Circle(At(148, 70), 10, 7, Arc(1.442f, 0.335f)),
    Circle(At(172, 70), 10, 7, Arc(2.807f, 1.7f)),
    Circle(At(180, 53), 10, 7, Arc(3.872f, 3.069f)),
    Line(At(160, 67), At(164, 159), 7),
    Line(At(162, 107), At(175, 98), 7),
    Line(At(175, 98), At(162, 101), 7),
    // a flower: its middle, five round petals and its stem
    Circle(At(452, 62), 12, 7),
    Circle(At(452, 47), 10, 7, Arc(5.294f, 4.131f)),
    Circle(At(432, 57), 10, 7, Arc(0.074f, 5.554f)),
    Circle(At(440, 74), 10, 7, Arc(1.442f, 0.335f)),
    Circle(At(464, 74), 10, 7, Arc(2.807f, 1.7f)),
    Circle(At(472, 57), 10, 7, Arc(3.872f, 3.069f)),
    Line(At(452, 71), At(449, 179), 7),
    Line(At(451, 111), At(438, 102), 7),
    Line(At(438, 102), At(451, 105), 7),
    // a chain of small berries
    Circle(At(366, 128), 5, 7, Arc(1.047f, 4.385f)),
    Circle(At(364, 122), 5, 7, Arc(5.759f, 4.189f)),
    Circle(At(362, 115), 5, 7, Arc(5.51f, 4.189f)),
    Circle(At(359, 108), 5, 7, Arc(5.508f, 4.408f)),
    Circle(At(357, 102), 5, 7, Arc(5.759f, 4.189f)),
    Circle(At(355, 95), 5, 7, Arc(5.51f, 4.189f)),
    Circle(At(353, 89), 5, 7, Arc(5.759f, 4.189f)),
    Circle(At(351, 82), 5, 7, Arc(5.51f, 4.189f)),
    Circle(At(348, 76), 5, 7, Arc(5.783f, 4.387f)),
    Circle(At(346, 69), 5, 7, Arc(5.51f, 4.189f)),
    Line(At(345, 65), At(342, 55), 7),
    Line(At(342, 55), At(348, 49), 7),
    // a chain of small berries
    Circle(At(412, 126), 5, 7, Arc(1.693f, 3.666f)),
    Circle(At(411, 119), 5, 7, Arc(0.795f, 4.189f)),
    Circle(At(409, 113), 5, 7, Arc(5.759f, 4.189f)),
    Circle(At(408, 106), 5, 7, Arc(5.507f, 4.189f)),
    Circle(At(406, 100), 5, 7, Arc(5.759f, 4.189f)),
    Circle(At(404, 93), 5, 7, Arc(5.51f, 4.189f)),
    Circle(At(403, 86), 5, 7, Arc(5.507f, 4.189f)),
    Circle(At(401, 80), 5, 7, Arc(5.759f, 4.189f)),
    Circle(At(399, 73), 5, 7, Arc(5.51f, 4.189f)),
    Line(At(398, 69), At(395, 59), 7),
    Line(At(395, 59), At(401, 53), 7),
    // grass in the corners
    Line(At(17, 297), At(24, 262), 7),
    Line(At(24, 262), At(31, 297), 7),
    Line(At(481, 297), At(488, 262), 7),
    Line(At(488, 262), At(495, 297), 7),
    Line(At(468, 297), At(474, 272), 7),
};

constexpr PictureOp kThumbnail[] = {
    Point(At(255, 97), 0),
    Circle(At(255, 97), 19, 6),  // the head
    // the ears and their insides
    Circle(At(247, 70), 16, 6, Arc(5.567f, 4.225f, 3)),
    Circle(At(263, 70), 16, 6, Arc(5.2f, 3.858f, 3)),
    Circle(At(247, 73), 12, 8, Arc(5.387f, 4.237f, 3.5f)),
    Circle(At(263, 73), 12, 8, Arc(5.188f, 4.038f, 3.5f)),
    // eyes, nose, mouth and whiskers
    Circle(At(249, 94), 3, 9),
    Circle(At(261, 94), 3, 9),
    Circle(At(249, 95), 1, 9),
    Circle(At(261, 95), 1, 9),
    Circle(At(255, 101), 2, 7),
    Line(At(255, 103), At(255, 106), 7),
    Circle(At(255, 103), 5, 7, Arc(3.6f, 5.8f)),
    Line(At(250, 102), At(232, 98), 9),
    Line(At(250, 104), At(232, 107), 9),
    Line(At(260, 102), At(278, 98), 9),
    Line(At(260, 104), At(278, 107), 9),
};

}  // namespace

std::span<const PictureOp> Picture03() { return kPicture; }
std::span<const PictureOp> Thumbnail03() { return kThumbnail; }

}  // namespace chromalo::set2
