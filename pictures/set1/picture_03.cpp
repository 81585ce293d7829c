// Picture 3 of set 1 and its thumbnail: not drawn yet.
#include "pictures/set1/set1.h"

namespace chromalo::set1 {

std::span<const PictureOp> Picture03() { return {}; }
std::span<const PictureOp> Thumbnail03() { return {}; }

}  // namespace chromalo::set1
