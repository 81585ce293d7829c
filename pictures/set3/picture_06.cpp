// Picture 6 of set 3, two children with a kite and a ball, and its thumbnail.
#include "pictures/picture_op.h"

namespace chromalo::set3 {

namespace {

constexpr PictureOp kPicture[] = {
    // Grass line, the sun.
    Line(At(14, 258), At(498, 258), 7),
    Circle(At(70, 62), 28, 7),
    // The girl: head with a bow, eyes and smile, dress, legs, shoes, arms.
    Circle(At(170, 110), 24, 7),
    Draw("c7bm170,84m156,76m156,92m170,84m184,76m184,92m170,84"),
    Line(At(162, 104), At(162, 109), 7),
    Line(At(178, 104), At(178, 109), 7),
    Circle(At(170, 112), 9, 7, Arc(3.7f, 5.7f)),
    Draw("c7bm158,132m182,132m205,210m135,210m158,132"),
    Box(At(150, 210), At(162, 248), 7),
    Box(At(178, 210), At(190, 248), 7),
    Box(At(142, 248), At(163, 258), 7),
    Box(At(177, 248), At(198, 258), 7),
    Line(At(154, 150), At(124, 182), 7),
    Line(At(188, 151), At(228, 172), 7),
    // The boy: head, eyes and smile, shirt, trousers, shoes, arms.
    Circle(At(280, 110), 24, 7),
    Line(At(272, 104), At(272, 109), 7),
    Line(At(288, 104), At(288, 109), 7),
    Circle(At(280, 112), 9, 7, Arc(3.7f, 5.7f)),
    Draw("c7bm268,128m292,128m292,132"),
    Box(At(260, 132), At(300, 190), 7),
    Box(At(260, 190), At(300, 248), 7),
    Line(At(280, 206), At(280, 248), 7),
    Box(At(254, 248), At(280, 258), 7),
    Box(At(280, 248), At(306, 258), 7),
    Line(At(260, 145), At(228, 172), 7),
    Line(At(300, 145), At(338, 118), 7),
    // The kite on its string, with a long tail; the ball on the grass.
    Draw("c7bm400,40m432,78m400,122m368,78m400,40"),
    Line(At(400, 40), At(400, 122), 7),
    Line(At(368, 78), At(432, 78), 7),
    Line(At(400, 122), At(338, 118), 7),
    Draw("c7bm400,122m414,150m404,178m418,206"),
    Circle(At(380, 236), 24, 7),
    Circle(At(380, 236), 9, 7),
};

constexpr int kX = 40, kY = 128;  // cell 6
// Two children under a kite.
constexpr PictureOp kThumbnail[] = {
    Circle(At(kX + 22, kY + 22), 8, 14),
    Draw("c12bm58,158m66,158m74,184m50,184m58,158"),
    Circle(At(kX + 50, kY + 22), 8, 14),
    Box(At(kX + 43, kY + 30), At(kX + 57, kY + 48), 9),
    Draw("c11bm104,132m110,140m104,150m98,140m104,132"),
    Line(At(kX + 57, kY + 34), At(kX + 64, kY + 22), 15),
    Line(At(kX + 2, kY + 68), At(kX + 78, kY + 68), 2),
};

}  // namespace

std::span<const PictureOp> Picture06() { return kPicture; }
std::span<const PictureOp> Thumbnail06() { return kThumbnail; }

}  // namespace chromalo::set3
