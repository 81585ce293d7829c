#include "surface/font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace chromalo {
namespace {

bool Pixel(const Glyph& glyph, int row, int col) { return (glyph[row] >> (7 - col)) & 1; }

std::string Picture(const Glyph& glyph) {
  std::string text;
  for (int row = 0; row < 8; ++row) {
    for (int col = 0; col < 8; ++col) text += Pixel(glyph, row, col) ? '#' : '.';
    text += '\n';
  }
  return text;
}

TEST(FontTest, BlankCodesAndFullBlock) {
  for (int code : {0, 32, 255}) {
    for (std::uint8_t row : kFont[code]) EXPECT_EQ(row, 0) << "code " << code;
  }
  for (std::uint8_t row : kFont[219]) EXPECT_EQ(row, 0xFF);
}

// Every other code has a glyph of its own: a character mapped to a missing or
// shared bitmap shows up here.
TEST(FontTest, EveryOtherGlyphIsDrawnAndUnique) {
  std::set<Glyph> seen;
  for (int code = 0; code < 256; ++code) {
    if (code == 0 || code == 32 || code == 255) continue;
    EXPECT_NE(kFont[code], Glyph{}) << "code " << code << " is blank";
    EXPECT_TRUE(seen.insert(kFont[code]).second) << "code " << code << " repeats a glyph";
  }
}

enum Line : int { kNone, kSingle, kDouble };

// Rows where a horizontal stroke crosses the left or right edge, and columns
// where a vertical stroke crosses the top or bottom edge, as bit masks.
constexpr std::uint8_t kHorizontalRows[] = {0, 1 << 4, (1 << 2) | (1 << 4)};
constexpr std::uint8_t kVerticalCols[] = {0, (1 << 3) | (1 << 4),
                                          (1 << 2) | (1 << 3) | (1 << 5) | (1 << 6)};

struct BoxCase {
  int code;
  Line left, right, up, down;
};

constexpr BoxCase kBoxCases[] = {
    {0xB3, kNone, kNone, kSingle, kSingle},     {0xB4, kSingle, kNone, kSingle, kSingle},
    {0xB5, kDouble, kNone, kSingle, kSingle},   {0xB6, kSingle, kNone, kDouble, kDouble},
    {0xB7, kSingle, kNone, kNone, kDouble},     {0xB8, kDouble, kNone, kNone, kSingle},
    {0xB9, kDouble, kNone, kDouble, kDouble},   {0xBA, kNone, kNone, kDouble, kDouble},
    {0xBB, kDouble, kNone, kNone, kDouble},     {0xBC, kDouble, kNone, kDouble, kNone},
    {0xBD, kSingle, kNone, kDouble, kNone},     {0xBE, kDouble, kNone, kSingle, kNone},
    {0xBF, kSingle, kNone, kNone, kSingle},     {0xC0, kNone, kSingle, kSingle, kNone},
    {0xC1, kSingle, kSingle, kSingle, kNone},   {0xC2, kSingle, kSingle, kNone, kSingle},
    {0xC3, kNone, kSingle, kSingle, kSingle},   {0xC4, kSingle, kSingle, kNone, kNone},
    {0xC5, kSingle, kSingle, kSingle, kSingle}, {0xC6, kNone, kDouble, kSingle, kSingle},
    {0xC7, kNone, kSingle, kDouble, kDouble},   {0xC8, kNone, kDouble, kDouble, kNone},
    {0xC9, kNone, kDouble, kNone, kDouble},     {0xCA, kDouble, kDouble, kDouble, kNone},
    {0xCB, kDouble, kDouble, kNone, kDouble},   {0xCC, kNone, kDouble, kDouble, kDouble},
    {0xCD, kDouble, kDouble, kNone, kNone},     {0xCE, kDouble, kDouble, kDouble, kDouble},
    {0xCF, kDouble, kDouble, kSingle, kNone},   {0xD0, kSingle, kSingle, kDouble, kNone},
    {0xD1, kDouble, kDouble, kNone, kSingle},   {0xD2, kSingle, kSingle, kNone, kDouble},
    {0xD3, kNone, kSingle, kDouble, kNone},     {0xD4, kNone, kDouble, kSingle, kNone},
    {0xD5, kNone, kDouble, kNone, kSingle},     {0xD6, kNone, kSingle, kNone, kDouble},
    {0xD7, kSingle, kSingle, kDouble, kDouble}, {0xD8, kDouble, kDouble, kSingle, kSingle},
    {0xD9, kSingle, kNone, kSingle, kNone},     {0xDA, kNone, kSingle, kNone, kSingle},
};

// An edge stroke: the component of the glyph (four-connected set pixels) that a
// run of set pixels on one edge belongs to.
std::vector<int> EdgeStrokeComponents(const Glyph& glyph) {
  std::array<std::array<int, 8>, 8> label{};
  int next = 0;
  for (int r = 0; r < 8; ++r) {
    for (int c = 0; c < 8; ++c) {
      if (!Pixel(glyph, r, c) || label[r][c] != 0) continue;
      ++next;
      std::vector<std::pair<int, int>> stack{{r, c}};
      label[r][c] = next;
      while (!stack.empty()) {
        auto [y, x] = stack.back();
        stack.pop_back();
        const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const auto& step : steps) {
          const int ny = y + step[0], nx = x + step[1];
          if (ny < 0 || ny > 7 || nx < 0 || nx > 7) continue;
          if (!Pixel(glyph, ny, nx) || label[ny][nx] != 0) continue;
          label[ny][nx] = next;
          stack.push_back({ny, nx});
        }
      }
    }
  }
  std::vector<int> components;
  auto edge = [&](auto at) {
    for (int i = 0; i < 8; ++i) {
      const auto [r, c] = at(i);
      const bool starts_run = i == 0 || !Pixel(glyph, at(i - 1).first, at(i - 1).second);
      if (Pixel(glyph, r, c) && starts_run) components.push_back(label[r][c]);
    }
  };
  edge([](int i) { return std::pair{i, 0}; });
  edge([](int i) { return std::pair{i, 7}; });
  edge([](int i) { return std::pair{0, i}; });
  edge([](int i) { return std::pair{7, i}; });
  return components;
}

