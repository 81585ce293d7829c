// Picture 8 of set 2 and its thumbnail: not drawn yet.
#include "pictures/set2/set2.h"

namespace chromalo::set2 {

std::span<const PictureOp> Picture08() { return {}; }
std::span<const PictureOp> Thumbnail08() { return {}; }

}  // namespace chromalo::set2
