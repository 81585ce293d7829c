// Picture 10 of set 1, a three-masted sailing ship, and its thumbnail.
#include "pictures/picture_op.h"

namespace chromalo::set1 {

namespace {

// Each sail is bellied between two arcs of the same ellipse, its mast hidden behind
// it; each pennant is a thin slice of an ellipse whose point streams out from the
// masthead.
constexpr PictureOp kPicture[] = {
    Point(At(0, 0), 0),
    Draw("c7bd250br14r485"),  // the sea line
    // The hull: keel, the gunwale rising to stern and bow, then deck, stern, stem
    // and a wale along the side.
    Circle(At(265, 235), 150, 7, Arc(3.1415927f, 6.28f, 0.2f)),
    Circle(At(225, 193), 110, 7, Arc(3.1415927f, 4.712389f, 0.2f)),
    Circle(At(325, 195), 100, 7, Arc(4.712389f, 6.28f, 0.2f)),
    Draw("bd20l100bl110bu22d42br310bu40d30g10bu10br10l310"),
    // The main mast: sail, topsail, crow's nest and pennant.
    Circle(At(295, 105), 80, 7, Arc(1.2f, 3, 0.2f)),
    Circle(At(295, 160), 80, 7, Arc(1.2f, 3, 0.2f)),
    Draw("bl79bu57d55br108bu68d55bl54d70bu125u6bl28r56h20l16g20br28bu20u6bu6u16"),
    Circle(At(300, 41), 30, 7, Arc(-2.79f, -3.49f, 0.5f)),
    Circle(At(270, 52), 9, 7, Arc(-3.1415927f, -6.2831855f, 0.7f)),
    // The foremast: sail, forestay down to the bowsprit, jib and pennant.
    Circle(At(400, 120), 50, 7, Arc(1.4f, 3, 0.2f)),
    Circle(At(400, 160), 50, 7, Arc(1.4f, 3, 0.2f)),
    Draw("bl50bu41d40br58bu49d40bl28bd1d61bu101u56bd15f85g40bl5bu85d40r40"),
    Circle(At(410, 60), 30, 7, Arc(-2.79f, -3.49f, 0.5f)),
    // The mizzen mast: sail, topsail and pennant.
    Circle(At(169, 135), 40, 7, Arc(1, 3, 0.2f)),
    Circle(At(169, 175), 40, 7, Arc(1, 3, 0.2f)),
    Draw("bl40bu41d40br62bu46d40bl31bu1d44bu84u7bl21r42h14l14g14br21bu14u16"),
    Circle(At(190, 95), 30, 7, Arc(-2.79f, -3.49f, 0.5f)),
    Circle(At(75, 75), 35, 7),  // the sun and its rays
    Draw("br40r12bl92l12br52bu30u12bd72d12br28bu67e8bl64bd8h8br8bd58g8br64bu8f8"),
};

constexpr PictureOp kThumbnail[] = {
    Point(At(0, 0), 0),
    Circle(At(455, 143), 6),  // the sun, in the text colour left by cell 7
    Draw("c9bl59bd39r6e2f2r6e2f2r6e2f2r6e2f2r6e2f2r6e2f2r6e2f2r1"),  // the sea
    Draw("c7bl62bu12r50g6l38h6br25u30r7g2l5f20l20bu14g14r14"),        // the ship
};

}  // namespace

std::span<const PictureOp> Picture10() { return kPicture; }
std::span<const PictureOp> Thumbnail10() { return kThumbnail; }

}  // namespace chromalo::set1
