// Picture 12 of set 2 and its thumbnail: not drawn yet.
#include "pictures/set2/set2.h"

namespace chromalo::set2 {

std::span<const PictureOp> Picture12() { return {}; }
std::span<const PictureOp> Thumbnail12() { return {}; }

}  // namespace chromalo::set2
