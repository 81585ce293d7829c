// Picture 11 of set 1, the alphabet blocks, and its thumbnail.
#include "pictures/picture_op.h"

namespace chromalo::set1 {

namespace {

// Arc ends in radians, counter-clockwise from the right. A start larger than its end runs through
// zero, so kThreeQuarters to kQuarter is the right-hand half, as in the bowls of B and D.
constexpr float kQuarter = 1.5707964f;
constexpr float kHalf = 3.1415927f;
constexpr float kThreeQuarters = 4.712389f;
constexpr float kFull = 6.2831855f;

// Order matters, since By and Draw continue from where the pen stopped. E starts where D's last
// stroke ends, (139,238), and moves to (212,223); F and the floor line follow from there. The
// floor line at y 215 lifts the pen from x 110 to 370, the width of the bottom row, so it stays
// behind the blocks.
constexpr PictureOp kPicture[] = {
    Point(At(0, 0), 0),
    // the pyramid of blocks: front, top and side faces, row by row from the top
    Draw("bd62br190c7r80d75l80u75e20r80g20br20bu20d75g20"
         "r40d75l160u75r40br40d75bl80bu75e20r20br100r40g20br20bu20d75g20"
         "r40d75l240u75r40br40d75br80bu75d75bl160bu75e20r20br180r40g20br20bu20d75g20"),
    Line(At(205, 125), At(225, 73), 7),  // A
    Line(At(225, 73), At(235, 73), 7),
    Line(At(235, 73), At(255, 125), 7),
    Line(At(255, 125), At(243, 125), 7),
    Line(At(243, 125), At(239, 114), 7),
    Line(At(239, 114), At(221, 114), 7),
    Line(At(221, 114), At(217, 125), 7),
    Line(At(217, 125), At(205, 125), 7),
    Line(At(225, 104), At(230, 91), 7),
    Line(At(230, 91), At(235, 104), 7),
    Line(At(235, 104), At(225, 104), 7),
    Circle(At(190, 162), 17, 7, Arc(kThreeQuarters, kQuarter)),  // B
    Circle(By(0, 0), 6, 7, Arc(kThreeQuarters, kQuarter)),
    Circle(By(0, 25), 17, 7, Arc(kThreeQuarters, kQuarter)),
    Circle(By(0, 0), 6, 7, Arc(kThreeQuarters, kQuarter)),
    Draw("bu37l18d49r18bu8l8u8r8bu17l8u8r8"),
    Circle(At(277, 174), 35, 7, Arc(0.93f, 5.353f)),  // C
    Circle(By(0, 0), 15, 7, Arc(0.93f, 5.353f)),
    Draw("br9bu9e11r1bl12bd29f11r1"),
    Circle(At(139, 249), 35, 7, Arc(kThreeQuarters, kQuarter)),  // D
    Circle(By(0, 0), 15, 7, Arc(kThreeQuarters, kQuarter)),
    Draw("bu26l12d52r12bu15u22"),
    Draw("br73bu15r36d12l24d8r18d10l18d10r24d12l36u52"),  // E
    Draw("br81r36d12l24d8r18d10l18d22l12u52"),            // F
    Draw("bl278bu8r95br260r127"),  // the line where the floor meets the wall
    Circle(At(443, 255), 45, 7, Arc(0, kHalf)),  // a beach ball beside the blocks
    Circle(By(0, 0), 45, 7, Arc(kHalf, kFull)),
    Circle(By(0, 0), 33, 7, Arc(kQuarter, kThreeQuarters, 1.5f)),
    Circle(By(0, 0), 33, 7, Arc(kThreeQuarters, kQuarter, 1.5f)),
    Circle(By(0, 0), 33, 7, Arc(kQuarter, kThreeQuarters, 3)),
    Circle(By(0, 0), 33, 7, Arc(kThreeQuarters, kQuarter, 3)),
};

// Each box closes at its lower left corner, from which the next is measured. The first spans x 67
// to 82; bd16bl7 then starts the second row at (60,251), half a box further left.
constexpr PictureOp kThumbnail[] = {
    Point(At(67, 235), 0),
    Text(29, 10, 12, "A"),
    Draw("c15u15r15d15l15"),
    Text(31, 9, 12, "B C"),
    Draw("bd16bl7c15u15r15d15l15br16u15r15d15l15"),
    Text(33, 8, 12, "D E F"),
    Draw("bd16bl24c15u15r15d15l15br16u15r15d15l15br16u15r15d15l15"),
};

}  // namespace

// The span refers to a static array, so it stays valid for the whole run.
std::span<const PictureOp> Picture11() { return kPicture; }
std::span<const PictureOp> Thumbnail11() { return kThumbnail; }

}  // namespace chromalo::set1
