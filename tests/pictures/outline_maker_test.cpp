// The outlines made of images: the rules of a picture a child can finish, the shape
// on the display, the lines of drawings and the edges of photos kept.
#include "pictures/outline_maker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "backends/image_decoder.h"
#include "surface/png_writer.h"

namespace chromalo {
namespace {

constexpr int kWidth = 483, kHeight = 269;  // the canvas inside its frame

RgbaImage Blank(int w, int h, std::uint8_t r = 255, std::uint8_t g = 255, std::uint8_t b = 255,
                std::uint8_t a = 255) {
  RgbaImage image{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4)};
  for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
    image.rgba[i] = r, image.rgba[i + 1] = g, image.rgba[i + 2] = b, image.rgba[i + 3] = a;
  }
  return image;
}

void Paint(RgbaImage& image, const std::function<bool(int, int)>& inside, std::uint8_t r, std::uint8_t g,
           std::uint8_t b, std::uint8_t a = 255) {
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (!inside(x, y)) continue;
      std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
      p[0] = r, p[1] = g, p[2] = b, p[3] = a;
    }
  }
}

// A pencil drawing photographed on paper: rings and boxes of 6-pixel lines, light
// falling off towards one corner, and speckled paper.
RgbaImage ScannedDrawing() {
  RgbaImage image = Blank(2400, 1800);
  std::uint32_t noise = 12345;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const auto ring = [&](int cx, int cy, int radius) {
        const double d = std::hypot(x - cx, y - cy);
        return std::abs(d - radius) < 3;
      };
      const auto box = [&](int x1, int y1, int x2, int y2) {
        const bool in_x = x >= x1 - 3 && x <= x2 + 3, in_y = y >= y1 - 3 && y <= y2 + 3;
        return (in_x && (std::abs(y - y1) <= 3 || std::abs(y - y2) <= 3)) ||
               (in_y && (std::abs(x - x1) <= 3 || std::abs(x - x2) <= 3));
      };
      const bool ink = ring(600, 600, 350) || ring(600, 600, 150) || ring(1700, 500, 300) ||
                       box(1300, 1000, 2200, 1600) || box(1500, 1150, 1800, 1450) || box(200, 1100, 1000, 1650) ||
                       box(300, 1200, 600, 1550) || ring(1950, 1300, 120);
      noise = noise * 1103515245 + 12345;
      const int speck = static_cast<int>((noise >> 16) % 24);
      const int light = 250 - (x + y) * 70 / (image.width + image.height);  // darker towards the far corner
      const int v = ink ? 60 + speck : light - speck;
      std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
      p[0] = static_cast<std::uint8_t>(v), p[1] = static_cast<std::uint8_t>(v), p[2] = static_cast<std::uint8_t>(v * 9 / 10);
    }
  }
  return image;
}

// Shapes of flat colours with soft edges, as a photo of toys might show.
RgbaImage ColouredShapes() {
  RgbaImage image = Blank(1600, 1200, 90, 160, 220);
  Paint(image, [](int, int y) { return y > 800; }, 80, 170, 60);                                 // grass
  Paint(image, [](int x, int y) { return std::hypot(x - 1300, y - 250) < 130; }, 250, 220, 40);  // sun
  Paint(image, [](int x, int y) { return x > 300 && x < 800 && y > 450 && y < 900; }, 200, 40, 40);  // house
  Paint(image, [](int x, int y) { return x > 480 && x < 620 && y > 650 && y < 900; }, 110, 60, 20);  // door
  Paint(image, [](int x, int y) { return std::abs(x - 550) < 330 - (y - 150) && y > 150 && y <= 450; }, 120, 120,
        120);  // roof
  Paint(image, [](int x, int y) { return std::hypot(x - 1150, y - 950) < 160; }, 240, 240, 240);  // ball
  return image;
}

// The screen-size image a test measures edges on, made independently of the
// conversion: each canvas pixel the plain mean of its block of the source.
struct Grey {
  int width, height;
  std::vector<int> v;
};

