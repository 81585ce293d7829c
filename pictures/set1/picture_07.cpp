// Picture 7 of set 1, three aeroplanes under the letters "QV", and its thumbnail.
#include "pictures/picture_op.h"

namespace chromalo::set1 {

namespace {

// Each aeroplane is the same seven operations entered at the centre of its body;
// the second follows from where the first left the pen, the third from the letters.
constexpr PictureOp kPicture[] = {
    Point(At(0, 0), 0),
    Circle(By(108, 180), 75, 7, Arc(4.76f, 6.24f, 0.32f)),  // aeroplane 1: lower body
    Circle(By(0, 0), 75, 7, Arc(0.75f, 4.17f, 0.32f)),       // upper body
    Circle(By(90, -12), 35, 7, Aspect(0.36f)),               // nose
    // Lower wing, tail fin, upper wing, then "QV" on the fin.
    Draw("bl110bd15c7g60r45e60l45bl10bu25h30l20g10d20f17bu19br75e30r40g32"
         "bl113bu18r2f1d3g1l2h1u3e1br3bd4f2bu6d3f2e2u3bd6"),
    Circle(By(164, 15), 15, 7, Aspect(0.36f)),          // eye
    Circle(By(39, 7), 15, 7, Aspect(0.28f)),            // propeller
    Circle(By(-25, 2), 25, 7, Arc(3.5f, 4.5f, 0.32f)),  // smile
    Circle(By(95, -75), 75, 7, Arc(4.76f, 6.24f, 0.32f)),  // aeroplane 2: lower body
    Circle(By(0, 0), 75, 7, Arc(0.75f, 4.17f, 0.32f)),       // upper body
    Circle(By(90, -12), 35, 7, Aspect(0.36f)),               // nose
    // Lower wing, tail fin, upper wing, then "QV" on the fin.
    Draw("bl110bd15c7g60r45e60l45bl10bu25h30l20g10d20f17bu19br75e30r40g32"
         "bl113bu18r2f1d3g1l2h1u3e1br3bd4f2bu6d3f2e2u3bd6"),
    Circle(By(164, 15), 15, 7, Aspect(0.36f)),          // eye
    Circle(By(39, 7), 15, 7, Aspect(0.28f)),            // propeller
    Circle(By(-25, 2), 25, 7, Arc(3.5f, 4.5f, 0.32f)),  // smile
    Point(At(50, 50), 0),
    // The outline letters: the Q's ring with its tail, the Q's hole, then the V.
    Draw("c7bd7e7r24f7d28f7d8l8h5l25h7u31bd3br13r12f3d19g3l12h3u19e3"
         "br49bu10r19f20e20r20d10g40h40u9e1"),
    Circle(By(230, 180), 75, 7, Arc(4.76f, 6.24f, 0.32f)),  // aeroplane 3: lower body
    Circle(By(0, 0), 75, 7, Arc(0.75f, 4.17f, 0.32f)),       // upper body
    Circle(By(90, -12), 35, 7, Aspect(0.36f)),               // nose
    // Lower wing, tail fin, upper wing, then "QV" on the fin.
    Draw("bl110bd15c7g60r45e60l45bl10bu25h30l20g10d20f17bu19br75e30r40g32"
         "bl113bu18r2f1d3g1l2h1u3e1br3bd4f2bu6d3f2e2u3bd6"),
    Circle(By(164, 15), 15, 7, Aspect(0.36f)),          // eye
    Circle(By(39, 7), 15, 7, Aspect(0.28f)),            // propeller
    Circle(By(-25, 2), 25, 7, Arc(3.5f, 4.5f, 0.32f)),  // smile
};

constexpr PictureOp kThumbnail[] = {
    Text(19, 21, 14, "QV", 0),
    Point(At(168, 171), 0),
    Circle(By(0, 0), 15, 2, Aspect(0.2f)),  // the plane's body
    Draw("c2bu3bl10h4l4g1d4f2r1"),
    Circle(By(30, -3), 6, 2, Aspect(0.3f)),
    Draw("c2bl18bd4g8r6e8l6bu11br9g6r6e6l6"),  // wings
};

}  // namespace

std::span<const PictureOp> Picture07() { return kPicture; }
std::span<const PictureOp> Thumbnail07() { return kThumbnail; }

}  // namespace chromalo::set1