// Each stroke reaches exactly the edges it should, at the shared stroke
// positions, and runs through the glyph to another edge, so pieces written side
// by side join without gaps or dead ends.
TEST(FontTest, BoxDrawingStrokesReachTheCellEdges) {
  for (const BoxCase& box : kBoxCases) {
    const Glyph& glyph = kFont[box.code];
    SCOPED_TRACE(testing::Message() << "code 0x" << std::hex << box.code << "\n"
                                    << Picture(glyph));
    std::uint8_t left = 0, right = 0, top = 0, bottom = 0;
    for (int i = 0; i < 8; ++i) {
      left |= Pixel(glyph, i, 0) << i;
      right |= Pixel(glyph, i, 7) << i;
      top |= Pixel(glyph, 0, i) << i;
      bottom |= Pixel(glyph, 7, i) << i;
    }
    EXPECT_EQ(left, kHorizontalRows[box.left]);
    EXPECT_EQ(right, kHorizontalRows[box.right]);
    EXPECT_EQ(top, kVerticalCols[box.up]);
    EXPECT_EQ(bottom, kVerticalCols[box.down]);

    const std::vector<int> strokes = EdgeStrokeComponents(glyph);
    for (std::size_t i = 0; i < strokes.size(); ++i) {
      int others = 0;
      for (std::size_t j = 0; j < strokes.size(); ++j) others += j != i && strokes[j] == strokes[i];
      EXPECT_GT(others, 0) << "edge stroke " << i << " ends inside the cell";
    }
  }
}