// The outline's shape on the canvas of the image, as the conversion fits it.
Grey Reduced(const RgbaImage& image, int& fx, int& fy, int& fw, int& fh) {
  if (static_cast<double>(image.width) / image.height >= kWidth / (kHeight * 1920.0 / 1400)) {
    fw = kWidth;
    fh = static_cast<int>(std::lround(image.height * kWidth * 1400.0 / (image.width * 1920.0)));
  } else {
    fh = kHeight;
    fw = static_cast<int>(std::lround(image.width * kHeight * 1920.0 / (image.height * 1400.0)));
  }
  fx = (kWidth - fw) / 2, fy = (kHeight - fh) / 2;
  Grey g{kWidth, kHeight, std::vector<int>(kWidth * kHeight, 255)};
  for (int ty = 0; ty < fh; ++ty) {
    for (int tx = 0; tx < fw; ++tx) {
      const int x0 = tx * image.width / fw, x1 = std::max(x0 + 1, (tx + 1) * image.width / fw);
      const int y0 = ty * image.height / fh, y1 = std::max(y0 + 1, (ty + 1) * image.height / fh);
      long sum = 0, n = 0;
      for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
          const std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
          sum += (p[0] * 30 + p[1] * 59 + p[2] * 11) / 100, ++n;
        }
      }
      g.v[(fy + ty) * kWidth + fx + tx] = static_cast<int>(sum / n);
    }
  }
  return g;
}

// The 4-connected parts of the paper: their sizes.
std::vector<int> PaperParts(const Outline& o) {
  std::vector<int> seen(o.pixels.size(), 0), sizes, stack;
  for (std::size_t s = 0; s < o.pixels.size(); ++s) {
    if (o.pixels[s] != kOutlinePaper || seen[s]) continue;
    int size = 0;
    seen[s] = 1;
    stack.push_back(static_cast<int>(s));
    while (!stack.empty()) {
      const int i = stack.back();
      stack.pop_back();
      ++size;
      const int x = i % o.width, y = i / o.width;
      for (const int j : {x > 0 ? i - 1 : -1, x + 1 < o.width ? i + 1 : -1, y > 0 ? i - o.width : -1,
                          y + 1 < o.height ? i + o.width : -1}) {
        if (j >= 0 && !seen[j] && o.pixels[j] == kOutlinePaper) seen[j] = 1, stack.push_back(j);
      }
    }
    sizes.push_back(size);
  }
  return sizes;
}

// Of the strong edges of the image inside its place on the canvas (a Sobel gradient
// above `strong`), the share that lies within 2 pixels of an outline line.
double EdgesNearLines(const Grey& g, const Outline& o, int strong, int fx, int fy, int fw, int fh) {
  long edges = 0, near = 0;
  for (int y = fy + 1; y + 1 < fy + fh; ++y) {
    for (int x = fx + 1; x + 1 < fx + fw; ++x) {
      const auto at = [&](int dx, int dy) { return g.v[(y + dy) * g.width + x + dx]; };
      const int gx = at(1, -1) + 2 * at(1, 0) + at(1, 1) - at(-1, -1) - 2 * at(-1, 0) - at(-1, 1);
      const int gy = at(-1, 1) + 2 * at(0, 1) + at(1, 1) - at(-1, -1) - 2 * at(0, -1) - at(1, -1);
      if (std::hypot(gx, gy) < strong) continue;
      ++edges;
      bool found = false;
      for (int dy = -2; dy <= 2 && !found; ++dy) {
        for (int dx = -2; dx <= 2 && !found; ++dx) {
          const int xx = x + dx, yy = y + dy;
          found = xx >= 0 && yy >= 0 && xx < o.width && yy < o.height && o.pixels[yy * o.width + xx] == kOutlineLine;
        }
      }
      near += found;
    }
  }
  return edges ? static_cast<double>(near) / edges : 1.0;
}

std::optional<RgbaImage> ImageFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  DecodedImage decoded = DecodeImage(bytes);
  if (!decoded.error.empty()) return std::nullopt;
  return std::move(decoded.image);
}

struct Source {
  std::string name;
  std::function<std::optional<RgbaImage>()> make;
};

const std::string kPhotos = "/usr/lib/python3/dist-packages/skimage/data/";

std::vector<Source> Sources() {
  std::vector<Source> sources = {{"scanned drawing", [] { return ScannedDrawing(); }},
                                 {"coloured shapes", [] { return ColouredShapes(); }}};
  for (const char* photo : {"astronaut.png", "chelsea.png", "coffee.png", "rocket.jpg", "horse.png", "camera.png",
                            "motorcycle_left.png"}) {
    sources.push_back({photo, [photo] { return ImageFile(kPhotos + photo); }});
  }
  return sources;
}

// With CHROMALO_OUTLINE_SHEETS=DIR the outlines are written there to be looked at.
void WriteForLooking(const std::string& name, const Outline& o) {
  const char* dir = std::getenv("CHROMALO_OUTLINE_SHEETS");
  if (!dir) return;
  const Rgb palette[8] = {{255, 255, 255}, {}, {}, {}, {}, {}, {}, {40, 40, 40}};
  std::string file = name;
  for (char& c : file) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '-';
  WriteIndexedPng(std::string(dir) + "/" + file + ".png", o.width, o.height, o.pixels, palette);
}

