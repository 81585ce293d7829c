// Picture 6 of set 1, the colouring book and crayons, and its thumbnail.
#include "pictures/picture_op.h"

namespace chromalo::set1 {

namespace {

// One crayon: label halves, paper band, body and pointed tip; the pen returns to
// its start.
constexpr std::string_view kCrayon = "u34r8br2r8d34l8bl2l8d6r18u44h8l2g8d38";

constexpr PictureOp kPicture[] = {
    Point(At(0, 0), 0),
    Circle(At(255, 210), 350, 7, Arc(3.95f, 5.475f, 0.16f)),  // the table edge
    Circle(At(255, 230), 350, 7, Arc(3.95f, 5.475f, 0.16f)),
    Circle(At(25, 100), 200, 7, Arc(0.5f, 1.63f, 0.2f)),      // the book's top edge
    Circle(At(25, 250), 200, 7, Arc(0.5f, 1.63f, 0.2f)),      // its stacked page edges
    Circle(At(25, 255), 210, 7, Arc(0.6f, 1.63f, 0.2f)),
    Circle(At(25, 260), 220, 7, Arc(0.66f, 1.61f, 0.2f)),
    Circle(At(25, 265), 230, 7, Arc(0.73f, 1.61f, 0.2f)),
    Draw("c7bu30bl10r182e3u150"),  // the book's bottom and right edge
    Circle(At(95, 140), 60, 7),    // the face on the page: head, eyes, nose
    Circle(By(-20, -20), 10, 7),
    Circle(By(40, 0), 10, 7),
    Circle(By(-20, 25), 10, 7),
    Point(At(250, 120), 7),  // nine crayons
    Draw(kCrayon),
    Point(At(300, 130), 7),
    Draw(kCrayon),
    Point(At(350, 110), 7),
    Draw(kCrayon),
    Point(At(280, 200), 7),
    Draw(kCrayon),
    Point(At(310, 230), 7),
    Draw(kCrayon),
    Point(At(230, 220), 7),
    Draw(kCrayon),
    Point(At(330, 160), 7),
    Draw(kCrayon),
    Point(At(430, 230), 7),
    Draw(kCrayon),
    Point(At(400, 200), 7),
    Draw(kCrayon),
    Point(At(423, 70), 7),  // the crayon box with its lid
    Draw("d30r75u30l75e42bd72bl42g20r95d20l95u20br20u20e30"),
};

constexpr PictureOp kThumbnail[] = {
    Point(At(48, 183), 0),
    Draw("c11br22u34r8br2r8d34l8bl2l8d6r18u44h8l2g8d38"),  // a crayon
};

}  // namespace

std::span<const PictureOp> Picture06() { return kPicture; }
std::span<const PictureOp> Thumbnail06() { return kThumbnail; }

}  // namespace chromalo::set1
