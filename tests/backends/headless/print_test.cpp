// Printing end to end: a headless run colours a picture and presses Ctrl+P and
// Ctrl+Shift+P; each PDF, rendered back to pixels by poppler's pdftoppm, shows the
// screenshot's canvas at its 4:3 shape on a landscape page, with the uncoloured
// canvas as white paper and the outlines dark.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "backends/print_page.h"
#include "program/layout.h"
#include "shell/print_page.h"
#include "surface/draw_surface.h"
#include "surface/png_writer.h"
#include "tests/support/temp_folder.h"

namespace chromalo {
namespace {

struct Rendered {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgb;
  std::uint32_t At(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
    return (std::uint32_t{rgb[i]} << 16) | (std::uint32_t{rgb[i + 1]} << 8) | rgb[i + 2];
  }
};

// Reads a binary PPM (P6, maxval 255) as pdftoppm writes it.
bool ReadPpm(const std::string& path, Rendered& out) {
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  int maxval = 0;
  if (!(in >> magic >> out.width >> out.height >> maxval) || magic != "P6" || maxval != 255) return false;
  in.get();
  out.rgb.resize(static_cast<std::size_t>(out.width) * out.height * 3);
  return static_cast<bool>(in.read(reinterpret_cast<char*>(out.rgb.data()), static_cast<std::streamsize>(out.rgb.size())));
}

bool HavePdftoppm() { return std::system("command -v pdftoppm >/dev/null 2>&1") == 0; }

class Printing : public testing::TempFolderTest {
 protected:
  static constexpr int kDpi = 200;

  // Renders page 1 of the PDF.
  Rendered Render(const std::string& pdf) {
    const std::string base = Path("rendered");
    const std::string command = "pdftoppm -r " + std::to_string(kDpi) + " -singlefile '" + pdf + "' '" + base + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    Rendered page;
    EXPECT_TRUE(ReadPpm(base + ".ppm", page));
    return page;
  }
};

TEST_F(Printing, PagesShowTheCanvasAndItsOutlineAtTheShownShape) {
  if (!HavePdftoppm()) {
    if (std::getenv("CI")) FAIL() << "pdftoppm (poppler-utils) is not installed";
    GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
  }
  // Picture 4 of page 1 with a blue-and-white striped fill and a solid one.
  std::ofstream(Path("s.txt")) << "wait 15\nkey space\nwait 2\nclick 344 85\nwait 1\nclick 567 200\nwait 0.5\n"
                                  "click 250 60\nwait 1\nclick 470 150\nwait 1\nscreenshot "
                               << Path("shot.png") << "\nkey ctrl+p\nwait 0.5\nkey ctrl+shift+p\nwait 0.5\n"
                               << "screenshot " << Path("after.png") << "\n";
  for (const PaperSize& paper : {kA4, kLetter}) {
    SCOPED_TRACE(paper.name);
    const std::string command = "PAPERSIZE=" + paper.name + " '" + CHROMALO_BINARY + "' --headless --script '" +
                                Path("s.txt") + "' --print '" + Path("page.pdf") + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    int w = 0, h = 0;
    std::vector<std::uint8_t> shot, after;
    ASSERT_TRUE(ReadIndexedPng(Path("shot.png"), w, h, shot));
    ASSERT_TRUE(ReadIndexedPng(Path("after.png"), w, h, after));
    EXPECT_EQ(after, shot);  // printing changed nothing on the screen

    const HitRegion area = layout::kPrintedCanvas;
    const int cw = area.x2 - area.x1 + 1, ch = area.y2 - area.y1 + 1;
    PrintPicture shape;
    shape.width = cw;
    shape.height = ch;
    shape.pixel_aspect = 3.0 * 640 / (4.0 * 350);
    const PageBox box = PlacePicture(shape, paper);
    // Landscape, and the shape the screen showed: 640 x 350 pixels at 4:3.
    EXPECT_GT(box.page_width, box.page_height);
    EXPECT_NEAR(box.width / box.height, (cw / 640.0 * 4) / (ch / 350.0 * 3), 1e-9);

    const DrawSurface palette;
    bool colours_seen[16] = {};
    for (const bool outline : {false, true}) {
      SCOPED_TRACE(outline ? "outline" : "picture");
      const Rendered page = Render(Path(outline ? "page-2.pdf" : "page.pdf"));
      ASSERT_EQ(page.width, static_cast<int>(box.page_width * kDpi / 72 + 0.5));
      const double px = kDpi / 72.0;
      int wrong = 0;
      for (int y = 0; y < ch && wrong < 5; ++y) {
        for (int x = 0; x < cw && wrong < 5; ++x) {
          const int colour = shot[static_cast<std::size_t>(area.y1 + y) * 640 + area.x1 + x];
          std::uint32_t expected = kPaper;
          if (colour == 7) {
            expected = kPrintedLine;
          } else if (colour != 0 && !outline) {
            const Rgb c = palette.DisplayRgb(colour);
            expected = (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
            colours_seen[colour] = true;
          }
          const int sx = static_cast<int>((box.x + (x + 0.5) * box.width / cw) * px);
          const int sy = static_cast<int>((box.y + (y + 0.5) * box.height / ch) * px);
          const std::uint32_t got = page.At(sx, sy);
          if (got != expected) {
            ADD_FAILURE() << "canvas pixel " << x << "," << y << " printed " << std::hex << got << " not " << expected;
            ++wrong;
          }
        }
      }
      // Outside the picture the page is blank paper.
      for (const auto& [sx, sy] : {std::pair{2, 2}, {page.width - 3, page.height - 3},
                                  {static_cast<int>((box.x - 3) * px), page.height / 2},
                                  {page.width / 2, static_cast<int>((box.y + box.height + 3) * px)}}) {
        EXPECT_EQ(page.At(sx, sy), kPaper) << sx << "," << sy;
      }
    }
    EXPECT_TRUE(colours_seen[9] && colours_seen[15]);  // the fills were printed in their colours
  }
}

}  // namespace
}  // namespace chromalo
