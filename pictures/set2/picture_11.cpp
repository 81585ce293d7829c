// Picture 11 of set 2, four penguins before a mountain ridge, and its thumbnail.
#include "pictures/picture_op.h"

namespace chromalo::set2 {

namespace {

// Each penguin is the same group chained from its head's centre; only its last
// three lines are absolute, 100 pixels apart from one penguin to the next.
constexpr PictureOp kPicture[] = {
    // Penguin 1.
    Circle(At(416, 186), 28, 7, ArcTo(2.2f)),  // head
    Draw("c7bu17bl17g3"),
    Circle(By(18, 3), 4, 7, Aspect(1.1f)),  // eye
    Circle(By(-18, 4), 8, 7, Arc(4.5f, 1.5f)),
    Circle(By(-10, 3), 21, 7, Arc(1, 3, 0.45454544f)),  // beak
    Circle(By(-1, -6), 22, 7, Arc(3.6f, 5.2f, 0.45454544f)),
    Circle(By(-2, -6), 26, 7, Arc(4, 5.5f, 0.5f)),
    Circle(By(0, 58), 38, 7, Arc(5.3f, 1.3f, 1.4f)),  // body
    Circle(By(34, -2), 44, 7, Arc(3, 4.4f, 1.4f)),
    Circle(By(10, 18), 41, 7, Arc(4.2f, 5.2f, 0.6666667f)),
    Circle(By(28, 20), 11, 7, Arc(3.78f, 5.6f)),
    Circle(By(10, -15), 20, 7, Arc(3.1f, 4.7f, 1.5f)),
    Circle(By(-10, -41), 40, 7, Arc(3.2f, 4.8f, 1.1f)),  // wing
    Circle(By(-32, 10), 56, 7, Arc(2.55f, 3.2f, 1.5f)),
    Circle(By(12, 56), 6, 7, Arc(4.7f, 0.8f)),
    Circle(By(-40, 0), 8, 7, Arc(1.4f, 4.8f)),  // feet
    Draw("c7l7bu6br6r12"),
    Circle(By(-24, 0), 8, 7, Arc(1.4f, 4.8f)),
    Draw("c7l7bu6br6r18bd12bl16r4"),
    Line(At(397, 280), At(435, 278), 7),
    Line(At(458, 248), At(437, 211), 7),
    Line(At(444, 186), At(452, 236), 7),
    // Penguin 2.
    Circle(At(316, 186), 28, 7, ArcTo(2.2f)),  // head
    Draw("c7bu17bl17g3"),
    Circle(By(18, 3), 4, 7, Aspect(1.1f)),  // eye
    Circle(By(-18, 4), 8, 7, Arc(4.5f, 1.5f)),
    Circle(By(-10, 3), 21, 7, Arc(1, 3, 0.45454544f)),  // beak
    Circle(By(-1, -6), 22, 7, Arc(3.6f, 5.2f, 0.45454544f)),
    Circle(By(-2, -6), 26, 7, Arc(4, 5.5f, 0.5f)),
    Circle(By(0, 58), 38, 7, Arc(5.3f, 1.3f, 1.4f)),  // body
    Circle(By(34, -2), 44, 7, Arc(3, 4.4f, 1.4f)),
    Circle(By(10, 18), 41, 7, Arc(4.2f, 5.2f, 0.6666667f)),
    Circle(By(28, 20), 11, 7, Arc(3.78f, 5.6f)),
    Circle(By(10, -15), 20, 7, Arc(3.1f, 4.7f, 1.5f)),
    Circle(By(-10, -41), 40, 7, Arc(3.2f, 4.8f, 1.1f)),  // wing
    Circle(By(-32, 10), 56, 7, Arc(2.55f, 3.2f, 1.5f)),
    Circle(By(12, 56), 6, 7, Arc(4.7f, 0.8f)),
    Circle(By(-40, 0), 8, 7, Arc(1.4f, 4.8f)),  // feet
    Draw("c7l7bu6br6r12"),
    Circle(By(-24, 0), 8, 7, Arc(1.4f, 4.8f)),
    Draw("c7l7bu6br6r18bd12bl16r4"),
    Line(At(297, 280), At(335, 278), 7),
    Line(At(358, 248), At(337, 211), 7),
    Line(At(344, 186), At(352, 236), 7),
    // Penguin 3.
    Circle(At(216, 186), 28, 7, ArcTo(2.2f)),  // head
    Draw("c7bu17bl17g3"),
    Circle(By(18, 3), 4, 7, Aspect(1.1f)),  // eye
    Circle(By(-18, 4), 8, 7, Arc(4.5f, 1.5f)),
    Circle(By(-10, 3), 21, 7, Arc(1, 3, 0.45454544f)),  // beak
    Circle(By(-1, -6), 22, 7, Arc(3.6f, 5.2f, 0.45454544f)),
    Circle(By(-2, -6), 26, 7, Arc(4, 5.5f, 0.5f)),
    Circle(By(0, 58), 38, 7, Arc(5.3f, 1.3f, 1.4f)),  // body
    Circle(By(34, -2), 44, 7, Arc(3, 4.4f, 1.4f)),
    Circle(By(10, 18), 41, 7, Arc(4.2f, 5.2f, 0.6666667f)),
    Circle(By(28, 20), 11, 7, Arc(3.78f, 5.6f)),
    Circle(By(10, -15), 20, 7, Arc(3.1f, 4.7f, 1.5f)),
    Circle(By(-10, -41), 40, 7, Arc(3.2f, 4.8f, 1.1f)),  // wing
    Circle(By(-32, 10), 56, 7, Arc(2.55f, 3.2f, 1.5f)),
    Circle(By(12, 56), 6, 7, Arc(4.7f, 0.8f)),
    Circle(By(-40, 0), 8, 7, Arc(1.4f, 4.8f)),  // feet
    Draw("c7l7bu6br6r12"),
    Circle(By(-24, 0), 8, 7, Arc(1.4f, 4.8f)),
    Draw("c7l7bu6br6r18bd12bl16r4"),
    Line(At(197, 280), At(235, 278), 7),
    Line(At(258, 248), At(237, 211), 7),
    Line(At(244, 186), At(252, 236), 7),
    // Penguin 4.
    Circle(At(116, 186), 28, 7, ArcTo(2.2f)),  // head
    Draw("c7bu17bl17g3"),
    Circle(By(18, 3), 4, 7, Aspect(1.1f)),  // eye
    Circle(By(-18, 4), 8, 7, Arc(4.5f, 1.5f)),
    Circle(By(-10, 3), 21, 7, Arc(1, 3, 0.45454544f)),  // beak
    Circle(By(-1, -6), 22, 7, Arc(3.6f, 5.2f, 0.45454544f)),
    Circle(By(-2, -6), 26, 7, Arc(4, 5.5f, 0.5f)),
    Circle(By(0, 58), 38, 7, Arc(5.3f, 1.3f, 1.4f)),  // body
    Circle(By(34, -2), 44, 7, Arc(3, 4.4f, 1.4f)),
    Circle(By(10, 18), 41, 7, Arc(4.2f, 5.2f, 0.6666667f)),
    Circle(By(28, 20), 11, 7, Arc(3.78f, 5.6f)),
    Circle(By(10, -15), 20, 7, Arc(3.1f, 4.7f, 1.5f)),
    Circle(By(-10, -41), 40, 7, Arc(3.2f, 4.8f, 1.1f)),  // wing
    Circle(By(-32, 10), 56, 7, Arc(2.55f, 3.2f, 1.5f)),
    Circle(By(12, 56), 6, 7, Arc(4.7f, 0.8f)),
    Circle(By(-40, 0), 8, 7, Arc(1.4f, 4.8f)),  // feet
    Draw("c7l7bu6br6r12"),
    Circle(By(-24, 0), 8, 7, Arc(1.4f, 4.8f)),
    Draw("c7l7bu6br6r18bd12bl16r4"),
    Line(At(97, 280), At(135, 278), 7),
    Line(At(158, 248), At(137, 211), 7),
    Line(At(144, 186), At(152, 236), 7),
    // The mountain ridge and the sun.
    Line(At(14, 168), At(140, 114), 7),
    Line(At(140, 114), At(218, 151), 7),
    Line(At(218, 151), At(291, 112), 7),
    Line(At(291, 112), At(381, 83), 7),
    Line(At(381, 83), At(497, 165), 7),
    Circle(At(73, 71), 20, 7),
};

// A penguin facing left: body, head, beak, wing, eye and two feet.
constexpr PictureOp kThumbnail[] = {
    Circle(At(82, 247), 22, 7, Aspect(1.4f)),  // body
    Circle(At(78, 222), 10, 7),                // head
    Circle(At(75, 220), 2, 11, Aspect(1)),     // eye
    Circle(At(75, 272), 7, 6, Aspect(0.4f)),   // foot
    Circle(At(59, 224), 10, 7, Arc(-5.9f, -0.4f, 1)),     // beak
    Circle(At(88, 249), 20, 7, Arc(2.3f, 4.0f, 1.6f)),    // white front
    Circle(At(100, 244), 14, 7, Arc(2, 4.2f, 1.5f)),      // wing
    Circle(At(90, 272), 7, 6, Arc(3.1416f, 6.28f, 0.4f)),  // foot behind
};

}  // namespace

// The span views a constexpr array with static storage, so it stays valid for the whole run and
// its length follows the array. The order of the operations is part of the picture, because each
// By or Draw starts where the previous operation left off. For penguin 1, the head's centre
// (416,186) goes up 17, left 17 and diagonally down-left 3 to (396,172), so By(18, 3) puts the eye
// at (414,175). An operation added or changed inside that chain shifts everything after it until
// the next At. To move a penguin, add the same offset to its head and its three closing lines.
std::span<const PictureOp> Picture11() { return kPicture; }
// Every thumbnail operation is placed with At, so one can be moved or removed without displacing
// the others, unlike the chained groups in the large picture. The figure's place is therefore
// fixed in the data: its head is centred at (78,222) and its feet at y 272, so shifting the
// thumbnail means adding the same offset to all eight centres. Where outlines overlap, the later
// operation is drawn over the earlier one. The unnamed namespace keeps both arrays local, which
// lets the other pictures in this namespace reuse the names kPicture and kThumbnail without
// clashing at link time.
std::span<const PictureOp> Thumbnail11() { return kThumbnail; }

}  // namespace chromalo::set2
