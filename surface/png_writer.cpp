#include "surface/png_writer.h"

#include <png.h>

#include <cstdio>
#include <memory>

namespace chromalo {

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

bool WritePng(const std::string& path, int width, int height, int colour_type,
              std::span<const Rgb> palette, const std::uint8_t* rows, int row_bytes) {
  File file(std::fopen(path.c_str(), "wb"));
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, width, height, 8, colour_type, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  std::vector<png_color> entries;
  for (const Rgb& c : palette) entries.push_back(png_color{c.r, c.g, c.b});
  if (colour_type == PNG_COLOR_TYPE_PALETTE) {
    png_set_PLTE(png, info, entries.data(), static_cast<int>(entries.size()));
  }
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    png_write_row(png, const_cast<png_bytep>(rows + static_cast<std::size_t>(y) * row_bytes));
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::fflush(file.get()) == 0;
}

}  // namespace

bool WriteIndexedPng(const std::string& path, int width, int height,
                     std::span<const std::uint8_t> pixels, std::span<const Rgb> palette) {
  return WritePng(path, width, height, PNG_COLOR_TYPE_PALETTE, palette, pixels.data(), width);
}

bool WriteRgbPng(const std::string& path, int width, int height, std::span<const Rgb> pixels) {
  static_assert(sizeof(Rgb) == 3);
  return WritePng(path, width, height, PNG_COLOR_TYPE_RGB, {},
                  reinterpret_cast<const std::uint8_t*>(pixels.data()), width * 3);
}

bool WriteSurfacePng(const std::string& path, const DrawSurface& surface) {
  std::vector<Rgb> palette;
  for (int c = 0; c < 16; ++c) palette.push_back(surface.DisplayRgb(c));
  return WriteIndexedPng(path, kScreenWidth, kScreenHeight, surface.page(0), palette);
}

bool ReadIndexedPng(const std::string& path, int& width, int& height,
                    std::vector<std::uint8_t>& pixels) {
  File file(std::fopen(path.c_str(), "rb"));
  if (!file) return false;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_init_io(png, file.get());
  png_read_info(png, info);
  if (png_get_color_type(png, info) != PNG_COLOR_TYPE_PALETTE || png_get_bit_depth(png, info) != 8) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  width = static_cast<int>(png_get_image_width(png, info));
  height = static_cast<int>(png_get_image_height(png, info));
  pixels.assign(static_cast<std::size_t>(width) * height, 0);
  for (int y = 0; y < height; ++y) png_read_row(png, pixels.data() + static_cast<std::size_t>(y) * width, nullptr);
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

}  // namespace chromalo
