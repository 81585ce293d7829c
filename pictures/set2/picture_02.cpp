// Picture 2 of set 2 and its thumbnail: not drawn yet.
#include "pictures/set2/set2.h"

namespace chromalo::set2 {

std::span<const PictureOp> Picture02() { return {}; }
std::span<const PictureOp> Thumbnail02() { return {}; }

}  // namespace chromalo::set2
