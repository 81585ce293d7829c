// Picture 4 of set 1 and its thumbnail: not drawn yet.
#include "pictures/set1/set1.h"

namespace chromalo::set1 {

std::span<const PictureOp> Picture04() { return {}; }
std::span<const PictureOp> Thumbnail04() { return {}; }

}  // namespace chromalo::set1
