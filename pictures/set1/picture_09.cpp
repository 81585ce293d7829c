// Picture 9 of set 1, a school of six fish, and its thumbnail.
#include "pictures/picture_op.h"

namespace chromalo::set1 {

namespace {

// Each fish is the same group entered from a pen-placing point; the clip to the
// canvas cuts the fish that swim off its edges.
constexpr PictureOp kPicture[] = {
    Point(At(0, 0), 0),
    Clip(14, 29, 499, 298),
    Point(At(60, 120), 0),  // fish 1
    Circle(By(150, 50), 100, 7, Arc(0.3f, 3, 0.2f)),     // back
    Draw("c7 bl100bu2d2bd1r4bd1r4bd1r4d2l4bd1l4bd1l4"),  // mouth
    Circle(By(100, 0), 100, 7, Arc(3.2f, 6, 0.2f)),      // belly
    Circle(By(20, -25), 50, 7, Arc(1, 3, 0.26666668f)),  // dorsal fin
    Draw("c7bu10bl30g6br4e6br6g6br4e6br8g4br34e4g4f5br49bd13u2e4r1e4r1e2r4f2r1f2r1f2r1f2r1f2"
         "d2g8d2f8d2l1g2l1g2l1g2l1g2l4h2l1h2l1h2l1h2l1h2"),  // fin rays and tail
    Circle(By(-170, -15), 6, 7),  // eye
    Circle(By(0, 0), 6, 7, Aspect(0.24f)),
    Draw("c7br60e16g16f30br10bu2h28e16br6g16f28"),  // gill chevrons
    Circle(By(0, -20), 8, 7, Aspect(0.24f)),  // two spots
    Circle(By(20, -8), 8, 7, Aspect(0.24f)),
    Point(At(200, 200), 0),  // fish 2
    Circle(By(150, 50), 100, 7, Arc(0.3f, 3, 0.2f)),     // back
    Draw("c7 bl100bu2d2bd1r4bd1r4bd1r4d2l4bd1l4bd1l4"),  // mouth
    Circle(By(100, 0), 100, 7, Arc(3.2f, 6, 0.2f)),      // belly
    Circle(By(20, -25), 50, 7, Arc(1, 3, 0.26666668f)),  // dorsal fin
    Draw("c7bu10bl30g6br4e6br6g6br4e6br8g4br34e4g4f5br49bd13u2e4r1e4r1e2r4f2r1f2r1f2r1f2r1f2"
         "d2g8d2f8d2l1g2l1g2l1g2l1g2l4h2l1h2l1h2l1h2l1h2"),  // fin rays and tail
    Circle(By(-170, -15), 6, 7),  // eye
    Circle(By(0, 0), 6, 7, Aspect(0.24f)),
    Draw("c7br60e16g16f30br10bu2h28e16br6g16f28"),  // gill chevrons
    Circle(By(0, -20), 8, 7, Aspect(0.24f)),  // two spots
    Circle(By(20, -8), 8, 7, Aspect(0.24f)),
    Point(At(150, 20), 0),  // fish 3
    Circle(By(150, 50), 100, 7, Arc(0.3f, 3, 0.2f)),     // back
    Draw("c7 bl100bu2d2bd1r4bd1r4bd1r4d2l4bd1l4bd1l4"),  // mouth
    Circle(By(100, 0), 100, 7, Arc(3.2f, 6, 0.2f)),      // belly
    Circle(By(20, -25), 50, 7, Arc(1, 3, 0.26666668f)),  // dorsal fin
    Draw("c7bu10bl30g6br4e6br6g6br4e6br8g4br34e4g4f5br49bd13u2e4r1e4r1e2r4f2r1f2r1f2r1f2r1f2"
         "d2g8d2f8d2l1g2l1g2l1g2l1g2l4h2l1h2l1h2l1h2l1h2"),  // fin rays and tail
    Circle(By(-170, -15), 6, 7),  // eye
    Circle(By(0, 0), 6, 7, Aspect(0.24f)),
    Draw("c7br60e16g16f30br10bu2h28e16br6g16f28"),  // gill chevrons
    Circle(By(0, -20), 8, 7, Aspect(0.24f)),  // two spots
    Circle(By(20, -8), 8, 7, Aspect(0.24f)),
    Point(At(-100, 50), 0),  // fish 4
    Circle(By(150, 50), 100, 7, Arc(0.3f, 3, 0.2f)),     // back
    Draw("c7 bl100bu2d2bd1r4bd1r4bd1r4d2l4bd1l4bd1l4"),  // mouth
    Circle(By(100, 0), 100, 7, Arc(3.2f, 6, 0.2f)),      // belly
    Circle(By(20, -25), 50, 7, Arc(1, 3, 0.26666668f)),  // dorsal fin
    Draw("c7bu10bl30g6br4e6br6g6br4e6br8g4br34e4g4f5br49bd13u2e4r1e4r1e2r4f2r1f2r1f2r1f2r1f2"
         "d2g8d2f8d2l1g2l1g2l1g2l1g2l4h2l1h2l1h2l1h2l1h2"),  // fin rays and tail
    Circle(By(-170, -15), 6, 7),  // eye
    Circle(By(0, 0), 6, 7, Aspect(0.24f)),
    Draw("c7br60e16g16f30br10bu2h28e16br6g16f28"),  // gill chevrons
    Circle(By(0, -20), 8, 7, Aspect(0.24f)),  // two spots
    Circle(By(20, -8), 8, 7, Aspect(0.24f)),
    Point(At(-60, 230), 0),  // fish 5
    Circle(By(150, 50), 100, 7, Arc(0.3f, 3, 0.2f)),     // back
    Draw("c7 bl100bu2d2bd1r4bd1r4bd1r4d2l4bd1l4bd1l4"),  // mouth
    Circle(By(100, 0), 100, 7, Arc(3.2f, 6, 0.2f)),      // belly
    Circle(By(20, -25), 50, 7, Arc(1, 3, 0.26666668f)),  // dorsal fin
    Draw("c7bu10bl30g6br4e6br6g6br4e6br8g4br34e4g4f5br49bd13u2e4r1e4r1e2r4f2r1f2r1f2r1f2r1f2"
         "d2g8d2f8d2l1g2l1g2l1g2l1g2l4h2l1h2l1h2l1h2l1h2"),  // fin rays and tail
    Circle(By(-170, -15), 6, 7),  // eye
    Circle(By(0, 0), 6, 7, Aspect(0.24f)),
    Draw("c7br60e16g16f30br10bu2h28e16br6g16f28"),  // gill chevrons
    Circle(By(0, -20), 8, 7, Aspect(0.24f)),  // two spots
    Circle(By(20, -8), 8, 7, Aspect(0.24f)),
    Point(At(310, 90), 0),  // fish 6
    Circle(By(150, 50), 100, 7, Arc(0.3f, 3, 0.2f)),     // back
    Draw("c7 bl100bu2d2bd1r4bd1r4bd1r4d2l4bd1l4bd1l4"),  // mouth
    Circle(By(100, 0), 100, 7, Arc(3.2f, 6, 0.2f)),      // belly
    Circle(By(20, -25), 50, 7, Arc(1, 3, 0.26666668f)),  // dorsal fin
    Draw("c7bu10bl30g6br4e6br6g6br4e6br8g4br34e4g4f5br49bd13u2e4r1e4r1e2r4f2r1f2r1f2r1f2r1f2"
         "d2g8d2f8d2l1g2l1g2l1g2l1g2l4h2l1h2l1h2l1h2l1h2"),  // fin rays and tail
    Circle(By(-170, -15), 6, 7),  // eye
    Circle(By(0, 0), 6, 7, Aspect(0.24f)),
    Draw("c7br60e16g16f30br10bu2h28e16br6g16f28"),  // gill chevrons
    Circle(By(0, -20), 8, 7, Aspect(0.24f)),  // two spots
    Circle(By(20, -8), 8, 7, Aspect(0.24f)),
    Unclip(),
};

constexpr PictureOp kThumbnail[] = {
    Point(At(0, 0), 0),
    Circle(At(343, 170), 15, 2, Aspect(0.2f)),                 // the body
    Draw("c10bl15h6d12e6br10bu3e4r6f3bl5bd7g3l4e3br10bu4d0"),  // tail, fins, eye
    Circle(At(364, 162), 2, 9),                                // three bubbles
    Circle(At(369, 151), 3, 9),
    Circle(At(375, 138), 4, 9),
};

}  // namespace

std::span<const PictureOp> Picture09() { return kPicture; }
std::span<const PictureOp> Thumbnail09() { return kThumbnail; }

}  // namespace chromalo::set1
