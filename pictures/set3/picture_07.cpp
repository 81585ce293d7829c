// Picture 7 of set 3, the birthday cake, and its thumbnail.
#include "pictures/picture_op.h"

namespace chromalo::set3 {

namespace {

constexpr PictureOp kPicture[] = {
    // Table, and the cake on its stand: two tiers, each with icing dripping over it.
    Line(At(14, 262), At(498, 262), 7),
    Box(At(120, 238), At(380, 250), 7),
    Line(At(200, 250), At(190, 262), 7),
    Line(At(300, 250), At(310, 262), 7),
    Box(At(140, 170), At(360, 238), 7),
    Draw("c7bm140,185f6e6f6e6f6e6f6e6f6e6f6e6f6e6f6e6f6e6f6e6f6e6f6e6f6e6f6e6f6e6f6e6f6e6f6e6r4"),
    Box(At(185, 110), At(315, 170), 7),
    Draw("c7bm185,122f6e6f6e6f6e6f6e6f6e6f6e6f6e6f6e6f6e6f6e6r10"),
    // Cherries on the lower tier, five candles with their flames.
    Circle(At(175, 215), 9, 7),
    Circle(At(225, 215), 9, 7),
    Circle(At(275, 215), 9, 7),
    Circle(At(325, 215), 9, 7),
    Box(At(195, 82), At(205, 110), 7),
    Draw("c7bm200,58m206,69m200,78m194,69m200,58"),
    Box(At(220, 82), At(230, 110), 7),
    Draw("c7bm225,58m231,69m225,78m219,69m225,58"),
    Box(At(245, 82), At(255, 110), 7),
    Draw("c7bm250,58m256,69m250,78m244,69m250,58"),
    Box(At(270, 82), At(280, 110), 7),
    Draw("c7bm275,58m281,69m275,78m269,69m275,58"),
    Box(At(295, 82), At(305, 110), 7),
    Draw("c7bm300,58m306,69m300,78m294,69m300,58"),
    // Two balloons on strings, a present with a ribbon and a bow.
    Circle(At(65, 90), 34, 7, Aspect(1.3f)),
    Line(At(65, 124), At(75, 230), 7),
    Circle(At(440, 80), 34, 7, Aspect(1.3f)),
    Line(At(440, 114), At(430, 180), 7),
    Box(At(400, 200), At(480, 262), 7),
    Line(At(440, 200), At(440, 262), 7),
    Line(At(400, 228), At(480, 228), 7),
    Circle(At(428, 191), 11, 7, Aspect(0.55f)),
    Circle(At(452, 191), 11, 7, Aspect(0.55f)),
};

constexpr int kX = 128, kY = 128;  // cell 7
// A pink birthday cake with candles.
constexpr PictureOp kThumbnail[] = {
    Box(At(kX + 10, kY + 44), At(kX + 70, kY + 64), 13),
    Box(At(kX + 22, kY + 28), At(kX + 58, kY + 44), 13),
    Line(At(kX + 4, kY + 66), At(kX + 76, kY + 66), 6),
    Line(At(kX + 30, kY + 18), At(kX + 30, kY + 27), 15),
    Line(At(kX + 40, kY + 18), At(kX + 40, kY + 27), 15),
    Line(At(kX + 50, kY + 18), At(kX + 50, kY + 27), 15),
    Point(At(kX + 30, kY + 15), 14),
    Point(At(kX + 40, kY + 15), 14),
    Point(At(kX + 50, kY + 15), 14),
};

}  // namespace

std::span<const PictureOp> Picture07() { return kPicture; }
std::span<const PictureOp> Thumbnail07() { return kThumbnail; }

}  // namespace chromalo::set3