// The frame pieces, pixel for pixel: the frames' inner lines sit at fixed screen
// positions (double strokes in columns 2-3 and 5-6 and rows 2 and 4, single
// strokes in columns 3-4 and row 4).
TEST(FontTest, FramePiecesHaveTheirStrokePositions) {
  struct Case {
    int code;
    const char* picture;
  };
  const Case cases[] = {
      {0xBA, "..##.##.\n..##.##.\n..##.##.\n..##.##.\n..##.##.\n..##.##.\n..##.##.\n..##.##.\n"},
      {0xCD, "........\n........\n########\n........\n########\n........\n........\n........\n"},
      {0xB3, "...##...\n...##...\n...##...\n...##...\n...##...\n...##...\n...##...\n...##...\n"},
      {0xC4, "........\n........\n........\n........\n########\n........\n........\n........\n"},
      {0xC9, "........\n........\n..######\n..##....\n..##.###\n..##.##.\n..##.##.\n..##.##.\n"},
      {0xBB, "........\n........\n#######.\n.....##.\n####.##.\n..##.##.\n..##.##.\n..##.##.\n"},
      {0xC8, "..##.##.\n..##.##.\n..##.###\n..##....\n..######\n........\n........\n........\n"},
      {0xBC, "..##.##.\n..##.##.\n####.##.\n.....##.\n#######.\n........\n........\n........\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Picture(kFont[c.code]), c.picture) << "code 0x" << std::hex << c.code;
  }
}

// A frame of text cells drawn on a bare 640 x 350 pixel screen, as the text grid
// lays glyphs out: cell (row r, column c) covers x 8(c-1)..8c-1, y 8(r-1)..8r-1.
class FrameScreen {
 public:
  static constexpr int kWidth = 640, kHeight = 350;

  void Put(int row, int col, int code) {
    const int x0 = 8 * (col - 1), y0 = 8 * (row - 1);
    for (int r = 0; r < 8; ++r) {
      for (int c = 0; c < 8; ++c) set_[(y0 + r) * kWidth + x0 + c] = Pixel(kFont[code], r, c);
    }
  }

  // Corner, edge and corner pieces as the program's text frames place them.
  void Frame(int top, int bottom, int left, int width, const int (&pieces)[6]) {
    const int right = left + width + 1;
    for (int row : {top, bottom}) {
      Put(row, left, row == top ? pieces[0] : pieces[2]);
      for (int col = left + 1; col < right; ++col) Put(row, col, pieces[5]);
      Put(row, right, row == top ? pieces[1] : pieces[3]);
    }
    for (int row = top + 1; row < bottom; ++row) {
      Put(row, left, pieces[4]);
      Put(row, right, pieces[4]);
    }
  }

  bool At(int x, int y) const { return set_[y * kWidth + x]; }

  // Four-connected region of clear pixels around (x, y), as a boundary fill sees it.
  std::vector<std::pair<int, int>> Region(int x, int y) const {
    std::vector<bool> seen(set_.size());
    std::vector<std::pair<int, int>> region, stack{{x, y}};
    seen[y * kWidth + x] = true;
    while (!stack.empty()) {
      auto [px, py] = stack.back();
      stack.pop_back();
      region.push_back({px, py});
      const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
      for (const auto& step : steps) {
        const int nx = px + step[0], ny = py + step[1];
        if (nx < 0 || nx >= kWidth || ny < 0 || ny >= kHeight) continue;
        if (At(nx, ny) || seen[ny * kWidth + nx]) continue;
        seen[ny * kWidth + nx] = true;
        stack.push_back({nx, ny});
      }
    }
    return region;
  }

 private:
  std::vector<bool> set_ = std::vector<bool>(kWidth * kHeight);
};

// The canvas frame (rows 4..38, columns 2..63) in both styles encloses exactly
// the rectangle inside its inner lines, so a fill started in it stays there.
TEST(FontTest, CanvasFrameEnclosesTheRectangleInsideItsInnerLines) {
  struct Case {
    const char* name;
    int pieces[6];  // top-left, top-right, bottom-left, bottom-right, vertical, horizontal
    int inner_left, inner_right, inner_top, inner_bottom;  // inner line pixels
    int stroke_width;                                      // of the vertical lines
  };
  const Case cases[] = {
      {"double", {0xC9, 0xBB, 0xC8, 0xBC, 0xBA, 0xCD}, 14, 498, 28, 298, 2},
      {"single", {0xDA, 0xBF, 0xC0, 0xD9, 0xB3, 0xC4}, 12, 499, 28, 300, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FrameScreen screen;
    screen.Frame(4, 38, 2, 60, c.pieces);

    const auto region = screen.Region(200, 150);
    int min_x = 639, max_x = 0, min_y = 349, max_y = 0;
    for (auto [x, y] : region) {
      min_x = std::min(min_x, x), max_x = std::max(max_x, x);
      min_y = std::min(min_y, y), max_y = std::max(max_y, y);
    }
    EXPECT_EQ(min_x, c.inner_left + 1);
    EXPECT_EQ(max_x, c.inner_right - 1);
    EXPECT_EQ(min_y, c.inner_top + 1);
    EXPECT_EQ(max_y, c.inner_bottom - 1);
    EXPECT_EQ(region.size(), static_cast<std::size_t>((max_x - min_x + 1) * (max_y - min_y + 1)));

    // The inner lines are whole: vertical ones two pixels wide over the full
    // height between the horizontal ones, horizontal ones over the full width.
    for (int y = c.inner_top; y <= c.inner_bottom; ++y) {
      for (int w = 0; w < c.stroke_width; ++w) {
        EXPECT_TRUE(screen.At(c.inner_left - w, y)) << "x " << c.inner_left - w << " y " << y;
        EXPECT_TRUE(screen.At(c.inner_right + w, y)) << "x " << c.inner_right + w << " y " << y;
      }
    }
    for (int x = c.inner_left; x <= c.inner_right; ++x) {
      EXPECT_TRUE(screen.At(x, c.inner_top)) << "x " << x;
      EXPECT_TRUE(screen.At(x, c.inner_bottom)) << "x " << x;
    }
  }
}

// The double frame shows two separate lines on every side.
TEST(FontTest, DoubleCanvasFrameIsVisiblyDouble) {
  FrameScreen screen;
  const int pieces[6] = {0xC9, 0xBB, 0xC8, 0xBC, 0xBA, 0xCD};
  screen.Frame(4, 38, 2, 60, pieces);
  // Across each side at mid-frame: outer line, one clear pixel, inner line.
  const int y = 150, x = 200;
  EXPECT_TRUE(screen.At(10, y) && screen.At(11, y) && !screen.At(12, y) && screen.At(13, y));
  EXPECT_TRUE(screen.At(499, y) && !screen.At(500, y) && screen.At(501, y) && screen.At(502, y));
  EXPECT_TRUE(screen.At(x, 26) && !screen.At(x, 27) && screen.At(x, 28));
  EXPECT_TRUE(screen.At(x, 298) && !screen.At(x, 299) && screen.At(x, 300));
  // The strip between the two lines is closed off from the inside and the outside.
  EXPECT_EQ(screen.Region(12, y).size(), screen.Region(x, 27).size());
  for (auto [px, py] : screen.Region(12, y)) {
    EXPECT_TRUE(px >= 8 && px <= 503 && py >= 24 && py <= 303) << px << "," << py;
  }
}

}  // namespace
}  // namespace chromalo
