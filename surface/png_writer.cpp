/*
 * Turns pixel arrays into PNG bytes in memory, hands finished bytes to the file writer, and reads
 * indexed PNGs back. Both encoders feed EncodePng, which drives libpng and collects its output in
 * a vector; the Write functions add only the step to disk. libpng errors come back by a long jump
 * to the setjmp in the function that started the work, so what must be released there has to exist
 * before that point.
 */
#include "surface/png_writer.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <memory>

#include "surface/file_writer.h"

namespace chromalo {

namespace {

struct FileCloser {
  // unique_ptr calls this only for a non-null pointer, so a failed fopen never reaches fclose.
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// libpng reports through these instead of standard error: an error is kept for the
// caller's one-line message, warnings are dropped.
struct PngMessages {
  std::string error;
};
void OnPngError(png_structp png, png_const_charp message) {
  // The pointer is the one given when the png struct was created. Reading passes null, so its
  // message is dropped and only the failure remains.
  if (auto* messages = static_cast<PngMessages*>(png_get_error_ptr(png))) {
    messages->error = message ? message : "PNG error";
  }
  // libpng requires that an error handler does not return. The jump skips destructors, so no
  // object that needs one may be created between the setjmp and a libpng call that can fail.
  png_longjmp(png, 1);
}
void OnPngWarning(png_structp, png_const_charp) {}

void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}
// Memory needs no flushing, but a null callback would make libpng use its default one, which
// treats the io pointer as a FILE.
void NoFlush(png_structp) {}

std::string EncodePng(int width, int height, int colour_type, std::span<const Rgb> palette,
                      const std::uint8_t* rows, int row_bytes, std::vector<std::uint8_t>& out) {
  out.clear();
  PngMessages messages;
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, &messages, OnPngError, OnPngWarning);
  if (!png) return "out of memory";
  png_infop info = png_create_info_struct(png);
  // Built before the setjmp so that the error path returns normally and still frees it.
  std::vector<png_color> entries;
  for (const Rgb& c : palette) entries.push_back(png_color{c.r, c.g, c.b});
  // Entered either when the info struct could not be made, with no message set, or a second time
  // when OnPngError jumps back. Partial output is cleared, so a caller never sees half a picture.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    out.clear();
    return messages.error.empty() ? "out of memory" : messages.error;
  }
  png_set_write_fn(png, &out, AppendBytes, NoFlush);
  png_set_IHDR(png, info, width, height, 8, colour_type, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (colour_type == PNG_COLOR_TYPE_PALETTE) {
    png_set_PLTE(png, info, entries.data(), static_cast<int>(entries.size()));
  }
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    // The row offset is widened before multiplying so that it does not overflow int on large
    // pictures.
    png_write_row(png, const_cast<png_bytep>(rows + static_cast<std::size_t>(y) * row_bytes));
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return {};
}

std::string WriteEncoded(const std::string& path, const std::string& encode_error,
                         const std::vector<std::uint8_t>& bytes) {
  // After an encoding error the file writer is not called, so a file already at the path stays as
  // it was.
  return encode_error.empty() ? WriteFileReplacing(path, bytes) : encode_error;
}

}  // namespace

std::string EncodeIndexedPng(int width, int height, std::span<const std::uint8_t> pixels,
                             std::span<const Rgb> palette, std::vector<std::uint8_t>& out) {
  // One byte per pixel, so a row is width bytes long; pixels must hold width * height of them.
  return EncodePng(width, height, PNG_COLOR_TYPE_PALETTE, palette, pixels.data(), width, out);
}

std::string EncodeRgbPng(int width, int height, std::span<const Rgb> pixels,
                         std::vector<std::uint8_t>& out) {
  // The pixels are passed to libpng as packed bytes; padding in Rgb would shift the colours along
  // each row.
  static_assert(sizeof(Rgb) == 3);
  return EncodePng(width, height, PNG_COLOR_TYPE_RGB, {},
                   reinterpret_cast<const std::uint8_t*>(pixels.data()), width * 3, out);
}

std::string WriteIndexedPng(const std::string& path, int width, int height,
                            std::span<const std::uint8_t> pixels, std::span<const Rgb> palette) {
  std::vector<std::uint8_t> bytes;
  const std::string error = EncodeIndexedPng(width, height, pixels, palette, bytes);
  return WriteEncoded(path, error, bytes);
}

std::string WriteRgbPng(const std::string& path, int width, int height,
                        std::span<const Rgb> pixels) {
  std::vector<std::uint8_t> bytes;
  const std::string error = EncodeRgbPng(width, height, pixels, bytes);
  return WriteEncoded(path, error, bytes);
}

std::string WriteSurfacePng(const std::string& path, const DrawSurface& surface) {
  std::vector<Rgb> palette;
  // Entry c is colour c, so the page's bytes serve as palette indexes without conversion.
  for (int c = 0; c < 16; ++c) palette.push_back(surface.DisplayRgb(c));
  return WriteIndexedPng(path, kScreenWidth, kScreenHeight, surface.page(0), palette);
}

// Returns false when the file cannot be opened, is not an 8-bit palette PNG or fails to decode. If
// decoding fails in the rows, the outputs may already have been changed, so use them only after
// true.
bool ReadIndexedPng(const std::string& path, int& width, int& height,
                    std::vector<std::uint8_t>& pixels) {
  File file(std::fopen(path.c_str(), "rb"));
  if (!file) return false;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnPngError, OnPngWarning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_init_io(png, file.get());
  png_read_info(png, info);
  // At lower depths several pixels share a byte, two at 4 bits, and a row would no longer be width
  // bytes.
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
