// Picture 6 of set 2 and its thumbnail: not drawn yet.
#include "pictures/set2/set2.h"

namespace chromalo::set2 {

std::span<const PictureOp> Picture06() { return {}; }
std::span<const PictureOp> Thumbnail06() { return {}; }

}  // namespace chromalo::set2
