// Picture 7 of set 2 and its thumbnail: not drawn yet.
#include "pictures/set2/set2.h"

namespace chromalo::set2 {

std::span<const PictureOp> Picture07() { return {}; }
std::span<const PictureOp> Thumbnail07() { return {}; }

}  // namespace chromalo::set2
