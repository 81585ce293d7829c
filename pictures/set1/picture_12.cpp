// Picture 12 of set 1, the fire engine, and its thumbnail.
#include "pictures/picture_op.h"

namespace chromalo::set1 {

namespace {

constexpr PictureOp kPicture[] = {
    Point(At(0, 0), 0),
    // the cab with its windscreen and the body, its lower edge running over the mudguards
    Draw("bd225br78c7l33u85e35r85d25r305d99l38bu23bl30l65bl34bd22d1l161"),
    // the back of the cab, the front window, the door with its window and handle
    Draw("br23bu99d99bl108bu84e33r12d33l45br51bu35r50d90l50u90br6bd6r38d29l38u29br26bd44r8"),
    Circle(At(110, 230), 30, 7),  // front wheel with its mudguard
    Circle(By(0, 0), 20, 7),
    Circle(By(0, 0), 4, 7),
    Circle(By(0, -1), 32, 7, Arc(0, 3)),
    Circle(At(335, 230), 30, 7),  // the two rear wheels under one mudguard
    Circle(By(0, 0), 20, 7),
    Circle(By(0, 0), 4, 7),
    Circle(By(0, -1), 32, 7, Arc(1.5f, 3.1f)),
    Circle(At(400, 230), 30, 7),
    Circle(By(0, 0), 20, 7),
    Circle(By(0, 0), 4, 7),
    Circle(By(0, -1), 32, 7, Arc(0, 1.5f)),
    // the ladder's twenty rungs, right to left
    Draw("br64bu111"
         "l8u21r8l8bl4d21l8u21r8l8bl4d21l8u21r8l8bl4d21l8u21r8l8bl4d21l8u21r8l8bl4d21"
         "l8u21r8l8bl4d21l8u21r8l8bl4d21l8u21r8l8bl4d21l8u21r8l8bl4d21l8u21r8l8bl4d21"
         "l8u21r8l8bl4d21l8u21r8l8bl4d21l8u21r8l8bl4d21l8u21r8l8bl4d21l8u21r8l8bl4d21"
         "l8u21r8l8bl4d21l8u21r8l8bl4d21l8u21r8l8bl4d21l8u21r8l8bl4d21l8u21r8l8bl4d21"),
    // the ladder's rails and ends, its bracket and the turntable it rests on
    Draw("bl4bu25r248d29l248u29br244bd4d21bl228bd4d8br8u8br186d8br28u8"),
    Circle(At(230, 180), 24, 7),  // two hose reels
    Circle(By(0, 0), 14, 7),
    Circle(By(0, 0), 4, 7),
    Circle(At(368, 170), 24, 7),
    Circle(By(0, 0), 14, 7),
    Circle(By(0, 0), 4, 7),
    // three locker doors with their handles
    Draw("bl106bu28r34d78l34u78br138r62d54l62u54bl228r28d78l28u78br22bd33d8br96bu8d8br165bu18d8"),
    Circle(At(120, 93), 7, 7),  // the beacon on the cab roof
    Circle(At(53, 200), 5, 7),   // the headlight
    // the road and its dashed middle line
    Draw("bl38bd52r482bl477bd24"
         "r20br14r20br14r20br14r20br14r20br14r20br14r20br14"
         "r20br14r20br14r20br14r20br14r20br14r20br14r20"),
    // the bumper, the beacon's base and the rear light
    Draw("bl437bu51l7u14r7br67bu106u6r16d6br342bd40r5d10l5"),
};

constexpr PictureOp kThumbnail[] = {
    Point(At(0, 0), 0),
    Draw("bd257br137c12r2br16r17br8bu6r12br8bd6u17l45u8l12g6d19"),  // cab and body
    Circle(At(147, 258), 5, 6),  // wheels and their arches
    Circle(At(180, 258), 5, 6),
    Circle(At(192, 258), 5, 6),
    Circle(At(147, 257), 8, 12, Arc(0, 3.1415927f)),
    Circle(At(180, 257), 8, 12, Arc(1.5707964f, 3.1415927f)),
    Circle(At(192, 257), 8, 12, Arc(0, 1.5707964f)),
    Draw("bl47bu22r7d6l7u6"),                               // the cab window
    Draw("br13bu3c15r40d5l40u5br4d5br4u5br4d5br4u5br4d5br4u5br4d5br4u5br4d5"
         "bl32d3br32u3"),                                   // the ladder
    Draw("bl47bu6c13r4u3l4d3"),                             // the beacon
};

}  // namespace

std::span<const PictureOp> Picture12() { return kPicture; }
std::span<const PictureOp> Thumbnail12() { return kThumbnail; }

}  // namespace chromalo::set1
