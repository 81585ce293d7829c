// Renders the logo figure into a square icon by area averaging, which both shrinks
// (small icons) and enlarges (large ones) without jagged steps or lost lines.
#include "packaging/logo_icon.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "surface/draw_surface.h"
#include "title/logo.h"

namespace chromalo {

namespace {

// A surface pixel is shown this many times taller than wide on the 4:3 display.
constexpr double kPixelHeight = (static_cast<double>(kScreenWidth) / kScreenHeight) / (4.0 / 3.0);
// Blank margin around the figure, as a share of the icon's side.
constexpr double kMargin = 0.04;

struct Rgba {
  double r = 0, g = 0, b = 0, a = 0;  // premultiplied
};

// The figure's pixels, cropped to the figure: black that touches the logo
// rectangle's edge (the ground around the figure) becomes transparent.
std::vector<Rgba> LogoPixels(int& w, int& h) {
  DrawSurface surface;
  surface.EnterGraphicsMode();
  DrawLogoFigure(surface);
  w = kLogoRight - kLogoLeft + 1;
  h = kLogoBottom - kLogoTop + 1;
  std::vector<char> outside(static_cast<std::size_t>(w) * h, 0);
  std::vector<int> stack;
  auto colour = [&](int x, int y) { return surface.GetPixel(kLogoLeft + x, kLogoTop + y); };
  auto push = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    const std::size_t i = static_cast<std::size_t>(y) * w + x;
    if (outside[i] || colour(x, y) != 0) return;
    outside[i] = 1;
    stack.push_back(static_cast<int>(i));
  };
  for (int x = 0; x < w; ++x) push(x, 0), push(x, h - 1);
  for (int y = 0; y < h; ++y) push(0, y), push(w - 1, y);
  while (!stack.empty()) {
    const int i = stack.back();
    stack.pop_back();
    const int x = i % w, y = i / w;
    push(x + 1, y), push(x - 1, y), push(x, y + 1), push(x, y - 1);
  }
  int x1 = w, y1 = h, x2 = -1, y2 = -1;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (outside[static_cast<std::size_t>(y) * w + x]) continue;
      x1 = std::min(x1, x), y1 = std::min(y1, y), x2 = std::max(x2, x), y2 = std::max(y2, y);
    }
  }
  if (x2 < 0) x1 = y1 = x2 = y2 = 0;  // no figure: one transparent pixel
  std::vector<Rgba> pixels(static_cast<std::size_t>(x2 - x1 + 1) * (y2 - y1 + 1));
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) {
      if (outside[static_cast<std::size_t>(y) * w + x]) continue;
      const Rgb c = surface.DisplayRgb(colour(x, y));
      pixels[static_cast<std::size_t>(y - y1) * (x2 - x1 + 1) + (x - x1)] = {c.r / 255.0, c.g / 255.0, c.b / 255.0, 1.0};
    }
  }
  w = x2 - x1 + 1;
  h = y2 - y1 + 1;
  return pixels;
}

}  // namespace

std::vector<std::uint8_t> RenderLogoIcon(int size) {
  int w = 0, h = 0;
  const std::vector<Rgba> logo = LogoPixels(w, h);
  // Scale so that the figure, at its shown shape, fits inside the margins.
  const double shown_h = h * kPixelHeight;
  const double fit = size * (1 - 2 * kMargin);
  const double scale = fit / std::max<double>(w, shown_h);  // icon pixels per shown pixel
  const double sx = scale, sy = scale * kPixelHeight;          // icon pixels per logo pixel
  const double ox = (size - w * sx) / 2, oy = (size - h * sy) / 2;

  std::vector<std::uint8_t> out(static_cast<std::size_t>(size) * size * 4, 0);
  for (int py = 0; py < size; ++py) {
    // The icon pixel's footprint in logo pixels.
    const double y0 = (py - oy) / sy, y1 = (py + 1 - oy) / sy;
    for (int px = 0; px < size; ++px) {
      const double x0 = (px - ox) / sx, x1 = (px + 1 - ox) / sx;
      Rgba sum;
      const double area = (x1 - x0) * (y1 - y0);
      for (int ly = std::max(0, static_cast<int>(std::floor(y0))); ly < std::min(h, static_cast<int>(std::ceil(y1))); ++ly) {
        const double cy = std::min<double>(ly + 1, y1) - std::max<double>(ly, y0);
        for (int lx = std::max(0, static_cast<int>(std::floor(x0))); lx < std::min(w, static_cast<int>(std::ceil(x1))); ++lx) {
          const double c = cy * (std::min<double>(lx + 1, x1) - std::max<double>(lx, x0));
          const Rgba& p = logo[static_cast<std::size_t>(ly) * w + lx];
          sum.r += p.r * c, sum.g += p.g * c, sum.b += p.b * c, sum.a += p.a * c;
        }
      }
      std::uint8_t* o = &out[(static_cast<std::size_t>(py) * size + px) * 4];
      const double a = sum.a / area;
      if (a <= 0) continue;
      auto channel = [&](double v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v / sum.a, 0.0, 1.0) * 255)); };
      o[0] = channel(sum.r), o[1] = channel(sum.g), o[2] = channel(sum.b);
      o[3] = static_cast<std::uint8_t>(std::lround(std::clamp(a, 0.0, 1.0) * 255));
    }
  }
  return out;
}

}  // namespace chromalo
