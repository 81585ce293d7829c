#include "backends/image_decoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>

#include "surface/image_size.h"

namespace chromalo {

DecodedImage DecodeImage(std::span<const std::uint8_t> bytes) {
  DecodedImage out;
  if (bytes.empty()) {
    out.error = "the file is empty";
    return out;
  }
  // The size the header declares is checked before any pixel is decoded, so only
  // kinds whose header is read here are taken.
  const auto size = ReadImageSize(bytes);
  if (!size) {
    out.error = "it is not a PNG, JPEG, WebP, GIF or BMP image";
    return out;
  }
  if (std::string problem = ImageSizeProblem(*size); !problem.empty()) {
    out.error = problem;
    return out;
  }
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!source) {
    out.error = "it cannot be read";
    return out;
  }
  using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
  Surface decoded(IMG_Load_RW(source, 1), SDL_FreeSurface);
  if (!decoded) {
    out.error = std::string("it is not an image that can be read (") + IMG_GetError() + ")";
    return out;
  }
  if (std::string problem = ImageSizeProblem({decoded->w, decoded->h}); !problem.empty()) {
    out.error = problem;
    return out;
  }
  Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  decoded.reset();
  if (!rgba) {
    out.error = "there is not enough memory for it";
    return out;
  }
  out.image.width = rgba->w;
  out.image.height = rgba->h;
  out.image.rgba.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(out.image.rgba.data() + static_cast<std::size_t>(y) * rgba->w * 4,
                static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                static_cast<std::size_t>(rgba->w) * 4);
  }
  return out;
}

}  // namespace chromalo
