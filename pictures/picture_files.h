// The picture files the build compiles, one per picture: its drawing and its
// thumbnail. The build writes the list from the chooser's table of pages.
#pragma once

#include <span>
#include <string_view>

#include "pictures/picture_op.h"

namespace chromalo {

using PictureSource = std::span<const PictureOp> (*)();

struct PictureFile {
  PictureSource picture;
  PictureSource thumbnail;
};

// The pictures of a folder in number order; empty for a folder no page names.
std::span<const PictureFile> PictureFiles(std::string_view folder);

// The Arrow Draw entry's thumbnail, a four-headed arrow under its name.
std::span<const PictureOp> ArrowDrawThumbnail();

}  // namespace chromalo
