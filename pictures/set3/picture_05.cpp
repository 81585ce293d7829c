// Picture 5 of set 3, the long-necked dinosaur, and its thumbnail.
#include "pictures/picture_op.h"

namespace chromalo::set3 {

namespace {

constexpr PictureOp kPicture[] = {
    // One outline: tail, back with three plates, long neck, head, legs and belly.
    Draw("c7bm40,232m100,215m150,180m200,160m260,160m300,175m330,140m350,90m365,65m385,57"
         "m410,62m416,76m390,82m376,92m362,140m348,190m350,262m322,262m318,228m242,228"
         "m240,262m212,262m206,222m150,215m100,236m40,242m40,232"),
    Draw("c7bm206,160m218,143m230,160m236,160m248,143m260,160"),
       Circle(At(391, 67), 6, 7),
    // Spots on the body.
    Circle(At(255, 195), 13, 7),
    Circle(At(292, 208), 10, 7),
    Circle(At(215, 196), 10, 7),
    // Ground, a smoking volcano, the sun.
    Line(At(14, 262), At(498, 262), 7),
    Draw("c7bm425,262m458,160m478,160m498,214"),
    Draw("c7bm440,140e8r12e8r10f10g8l14g6l12h8"),
    Circle(At(250, 70), 30, 7),
};

constexpr int kX = 392, kY = 48;  // cell 5
// A green long-necked dinosaur.
constexpr PictureOp kThumbnail[] = {
    Draw("c10bm402,110m420,94m442,92m452,78m456,62m466,60m466,66m460,68m456,100m456,114m450,114m448,102m424,104m422,114m416,114m414,104m402,110"),
    Line(At(kX + 4, kY + 66), At(kX + 76, kY + 66), 6),
};

}  // namespace

std::span<const PictureOp> Picture05() { return kPicture; }
std::span<const PictureOp> Thumbnail05() { return kThumbnail; }

}  // namespace chromalo::set3
