// Making the colouring outline of a 12-megapixel photo: the conversion alone, and
// with the decoding of the photo's JPEG file as the program reads it.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <vector>

#include "backends/image_decoder.h"
#include "pictures/outline_maker.h"

namespace chromalo {
namespace {

// The canvas is 483 x 269, so an outline made from this photo shrinks it more than eightfold
// across and elevenfold down.
constexpr int kWidth = 4000, kHeight = 3000;  // 12 megapixels
constexpr int kCanvasWidth = 483, kCanvasHeight = 269;

// A photo-like scene: smooth light, soft-edged shapes and sensor noise.
const RgbaImage& Photo() {
  // Built once, on the first call, and shared by both benchmarks; each calls it before its timing
  // loop, so the building isn't measured.
  static const RgbaImage photo = [] {
    RgbaImage image{kWidth, kHeight, std::vector<std::uint8_t>(static_cast<std::size_t>(kWidth) * kHeight * 4)};
    std::uint32_t noise = 1;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        // Unsigned arithmetic wraps at 32 bits, and the fixed seed gives the same noise on every
        // run, so timings compare like with like.
        noise = noise * 1664525 + 1013904223;
        // The top four bits give 0 to 15, hence -8 to 7 here. One value shifts all three channels,
        // so the noise alters brightness rather than hue.
        const int n = static_cast<int>(noise >> 28) - 8;
        const double d1 = std::hypot(x - 1200, y - 1400), d2 = std::hypot(x - 2900, y - 900);
        int r = 60 + y / 30, g = 110 + x / 60, b = 200 - y / 40;
        if (d1 < 700) r = 210, g = 80 + static_cast<int>(d1 / 20), b = 50;
        if (d2 < 450) r = 240, g = 220, b = 90 - static_cast<int>(d2 / 10);
        // Later shapes overwrite earlier ones. This lower band has a sawtooth edge, falling from y
        // = 2300 to 2379 over each 800 columns and then jumping back.
        if (y > 2300 + (x % 800) / 10) r = 70, g = 150 - (x % 97) / 4, b = 60;
        std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * kWidth + x) * 4];
        p[0] = static_cast<std::uint8_t>(std::clamp(r + n, 0, 255));
        p[1] = static_cast<std::uint8_t>(std::clamp(g + n, 0, 255));
        p[2] = static_cast<std::uint8_t>(std::clamp(b + n, 0, 255));
        p[3] = 255;
      }
    }
    return image;
  }();
  return photo;
}

void BM_Outline12Megapixels(benchmark::State& state) {
  const RgbaImage& photo = Photo();
  for (auto _ : state) {
    const OutlineResult made = MakeOutline(photo, kCanvasWidth, kCanvasHeight, static_cast<int>(state.range(0)));
    benchmark::DoNotOptimize(made.outline.pixels.data());
  }
}
BENCHMARK(BM_Outline12Megapixels)->Arg(kDetailSimplest)->Arg(kDetailDefault)->Arg(kDetailMost)
    ->Unit(benchmark::kMillisecond);

void BM_DecodeAndOutline12MegapixelJpeg(benchmark::State& state) {
  const RgbaImage& photo = Photo();
  // The surface borrows the photo's pixels instead of copying them, so the photo must outlive it;
  // saving only reads them, which is why the const can be cast away.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(photo.rgba.data()), kWidth,
                                                            kHeight, 32, kWidth * 4, SDL_PIXELFORMAT_RGBA32);
  // A memory stream can't grow its buffer, so this one is larger than the 48,000,000 bytes of raw
  // pixels.
  std::vector<std::uint8_t> jpeg(64u << 20);
  SDL_RWops* out = SDL_RWFromMem(jpeg.data(), static_cast<int>(jpeg.size()));
  IMG_SaveJPG_RW(surface, out, 0, 90);
  // The stream's position after saving is the JPEG's length. It must be read before the close, and
  // the resize keeps the unused tail from the decoder.
  jpeg.resize(static_cast<std::size_t>(SDL_RWtell(out)));
  SDL_RWclose(out);
  SDL_FreeSurface(surface);
  for (auto _ : state) {
    const DecodedImage decoded = DecodeImage(jpeg);
    const OutlineResult made = MakeOutline(decoded.image, kCanvasWidth, kCanvasHeight, kDetailDefault);
    benchmark::DoNotOptimize(made.outline.pixels.data());
  }
  state.counters["jpeg_bytes"] = static_cast<double>(jpeg.size());
}
BENCHMARK(BM_DecodeAndOutline12MegapixelJpeg)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace chromalo