TEST(OutlineMaker, EveryImageMakesAPictureAChildCanFinishWithItsEdgesKept) {
  if (!std::filesystem::exists(kPhotos)) {
    if (std::getenv("CI")) FAIL() << "no photos at " << kPhotos << " (Debian's python3-skimage)";
    GTEST_SKIP() << "no photos at " << kPhotos << " (Debian's python3-skimage)";
  }
  for (const Source& source : Sources()) {
    const std::optional<RgbaImage> image = source.make();
    ASSERT_TRUE(image) << source.name;
    int fx, fy, fw, fh;
    const Grey grey = Reduced(*image, fx, fy, fw, fh);
    for (int detail = kDetailSimplest; detail <= kDetailMost; detail += 2) {
      SCOPED_TRACE(source.name + " at detail " + std::to_string(detail));
      const OutlineResult made = MakeOutline(*image, kWidth, kHeight, detail);
      ASSERT_EQ(made.error, "");
      const Outline& o = made.outline;
      WriteForLooking(source.name + "-" + std::to_string(detail), o);
      ASSERT_EQ(o.pixels.size(), static_cast<std::size_t>(kWidth) * kHeight);
      const std::vector<int> parts = PaperParts(o);
      EXPECT_EQ(static_cast<int>(parts.size()), o.regions);
      EXPECT_GE(o.regions, kOutlineFewestRegions);
      EXPECT_LE(o.regions, kOutlineMostRegions);
      EXPECT_GE(*std::min_element(parts.begin(), parts.end()), kOutlineMinRegion);
      // Strong edges: a step of a third of the grey range across a pixel.
      EXPECT_GE(EdgesNearLines(grey, o, 340, fx, fy, fw, fh), 0.5);
    }
  }
}

TEST(OutlineMaker, DrawingsKeepTheirClosedShapesAndPhotosTheirMainShapes) {
  const OutlineResult drawing = MakeOutline(ScannedDrawing(), kWidth, kHeight, kDetailDefault);
  ASSERT_EQ(drawing.error, "");
  EXPECT_TRUE(drawing.outline.line_art);
  // Eight closed shapes, two of them inside others: at least 9 parts with the paper.
  EXPECT_GE(drawing.outline.regions, 9);
  const OutlineResult shapes = MakeOutline(ColouredShapes(), kWidth, kHeight, kDetailDefault);
  ASSERT_EQ(shapes.error, "");
  EXPECT_FALSE(shapes.outline.line_art);
}

TEST(OutlineMaker, AThickLineGivesOneOutlineAlongItsMiddle) {
  // Rings drawn with a marker, from 2 to 8 canvas pixels across on their sides, as
  // a drawing at twice the canvas's size has them; eight rings and the paper are
  // parts enough that none is cut.
  constexpr int kRadius = 100;
  struct Ring {
    int cx, cy, thick;  // centre, and width in the drawing
  };
  constexpr Ring kRings[] = {{120, 200, 4}, {360, 200, 8},  {600, 200, 12}, {840, 200, 16},
                             {120, 540, 6}, {360, 540, 10}, {600, 540, 14}, {840, 540, 16}};
  RgbaImage image = Blank(966, 738);
  for (const Ring& r : kRings) {
    Paint(image, [&](int x, int y) { return std::abs(std::hypot(x - r.cx, y - r.cy) - kRadius) < r.thick / 2.0; },
          30, 30, 30);
  }
  int fx, fy, fw, fh;
  Reduced(image, fx, fy, fw, fh);
  const OutlineResult made = MakeOutline(image, kWidth, kHeight, kDetailDefault);
  ASSERT_EQ(made.error, "");
  const Outline& o = made.outline;
  WriteForLooking("thick-rings", o);
  EXPECT_EQ(o.regions, 9);
  const auto line = [&](int x, int y) { return o.pixels[static_cast<std::size_t>(y) * o.width + x] == kOutlineLine; };
  // Where the outline crosses a ring's side along a row or a column: each run of
  // line pixels, by its middle.
  const auto crossings = [&](bool across, int at, double mid, double half_width) {
    std::vector<double> runs;
    const int from = static_cast<int>(mid - half_width - 3), to = static_cast<int>(mid + half_width + 3);
    for (int i = from; i <= to; ++i) {
      const bool is_line = across ? line(i, at) : line(at, i);
      const bool before = i > from && (across ? line(i - 1, at) : line(at, i - 1));
      if (is_line && !before) runs.push_back(i);
      if (is_line && before) runs.back() += 0.5;
    }
    return runs;
  };
  const double sx = static_cast<double>(fw) / image.width, sy = static_cast<double>(fh) / image.height;
  for (const auto& [cx, cy, thick] : kRings) {
    SCOPED_TRACE("ring at " + std::to_string(cx) + ", " + std::to_string(cy) + ", " + std::to_string(thick) +
                 " pixels across");
    const int row = fy + static_cast<int>(cy * sy), column = fx + static_cast<int>(cx * sx);
    const struct { bool across; int at; double mid, half_width; } sides[] = {
        {true, row, fx + (cx - kRadius) * sx, thick * sx / 2},
        {true, row, fx + (cx + kRadius) * sx, thick * sx / 2},
        {false, column, fy + (cy - kRadius) * sy, thick * sy / 2},
        {false, column, fy + (cy + kRadius) * sy, thick * sy / 2}};
    for (const auto& side : sides) {
      const std::vector<double> runs = crossings(side.across, side.at, side.mid, side.half_width);
      ASSERT_EQ(runs.size(), 1u) << (side.across ? "row " : "column ") << side.at << " near " << side.mid;
      EXPECT_NEAR(runs[0], side.mid, 2.0) << (side.across ? "row " : "column ") << side.at;
    }
  }
}

