// Picture 2 of set 1, the castle, and its thumbnail.
#include "pictures/picture_op.h"

namespace chromalo::set1 {

namespace {

constexpr PictureOp kPicture[] = {
    Point(At(0, 0), 2),
    // left tower: pointed roof and flag
    Draw("bd140br103c7eueueueueueueueueueueueueueueueueueueueueueueueueueufdfdfdfdfdfdfdfdfdfdfdf"
         "dfdfdfdfdfdfdfdfdfdfdfdfdfdfdl52bu52br26u14l14f6r8"),
    // left tower: walls, windows
    Draw("bd61bl21d121bu121br42d121bu72bl26u20e5f5d20l10bd25br3r4d22l4u22"),
    // right tower: pointed roof and flag
    Draw("bu75br194eueueueueueueueueueueueueueueueueueueueueueueueueueufdfdfdfdfdfdfdfdfdfdfdfdfd"
         "fdfdfdfdfdfdfdfdfdfdfdfdfdl52bu52br26u14r14g6l8"),
    // right tower: walls, windows
    Draw("bd61bl21d121bu121br42d121bu72bl26u20e5f5d20l10bd25br3r4d22l4u22"),
    // front curtain wall: battlements, gate, windows
    Draw("bu25bl195r6d4r4u4r4d4r4u4r4d4r4u4r4d4r4u4r4d4r4u4r4d4r4u4r4d4r4u4r4d4r4u4r4d4r4u4r4d4r4"
         "u4r4d4r4u4r4d4r4u4r4d4r4u4r4d4r4u4r4d4r4u4r4d4r4u4r4d4r4u4r4d4r4u4r4d4r4u4r4d4r4u4r4d4"
         "r4u4r6bd72bl99u26e11f11d26bu36bl11d36bu40bl58u12e6f6d12l12br104u12e6f6d12l12"),
    // rear towers and back curtain wall
    Draw("bu33bl108u61r6d6r6u6r6d6r6u6r6d65bu39bl19u10e4f4d10l8bd39br83u65r6d6r6u6r6d6r6u6r6d61b"
         "u35bl19u10e4f4d10l8bd11bl130r6d4r4u4r4d4r4u4r7br30r6d4r4u4r4d4r4u4r4d4r4u4r4d4r4u4r4d4"
         "r4u4r4d4r4u4r4d4r4u4r6br30r7d4r4u4r4d4r4u4r6"),
    // the hill with the two-turret gatehouse
    Draw("bd2br44e27r14br76r2f9bu9bl87u42r4d4r4u4r4d4r4u4r4d16bd26u26r4d4r4u4r4d4r4u4r4d4r4u4r4d4"
         "r4u4r4u16bd42u42r4d4r4u4r4d4r4u4r4d42bl76r31br14r31bl45u10e7f7d10l14bu16bl25u8e4f4d8l8b"
         "r56u8e4f4d8l8"),
    // the road up the hill; the meadow's edge and a fir tree
    Draw("bd138bl8h40e30h32e20bd122br34h40e30h32e20bd60bl439r92bd62bl53u22l23e14l5e12l4e10f10l4"
         "f12l5f14l23d22"),
    // the moat's far bank, bridge planks, ripples; the mountain ridge
    Draw("bd1bl47r482bd6bl276r34bd6bl40r46bd6bl52r58bu11bl227r10bd8br46r10bu7br44r10bd1br140r10b"
         "d7br52r10bu9br48r10bd7br38r10bu147bl463e30f55re6be36e57f50e40f45bd17br33e72f41bf6f10b"
         "d43bl397g43bu92br192g42"),
    // snow caps, the sun's rays
    Draw("bu77bl23f4e4f4e4f4e4f4e4bd6br62f3e3f3e3f3e3f3e3bu6br122f4e4f4e4f4e4f4e4bu12bl352r8bl76"
         "l8bu25br42u4bd54d6bu50br25e6bd6bl56h6bd44br56f6bu6bl56g6"),
    Circle(At(70, 60), 30, 7),  // the sun
    Draw("bd203br157g24be24br22f24r225bl295l188"),  // moat, bridge and road
};

constexpr PictureOp kThumbnail[] = {
    Point(At(167, 106), 0),
    Draw("c15bu32bl33e6f5e15f15e3f4e14f5"),  // the mountain ridge
    // the castle: two towers, the wall between them, the gate
    Draw("c3bd47bl59u38r3d3r3u3r3d3r3u3r3d38br21u38r3d3r3u3r3d3r3u3r3d38bu24bl36r3d2r2u2r2d2r2u2"
         "r2d2r2u2r2d2r2u2r4bd24bl36r51bl30u11e4f4d11"),
    Draw("bu22bl23u6e2f2d6l4br36u6e2f2d6l4"),  // tower windows
};

}  // namespace

std::span<const PictureOp> Picture02() { return kPicture; }
std::span<const PictureOp> Thumbnail02() { return kThumbnail; }

}  // namespace chromalo::set1
