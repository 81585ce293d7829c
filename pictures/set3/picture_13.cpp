// Picture 13 of set 3, a garden with a ladybird, a bee and a butterfly, and its thumbnail.
#include "pictures/picture_op.h"

namespace chromalo::set3 {

namespace {

constexpr PictureOp kPicture[] = {
    // Grass line, two flowers with petals round their middles, stems and leaves.
    Line(At(14, 240), At(498, 240), 7),
    Draw("c7bm90,130m105,137m109,124m127,121m117,110m127,99m109,96m105,83m90,90m75,83m71,96m53,99m63,110m53,121m71,124m75,137m90,130"),
    Circle(At(90, 110), 16, 7),
    Line(At(86, 131), At(86, 240), 7),
    Line(At(94, 131), At(94, 240), 7),
    Draw("c7bm94,215m120,190m120,184m94,200"),
    Draw("c7bm190,170m205,177m209,164m227,161m217,150m227,139m209,136m205,123m190,130m175,123m171,136m153,139m163,150m153,161m171,164m175,177m190,170"),
    Circle(At(190, 150), 16, 7),
    Line(At(186, 171), At(186, 240), 7),
    Line(At(194, 171), At(194, 240), 7),
    Draw("c7bm194,215m220,190m220,184m194,200"),
    // Ladybird on the grass: two wing cases with spots, and its head.
    Circle(At(330, 215), 30, 7),
    Line(At(330, 193), At(330, 237), 7),
    Circle(At(318, 207), 6, 7),
    Circle(At(318, 224), 6, 7),
    Circle(At(342, 207), 6, 7),
    Circle(At(342, 224), 6, 7),
    Draw("c7bm303,208m288,204m282,215m288,226m303,222"),
    // Bee with two stripes and two wings.
    Circle(At(290, 120), 22, 7, Aspect(0.6f)),
    Line(At(283, 107), At(283, 133), 7),
    Line(At(297, 107), At(297, 133), 7),
    Circle(At(281, 96), 9, 7, Aspect(1.2f)),
    Circle(At(300, 96), 9, 7, Aspect(1.2f)),
    Line(At(312, 120), At(318, 122), 7),
    // Butterfly: body, four wings with two spots, antennae; the sun.
    Circle(At(400, 92), 20, 7, Aspect(3)),
    Draw("c7bm390,85m350,55m345,100m390,95m390,85"),
    Draw("c7bm390,99m355,111m370,131m390,111m390,99"),
    Draw("c7bm410,85m450,55m455,100m410,95m410,85"),
    Draw("c7bm410,99m445,111m430,131m410,111m410,99"),
    Circle(At(366, 78), 6, 7),
    Circle(At(434, 78), 6, 7),
    Line(At(398, 72), At(390, 56), 7),
    Line(At(402, 72), At(410, 56), 7),
    Circle(At(460, 200), 26, 7),
};

constexpr int kX = 216, kY = 208;  // cell 13
// A red ladybird under a yellow flower.
constexpr PictureOp kThumbnail[] = {
    Circle(At(kX + 24, kY + 22), 14, 14),
    Circle(At(kX + 24, kY + 22), 5, 6),
    Line(At(kX + 24, kY + 33), At(kX + 24, kY + 66), 2),
    Circle(At(kX + 58, kY + 56), 10, 12),
    Line(At(kX + 58, kY + 49), At(kX + 58, kY + 63), 8),
    Line(At(kX + 2, kY + 67), At(kX + 78, kY + 67), 2),
};

}  // namespace

std::span<const PictureOp> Picture13() { return kPicture; }
std::span<const PictureOp> Thumbnail13() { return kThumbnail; }

}  // namespace chromalo::set3
