#include "backends/image_decoder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "surface/image_size.h"

namespace chromalo {

namespace {

// PNG files are read by libpng's own simplified reader, which gives any kind (palette,
// grey, 16 bits, transparency) as 8-bit RGBA and says its errors to the caller rather
// than on standard error.
DecodedImage DecodePng(std::span<const std::uint8_t> bytes) {
  DecodedImage out;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    out.error = std::string("it is not a PNG image that can be read (") + image.message + ")";
    return out;
  }
  image.format = PNG_FORMAT_RGBA;
  out.image.width = static_cast<int>(image.width);
  out.image.height = static_cast<int>(image.height);
  out.image.rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, out.image.rgba.data(), 0, nullptr)) {
    out.error = std::string("it is not a PNG image that can be read (") + image.message + ")";
    out.image = {};
  }
  png_image_free(&image);
  return out;
}

bool IsPng(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= 8 && std::memcmp(bytes.data(), "\x89PNG\r\n\x1a\n", 8) == 0;
}

}  // namespace

DecodedImage DecodeImage(std::span<const std::uint8_t> bytes) {
  DecodedImage out;
  // The size the header declares is checked before any pixel is decoded, and only
  // PNG, JPEG and WebP are decoded: the image library's GIF reader crashes on some
  // damaged files.
  if (std::string problem = ImageFileProblem(bytes, bytes.size()); !problem.empty()) {
    out.error = problem;
    return out;
  }
  if (IsPng(bytes)) return DecodePng(bytes);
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

GivenImage ReadImageFile(const std::string& path) {
  GivenImage given;
  given.name = path;
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) {
    given.error = ec.message();
  } else if (size > kLargestImageFile) {
    given.error = ImageFileProblem({}, size);
  } else {
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    if (in.bad()) {
      given.error = "it cannot be read";
    } else {
      DecodedImage decoded = DecodeImage(bytes);
      given.error = std::move(decoded.error);
      given.image = std::move(decoded.image);
    }
  }
  return given;
}

}  // namespace chromalo
