// Development tool: makes the colouring outline of an image file, as the program
// would for a picture of one's own, and writes it as a PNG with its region count.
//   chromalo_outline IN OUT.png [DETAIL]
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "backends/image_decoder.h"
#include "pictures/outline_maker.h"
#include "surface/png_writer.h"

int main(int argc, char** argv) {
  using namespace chromalo;
  if (argc < 3) {
    std::fprintf(stderr, "usage: chromalo_outline IN OUT.png [DETAIL 1..5]\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  const DecodedImage decoded = DecodeImage(bytes);
  if (!decoded.error.empty()) {
    std::fprintf(stderr, "%s: %s\n", argv[1], decoded.error.c_str());
    return 1;
  }
  constexpr int kWidth = 483, kHeight = 269;
  const OutlineResult made = MakeOutline(decoded.image, kWidth, kHeight, argc > 3 ? std::atoi(argv[3]) : kDetailDefault);
  if (!made.error.empty()) {
    std::fprintf(stderr, "%s: %s\n", argv[1], made.error.c_str());
    return 1;
  }
  const Rgb palette[] = {{255, 255, 255}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0},
                         {0, 0, 0},       {0, 0, 0}, {0, 0, 0}, {40, 40, 40}};
  if (std::string error = WriteIndexedPng(argv[2], kWidth, kHeight, made.outline.pixels, palette); !error.empty()) {
    std::fprintf(stderr, "%s: %s\n", argv[2], error.c_str());
    return 1;
  }
  std::printf("%s: %d regions, %s\n", argv[1], made.outline.regions, made.outline.line_art ? "line art" : "photo");
  return 0;
}
