// Picture 3 of set 1, the Christmas tree, and its thumbnail.
#include "pictures/picture_op.h"

namespace chromalo::set1 {

namespace {

constexpr PictureOp kPicture[] = {
    Point(At(0, 0), 2),
    // the tree's outline, behind the two front presents
    Draw("bd254br174c7e28l16e30l14e28l14e26l12e24l10e22f22l10f24l12f26l14f28l14f30l16f28l10bl47"
         "l69bl47l11bu149br96"),
    Circle(By(-4, -15), 15, 7, Aspect(0.3f)),  // the two-ellipse top and its spike
    Circle(By(0, -8), 10, 7, Aspect(0.3f)),
    Draw("bl4 bu4 u4 e4 f4 d4"),
    Circle(By(0, 40), 5, 7),  // ten ball ornaments
    Circle(By(0, 45), 5, 7),
    Circle(By(10, 45), 5, 7),
    Circle(By(20, 25), 5, 7),
    Circle(By(-40, 0), 5, 7),
    Circle(By(-20, -15), 5, 7),
    Circle(By(-30, 20), 5, 7),
    Circle(By(40, -45), 5, 7),
    Circle(By(40, -15), 5, 7),
    Circle(By(-30, -40), 5, 7),
    // five wrapped presents
    Draw("bd108bl29l45d35r45u35l20d15r20d5l20d15l5u15l20u5r20u15br141l45d35r45u35l20d15r20d5l20"
         "d15l5u15l20u5r20u15bd6br93l45d35r45u35l20d15r20d5l20d15l5u15l20u5r20u15br75l45d35r45u35"
         "l20d15r20d5l20d15l5u15l20u5r20u15bu35l45d35r45u35l20d15r20d5l20d15l5u15l20u5r20u15"),
    // fireplace, mantelpiece, stockings, fire, hearth; the tree stand; wall base, corner
    Draw("bu77bl397r136d10l136u10bd11br10d89bu89br116d89bl92u28e8r52f8d28bl100d10r132u10bu1bl90eu"
         "eueueueueueueufdfdfdfdeueueueueueueueufdfdfdfdfdfdeueueueueufdfdfdfdfdfdfdfdfdfdfdbu88b"
         "r32d25g4l16h4e4r8u21bd7r12bu7bl98d25f4r16e4h4l8u21bd7bl12r12bd97br208d7bu7br16d7bl36r56"
         "d8l56u8bd9br6d19r44u19bu31bl273r4br2r6br2r22br2r66br2r22br2r6br2r33br160r48br47r31bu211"
         "d211f25"),
    // the framed mirror with its glints
    Draw("bu223bl453r84f8d72g8l84h8u72e8bd10br7r70f5d58g5l70h5u58e5bd36br7e22bd34bl20e6bd14br28"
         "e18"),
    // the hatching of the walls: diagonal stripes between the outlines they meet
    Draw("c7bm15,195f12bm15,155f12bm15,115f24bm15,75f20bm71,131f8bm145,205f34bm15,35f20bm111,131f8"),
    Draw("bm145,165f50bm49,29f12bm137,117f71bm89,29f12bm137,77f84bm129,29f106bm169,29f81bm309,169f"
         "70"),
    Draw("bm209,29f50bm275,95f121bm249,29f187bm441,221f18bm289,29f182bm329,29f142bm369,29f102bm409"
         ",29f62"),
    Draw("bm449,29f22bm473,47e18bm473,87e24bm473,127e24bm473,167e24bm473,207e24bm477,243e20"),
};

constexpr PictureOp kThumbnail[] = {
    Point(At(255, 54), 0),
    Draw("c10f12l5f14l6f16l26d16l10u16l26e16l6e14l5e12"),  // fir tree on its trunk
};

}  // namespace

std::span<const PictureOp> Picture03() { return kPicture; }
std::span<const PictureOp> Thumbnail03() { return kThumbnail; }

}  // namespace chromalo::set1
