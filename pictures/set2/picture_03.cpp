// Picture 3 of set 2, the rabbit in the leaves, and its thumbnail.
#include "pictures/picture_op.h"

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
    // nine tall leaves side by side, none crossing another, each with its midrib
    // and, but for the narrow middle one, a vein
Circle(At(448, 273), 415, 7, Arc(2.8396342f, 3.198299f, 1)),
    Circle(At(-343, 279), 415, 7, Arc(6.238639f, 0.31566235f, 1)),
    Line(At(53, 297), At(52, 179), 7),
    Line(At(53, 250), At(44, 241), 7),
    Circle(At(609, 269), 534, 7, Arc(2.8344438f, 3.1932774f, 1)),
    Circle(At(-409, 269), 534, 7, Arc(6.229901f, 0.30554894f, 1)),
    Line(At(100, 297), At(100, 146), 7),
    Line(At(100, 237), At(112, 225), 7),
    Circle(At(508, 319), 381, 7, Arc(2.7241693f, 3.0825624f, 1)),
    Circle(At(-195, 281), 373, 7, Arc(6.239116f, 0.31502345f, 1)),
    Line(At(153, 297), At(159, 191), 7),
    Line(At(156, 255), At(144, 243), 7),
    Circle(At(517, 339), 338, 7, Arc(2.6568801f, 3.0156703f, 1)),
    Circle(At(-89, 295), 327, 7, Arc(6.2758694f, 0.35148844f, 1)),
    Line(At(210, 297), At(216, 205), 7),
    Line(At(213, 260), At(227, 246), 7),
    Circle(At(566, 278), 325, 7, Arc(2.8404813f, 3.1985676f, 1)),
    Circle(At(-54, 278), 325, 7, Arc(6.2234106f, 0.29831135f, 1)),
    Line(At(256, 297), At(256, 205), 7),
    Circle(At(601, 295), 327, 7, Arc(2.7873042f, 3.1465087f, 1)),
    Circle(At(-5, 339), 338, 7, Arc(0.12312237f, 0.48151255f, 1)),
    Line(At(302, 297), At(296, 205), 7),
    Line(At(300, 260), At(314, 246), 7),
    Circle(At(761, 282), 427, 7, Arc(2.8164215f, 3.1759071f, 1)),
    Circle(At(-45, 304), 431, 7, Arc(0.015439872f, 0.37413624f, 1)),
    Line(At(360, 297), At(357, 176), 7),
    Line(At(359, 249), At(346, 236), 7),
    Circle(At(823, 281), 433, 7, Arc(2.8186421f, 3.1777275f, 1)),
    Circle(At(-1, 270), 432, 7, Arc(6.219822f, 0.29491514f, 1)),
    Line(At(410, 297), At(412, 175), 7),
    Line(At(411, 248), At(421, 238), 7),
    Circle(At(933, 269), 500, 7, Arc(2.8380272f, 3.196846f, 1)),
    Circle(At(-27, 236), 497, 7, Arc(6.159279f, 0.23490159f, 1)),
    Line(At(450, 297), At(455, 155), 7),
    Line(At(452, 240), At(444, 232), 7),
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
    Line(At(60, 71), At(63, 186), 7),
    Line(At(61, 112), At(75, 98), 7),
    Line(At(75, 98), At(61, 90), 7),
    // a flower: its middle, five round petals and its stem
    Circle(At(160, 62), 12, 7),
    Circle(At(160, 47), 10, 7, Arc(5.294f, 4.131f)),
    Circle(At(140, 57), 10, 7, Arc(0.074f, 5.554f)),
    Circle(At(148, 74), 10, 7, Arc(1.442f, 0.335f)),
    Circle(At(172, 74), 10, 7, Arc(2.807f, 1.7f)),
    Circle(At(180, 57), 10, 7, Arc(3.872f, 3.069f)),
    Line(At(160, 71), At(161, 164), 7),
    Line(At(161, 112), At(175, 98), 7),
    Line(At(175, 98), At(160, 90), 7),
    // a flower: its middle, five round petals and its stem
    Circle(At(452, 62), 12, 7),
    Circle(At(452, 47), 10, 7, Arc(5.294f, 4.131f)),
    Circle(At(432, 57), 10, 7, Arc(0.074f, 5.554f)),
    Circle(At(440, 74), 10, 7, Arc(1.442f, 0.335f)),
    Circle(At(464, 74), 10, 7, Arc(2.807f, 1.7f)),
    Circle(At(472, 57), 10, 7, Arc(3.872f, 3.069f)),
    Line(At(452, 71), At(451, 130), 7),
    Line(At(452, 112), At(438, 98), 7),
    Line(At(438, 98), At(452, 90), 7),
    // a sprig of five big berries hanging on their stalks from a curved twig with a
    // leaf at each end, each berry with a shine
    Circle(At(372, 72), 32, 7, Arc(0.5f, 2.64f, 0.6f)),
    Circle(At(338, 62), 10, 7, ArcFrom(0, 0.4f)),
    Circle(At(406, 62), 10, 7, ArcFrom(0, 0.4f)),
    Circle(At(344, 90), 12, 7, ArcFrom(0)),
    Circle(At(341, 88), 5, 7, Arc(1.7f, 3.0f)),
    Circle(At(372, 100), 12, 7, ArcFrom(0)),
    Circle(At(369, 98), 5, 7, Arc(1.7f, 3.0f)),
    Circle(At(400, 88), 12, 7, ArcFrom(0)),
    Circle(At(397, 86), 5, 7, Arc(1.7f, 3.0f)),
    Circle(At(358, 125), 12, 7, ArcFrom(0)),
    Circle(At(355, 123), 5, 7, Arc(1.7f, 3.0f)),
    Circle(At(388, 130), 12, 7, ArcFrom(0)),
    Circle(At(385, 128), 5, 7, Arc(1.7f, 3.0f)),
    Line(At(352, 56), At(344, 81), 7),
    Line(At(372, 52), At(372, 91), 7),
    Line(At(391, 57), At(400, 79), 7),
    Line(At(367, 108), At(358, 116), 7),
    Line(At(377, 108), At(388, 121), 7),
    // three birds flying over the leaves on the left
    Circle(At(34, 105), 6, 7, Arc(0.3f, 2.8f)),
    Circle(At(46, 105), 6, 7, Arc(0.3f, 2.8f)),
    Circle(At(90, 96), 6, 7, Arc(0.3f, 2.8f)),
    Circle(At(102, 96), 6, 7, Arc(0.3f, 2.8f)),
    Circle(At(28, 130), 6, 7, Arc(0.3f, 2.8f)),
    Circle(At(40, 130), 6, 7, Arc(0.3f, 2.8f)),
    // grass in the corners
    Line(At(17, 297), At(24, 262), 7),
    Line(At(24, 262), At(31, 297), 7),
    Line(At(481, 297), At(488, 262), 7),
    Line(At(488, 262), At(495, 297), 7),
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
