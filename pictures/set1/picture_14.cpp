// Picture 14 of set 1, the space shuttle, and its thumbnail.
#include "pictures/picture_op.h"

namespace chromalo::set1 {

namespace {

constexpr float kHalf = 3.1415927f;

constexpr PictureOp kPicture[] = {
    Point(At(0, 0), 0),
    // the fuel tank's sides and the tip of its nose
    Draw("br195bd90c7d100br60u100bl30bu38u6"),
    Circle(At(255, 90), 60, 7, Arc(2.094f, kHalf, 0.75f)),  // the tank's pointed nose
    Circle(At(195, 90), 60, 7, Arc(0, 1.047f, 0.75f)),
    Circle(At(225, 130), 25, 7, Arc(0, kHalf, 1.25f)),  // the orbiter's nose
    Circle(By(0, 0), 14, 7, Arc(0, kHalf, 1.25f)),      // and its cockpit window
    // the orbiter: fuselage, delta wings, tail fin, cargo bay doors and engine mounts
    Draw("bl11r22bl31d50g40d15r40d5r40u5r40u15h40u50bl23bd110u50r6d50bl15bu100r24d45l24u45br12"
         "d45bl12bd55d4br12bu4d4br12bu4d4bl30bd6r36"),
    Circle(At(213, 250), 6, 7, Arc(0, kHalf, 1)),  // three engine bells
    Circle(At(225, 250), 6, 7, Arc(0, kHalf, 1)),
    Circle(At(237, 250), 6, 7, Arc(0, kHalf, 1)),
    Line(At(390, 65), At(390, 35), 7),  // the lightning mast on the tower
    // the tower's core, braced by one diagonal a storey, and the swung-back access arm
    Draw("bl20bd50u10M+40,10u10d10bl40bd20u10d10M+40,-10d10bl40bd20u10M+40,10u10d10bl40bd20u10"
         "d10M+40,-10d10bl40bd20u10M+40,10u10d10bl40bd20u10d10M+40,-10d10bl40bd20u10M+40,10u10"
         "d10bl40bd20u10d10M+40,-10d10bl40bd20u10M+40,10u10d10"
         "bl80bu140l65d10r65bl10bu55"),
    // the tower's ten service floors
    Draw("bd15br10u10r120d10l120bd20u10r120d10l120bd20u10r120d10l120bd20u10r120d10l120"
         "bd20u10r120d10l120bd20u10r120d10l120bd20u10r120d10l120bd20u10r120d10l120"
         "bd20u10r120d10l120bd20u10r120d10l120"),
    // the launch pad: the platform, the flame hole and four legs
    Draw("bl180r310d17l310u17br57bd3r36d10l36u10bl47bd14d26br10u26br105d26br10u26br75d26br10u26"
         "br70d26br10u26"),
    Circle(At(100, 80), 30, 7),  // the moon
    // the horizon behind the shuttle and the tower, and nine stars
    Draw("bl85bd145r150br120r45br120r47bl462bu183d6bh3r6br127bu8d6bh3r6bl18bd82d6bh3r6bl113bd22"
         "d6bh3r6br67bd32d6bh3r6br187bu143d6bh3r6br172bd7d6bh3r6bl3bd92d6bh3r6bl188bu3d6bh3r6"),
    // the band round the tank
    Draw("bl98bu52r60"),
};

constexpr PictureOp kThumbnail[] = {
    Point(At(0, 0), 0),
    // the fuel tank and, in front of it, the shuttle with its wings
    Draw("bd266br330c12u34e5f5d34l10c11br2bu4u18e3f3d18l6bu12g8d4r8br6bu12f8d4l8"),
    // the launch tower with its floors, mast and arm
    Draw("br14bd4c7u44r20d44l20bu5r20bu5l20bu5r20bu5l20bu5r20bu5l20bu5r20bu5l20"
         "br10bu4u6bl10bd24l11"),
    Draw("bl32bd16c9r16br20r6br22r5"),  // the horizon
    Circle(At(318, 226), 6, 14),        // the sun
};

}  // namespace

std::span<const PictureOp> Picture14() { return kPicture; }
std::span<const PictureOp> Thumbnail14() { return kThumbnail; }

}  // namespace chromalo::set1
