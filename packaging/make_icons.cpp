// Build-time tool: writes the program's icon at the usual sizes as RGBA PNGs in the
// layout of an icon theme (DIR/16x16/apps/chromalo.png, ...), or, with sizes given,
// as DIR/icon-SIZE.png for the browser build's web app manifest.
// Usage: chromalo_icons DIR [SIZE...]
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <filesystem>
#include <string>
#include <vector>

#include "packaging/logo_icon.h"

namespace {

constexpr int kSizes[] = {16, 32, 48, 64, 128, 256};

// Succeeds only when libpng raised no error and the file closed properly. The buffer must hold
// size * size * 4 bytes, since each row is read straight out of it.
bool WriteRgbaPng(const std::string& path, int size, const std::vector<std::uint8_t>& rgba) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  bool ok = png && info;
  // libpng reports an error by jumping back to this setjmp, which then returns non-zero and leads
  // to the else branch. The test of ok comes first because png_jmpbuf needs a valid png.
  if (ok && setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, file);
    png_set_IHDR(png, info, size, size, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < size; ++y) {
      png_write_row(png, &rgba[static_cast<std::size_t>(y) * size * 4]);
    }
    png_write_end(png, nullptr);
  } else {
    ok = false;
  }
  png_destroy_write_struct(&png, &info);
  // The close is evaluated first so that the file is closed even after a failure; its result
  // matters because buffered bytes may fail to reach the disk only here.
  return std::fclose(file) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: chromalo_icons DIR [SIZE...]\n");
    return 2;
  }
  std::vector<int> sizes(std::begin(kSizes), std::end(kSizes));
  const bool flat = argc > 2;
  if (flat) {
    sizes.clear();
    for (int i = 2; i < argc; ++i) {
      const int size = std::atoi(argv[i]);
      // atoi yields 0 for text that is no number, so the lower limit rejects that too. The whole
      // list is checked before the first icon is written.
      if (size < 16 || size > 1024) {
        std::fprintf(stderr, "chromalo_icons: size '%s' is not 16..1024\n", argv[i]);
        return 2;
      }
      sizes.push_back(size);
    }
  }
  for (int size : sizes) {
    const std::string number = std::to_string(size);
    const std::filesystem::path dir =
        flat ? std::filesystem::path(argv[1]) : std::filesystem::path(argv[1]) / (number + "x" + number) / "apps";
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    const std::string path = (dir / (flat ? "icon-" + number + ".png" : "chromalo.png")).string();
    // A directory error skips the rendering. The first failure ends the run with status 1, leaving
    // icons already written in place.
    if (error || !WriteRgbaPng(path, size, chromalo::RenderLogoIcon(size))) {
      std::fprintf(stderr, "chromalo_icons: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
