// Picture 9 of set 3, the autumn tree, and its thumbnail.
#include "pictures/picture_op.h"

namespace chromalo::set3 {

namespace {

constexpr PictureOp kPicture[] = {
    // Ground, the tree's crown full of leaves, its trunk with a hole.
    Line(At(14, 262), At(498, 262), 7),
    Circle(At(250, 120), 150, 7, Aspect(0.55f)),
    Draw("c7bm140,100m154,91m168,100m154,109m140,100"),
    Draw("c7bm190,70m204,61m218,70m204,79m190,70"),
    Draw("c7bm250,58m264,49m278,58m264,67m250,58"),
    Draw("c7bm310,75m324,66m338,75m324,84m310,75"),
    Draw("c7bm350,110m364,101m378,110m364,119m350,110"),
    Draw("c7bm120,140m134,131m148,140m134,149m120,140"),
    Draw("c7bm175,125m189,116m203,125m189,134m175,125"),
    Draw("c7bm235,100m249,91m263,100m249,109m235,100"),
    Draw("c7bm290,130m304,121m318,130m304,139m290,130"),
    Draw("c7bm320,160m334,151m348,160m334,169m320,160"),
    Draw("c7bm200,162m214,153m228,162m214,171m200,162"),
    Draw("c7bm255,150m269,141m283,150m269,159m255,150"),
    Draw("c7bm228,199m222,262bm278,262m272,199"),
    Circle(At(250, 232), 9, 7),
    // Leaves falling and in two piles, a pumpkin with its stalk, a cloud.
    Draw("c7bm50,150m64,141m78,150m64,159m50,150"),
    Draw("c7bm420,220m434,211m448,220m434,229m420,220"),
    Draw("c7bm80,205m94,196m108,205m94,214m80,205"),
    Draw("c7bm440,160m454,151m468,160m454,169m440,160"),
    Draw("c7bm420,112m434,103m448,112m434,121m420,112"),
    Circle(At(400, 262), 60, 7, Arc(0, 3.1415927f, 0.4f)),
    Circle(At(100, 262), 50, 7, Arc(0, 3.1415927f, 0.4f)),
    Circle(At(175, 243), 22, 7),
    Circle(At(175, 243), 9, 7, Aspect(1.7f)),
    Line(At(175, 227), At(179, 219), 7),
    Draw("c7bm400,60e10r16e8r16f8r14f10g10l62h10"),
};

constexpr int kX = 304, kY = 128;  // cell 9
// An orange and red autumn tree.
constexpr PictureOp kThumbnail[] = {
    Circle(At(kX + 40, kY + 28), 34, 12, Aspect(0.55f)),
    Circle(At(kX + 40, kY + 28), 20, 14, Aspect(0.55f)),
    Box(At(kX + 36, kY + 46), At(kX + 44, kY + 68), 6),
    Line(At(kX + 4, kY + 68), At(kX + 76, kY + 68), 6),
    Point(At(kX + 12, kY + 58), 12),
    Point(At(kX + 66, kY + 62), 14),
};

}  // namespace

std::span<const PictureOp> Picture09() { return kPicture; }
std::span<const PictureOp> Thumbnail09() { return kThumbnail; }

}  // namespace chromalo::set3
