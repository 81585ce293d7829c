// The Arrow Draw entry's cell: a four-headed arrow under its name.
#include "pictures/picture_files.h"

namespace chromalo {

namespace {
constexpr PictureOp kArrowDraw[] = {
    Text(29, 53, 14, "Arrow"),
    Text(30, 53, 14, "Draw"),
    Point(At(435, 255), 14),
    Draw("u9f3h3g3e3d18h3f3e3g3u9l9f3h3e3g3r18h3f3g3"),
};
}  // namespace

std::span<const PictureOp> ArrowDrawThumbnail() { return kArrowDraw; }

}  // namespace chromalo