TEST(OutlineMaker, ASquareStaysSquareOnTheDisplayAndTransparencyIsPaper) {
  // A square of nine coloured tiles on a transparent image: as the same drawn on white.
  RgbaImage clear = Blank(1000, 1000, 0, 0, 0, 0);
  RgbaImage white = Blank(1000, 1000);
  for (RgbaImage* image : {&clear, &white}) {
    for (int tile = 0; tile < 9; ++tile) {
      const int x0 = 250 + tile % 3 * 500 / 3, y0 = 250 + tile / 3 * 500 / 3;
      Paint(*image, [&](int x, int y) { return x >= x0 && x < x0 + 166 && y >= y0 && y < y0 + 166; },
            static_cast<std::uint8_t>(40 * tile), static_cast<std::uint8_t>(250 - 25 * tile), 120);
    }
  }
  const OutlineResult a = MakeOutline(clear, kWidth, kHeight, kDetailDefault);
  const OutlineResult b = MakeOutline(white, kWidth, kHeight, kDetailDefault);
  ASSERT_EQ(a.error, "");
  EXPECT_EQ(a.outline.pixels, b.outline.pixels);
  // The square's sides: the first and last line pixels of the middle row and column.
  const Outline& o = a.outline;
  int left = -1, right = -1, top = -1, bottom = -1;
  for (int x = 0; x < o.width; ++x) {
    if (o.pixels[(o.height / 2) * o.width + x] == kOutlineLine) right = x, left = left < 0 ? x : left;
  }
  for (int y = 0; y < o.height; ++y) {
    if (o.pixels[y * o.width + o.width / 2] == kOutlineLine) bottom = y, top = top < 0 ? y : top;
  }
  ASSERT_GT(right - left, 100);
  ASSERT_GT(bottom - top, 80);
  const double shown_ratio = (right - left) / ((bottom - top) * 1920.0 / 1400);
  EXPECT_NEAR(shown_ratio, 1.0, 0.03);
}

TEST(OutlineMaker, ImagesWithNothingToOutlineAreRefused) {
  EXPECT_NE(MakeOutline(RgbaImage{}, kWidth, kHeight, kDetailDefault).error, "");
  EXPECT_EQ(MakeOutline(Blank(300, 200), kWidth, kHeight, kDetailDefault).error, "it has nothing in it to outline");
  // One colour filling the whole canvas: nothing to outline either.
  EXPECT_EQ(MakeOutline(Blank(966, 738, 200, 10, 10), kWidth, kHeight, kDetailDefault).error,
            "it has nothing in it to outline");
}

TEST(OutlineMaker, TheMostDetailGivesMorePartsThanTheLeast) {
  for (const char* photo : {"chelsea.png", "coffee.png"}) {
    const std::optional<RgbaImage> image = ImageFile(kPhotos + photo);
    if (!image) GTEST_SKIP() << "no photos at " << kPhotos;
    const OutlineResult least = MakeOutline(*image, kWidth, kHeight, kDetailSimplest);
    const OutlineResult most = MakeOutline(*image, kWidth, kHeight, kDetailMost);
    EXPECT_GT(most.outline.regions, least.outline.regions + 10) << photo;
  }
}

}  // namespace
}  // namespace chromalo
