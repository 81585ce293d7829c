// Unit tests of the desktop backend's parts that need no display: the letterbox and
// pointer mapping, the pointer image, the sharp scaler, the tone synthesis and the
// screenshot naming.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numeric>

#include "backends/presentation.h"
#include "backends/screenshot.h"
#include "backends/tone_synth.h"
#include "tests/support/temp_folder.h"

namespace chromalo {
namespace {

TEST(Letterbox, KeepsFourToThreeCentred) {
  struct Case {
    int w, h;
    Rect want;
  };
  const Case cases[] = {
      {1280, 960, {0, 0, 1280, 960}},
      {1600, 960, {160, 0, 1280, 960}},  // bars left and right
      {1280, 1024, {0, 32, 1280, 960}},  // bars above and below
      {641, 350, {87, 0, 466, 350}},
      {0, 100, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(Letterbox(c.w, c.h), c.want) << c.w << "x" << c.h;
}

TEST(Letterbox, WindowPointsMapToSurfacePixelsAndBack) {
  const Rect box = Letterbox(1600, 960);
  int x, y;
  AreaToSurface(box, 160 + 513, 481, x, y);
  EXPECT_EQ(x, 256);
  EXPECT_EQ(y, 175);
  // Points in the bars clamp to the nearest edge of the screen.
  AreaToSurface(box, 10, -5, x, y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  AreaToSurface(box, 1599, 959, x, y);
  EXPECT_EQ(x, 639);
  EXPECT_EQ(y, 349);
  // The centre of every pixel maps back to that pixel.
  for (int sx : {0, 1, 319, 638, 639}) {
    for (int sy : {0, 1, 174, 348, 349}) {
      double px, py;
      SurfaceToArea(box, sx, sy, px, py);
      AreaToSurface(box, px, py, x, y);
      EXPECT_EQ(x, sx);
      EXPECT_EQ(y, sy);
    }
  }
}

PointerShape TestShape() {
  PointerShape shape;
  shape.screen_mask.fill(0xFFFF);
  shape.screen_mask[1] = 0x7FFF;  // row 1: leftmost pixel blanked
  shape.cursor_mask[0] = 0x8001;  // row 0: leftmost and rightmost pixels inverted
  shape.cursor_mask[1] = 0x8000;  // row 1: leftmost blanked, then inverted
  shape.hot_x = 8;
  shape.hot_y = 0;
  return shape;
}

TEST(ComposePointer, AndsThenXorsColourNumbersAroundTheHotSpot) {
  Page page;
  page.fill(6);
  ComposePointer(page, TestShape(), 100, 50);
  auto at = [&](int x, int y) { return page[DrawSurface::Index(x, y)]; };
  EXPECT_EQ(at(92, 50), 9);    // column 0 = bit 15: 6 xor 15
  EXPECT_EQ(at(107, 50), 9);   // column 15 = bit 0
  EXPECT_EQ(at(100, 50), 6);   // the hot spot itself is not in the mask
  EXPECT_EQ(at(92, 51), 15);   // screen bit 0 then cursor bit 1: 0 xor 15
  EXPECT_EQ(at(93, 51), 6);
  EXPECT_EQ(at(91, 50), 6);    // left of the image
  EXPECT_EQ(at(108, 50), 6);   // right of the image
}

TEST(ComposePointer, ClipsAtTheScreenEdges) {
  Page page;
  page.fill(1);
  ComposePointer(page, TestShape(), 2, 349);  // image from x -6, rows 349..364
  EXPECT_EQ(page[DrawSurface::Index(9, 349)], 14);  // column 15 on screen
  int changed = 0;
  for (std::uint8_t v : page) changed += v != 1;
  EXPECT_EQ(changed, 1);
  ComposePointer(page, TestShape(), 639, 0);  // column 0 at x 631 only
  EXPECT_EQ(page[DrawSurface::Index(631, 0)], 14);
}

// A source of colour numbers that differ from each neighbour, and colours that are
// all different.
std::vector<std::uint8_t> Stripes(int w, int h) {
  std::vector<std::uint8_t> v(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) v[y * w + x] = static_cast<std::uint8_t>((x + 5 * y) % 16);
  return v;
}

ColourTable TestColours(int seed) {
  ColourTable colours;
  for (int c = 0; c < 16; ++c) {
    colours[c] = Rgb{static_cast<std::uint8_t>(c * 17 + seed), static_cast<std::uint8_t>(255 - c * 13),
                     static_cast<std::uint8_t>((c * 71 + seed * 3) % 256)};
  }
  return colours;
}

std::uint32_t Word(const Rgb& c) {
  return 0xFF000000u | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
}

// The scaling written out pixel by pixel from the area each output pixel covers:
// across first (each channel (a * w + b * (256 - w)) >> 8), then down the same way.
std::vector<std::uint32_t> ReferenceScale(const std::vector<std::uint8_t>& src, const ColourTable& colours,
                                          int w, int h, int out_w, int out_h) {
  struct Cover {
    int first, weight;
  };
  auto cover = [](int i, int n_src, int n_out) {
    if (n_out < n_src) return Cover{static_cast<int>((static_cast<long>(i) * n_src + n_src / 2) / n_out), 256};
    const long start = static_cast<long>(i) * n_src;
    const int first = static_cast<int>(start / n_out);
    const long rest = static_cast<long>(first + 1) * n_out - start;  // of the first pixel
    if (rest >= n_src || first + 1 >= n_src) return Cover{first, 256};
    return Cover{first, static_cast<int>(rest * 256 / n_src)};
  };
  auto mix = [](const Rgb& a, const Rgb& b, int wa) {
    auto ch = [&](int x, int y) { return static_cast<std::uint8_t>((x * wa + y * (256 - wa)) >> 8); };
    return Rgb{ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b)};
  };
  std::vector<std::uint32_t> out(static_cast<std::size_t>(out_w) * out_h);
  for (int oy = 0; oy < out_h; ++oy) {
    const Cover r = cover(oy, h, out_h);
    for (int ox = 0; ox < out_w; ++ox) {
      const Cover c = cover(ox, w, out_w);
      auto across = [&](int y) {
        const Rgb& a = colours[src[y * w + c.first]];
        return c.weight == 256 ? a : mix(a, colours[src[y * w + c.first + 1]], c.weight);
      };
      const Rgb top = across(r.first);
      out[oy * out_w + ox] = Word(r.weight == 256 ? top : mix(top, across(r.first + 1), r.weight));
    }
  }
  return out;
}

// Whole factors, factors with mixed columns and rows, and sizes below the source, each
// scaled whole and then in a part after the colours changed (mixes made for the old
// colours must not be used for the new), with the processor's wider lanes and without.
TEST(SharpScaler, MatchesTheAreaScalingWholeAndInParts) {
  struct Case {
    int w, h, out_w, out_h;
    Rect part;
  };
  const Case cases[] = {
      {640, 350, 1280, 960, {100, 40, 24, 17}},   // the default window
      {640, 350, 1440, 1080, {3, 0, 9, 350}},     // a full screen of 1920 x 1080
      {640, 350, 1000, 750, {631, 341, 9, 9}},
      {640, 350, 1920, 1440, {0, 0, 640, 1}},
      {640, 350, 1024, 768, {1, 1, 1, 1}},        // the box of 1366 x 768
      {640, 350, 1600, 1200, {600, 300, 40, 50}},
      {640, 350, 1003, 751, {590, 0, 50, 350}},   // odd sizes: steps of eight run past the edge
      {640, 350, 1003, 751, {633, 0, 7, 350}},
      {640, 350, 641, 351, {5, 5, 630, 340}},
      {640, 350, 1279, 959, {0, 349, 640, 1}},
      {640, 350, 640, 480, {320, 10, 1, 1}},      // columns whole once, rows mixed
      {640, 350, 3200, 2400, {8, 8, 8, 8}},       // a factor without a fast form
      {640, 350, 320, 240, {17, 33, 50, 60}},     // smaller: nearest pixels
      {5, 4, 10, 12, {1, 1, 3, 2}},
      {64, 35, 150, 100, {10, 7, 3, 2}},
  };
  for (const bool wide : {true, false}) for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h << " to " << c.out_w << "x" << c.out_h
                                      << (wide ? " wide" : ""));
    const std::vector<std::uint8_t> src = Stripes(c.w, c.h);
    SharpScaler scaler;
    scaler.UseWideLanes(wide);
    scaler.Configure(c.w, c.h, c.out_w, c.out_h);
    std::vector<std::uint32_t> out;
    EXPECT_EQ(scaler.Scale(src.data(), TestColours(0), Rect{0, 0, c.w, c.h}, out),
              (Rect{0, 0, c.out_w, c.out_h}));
    ASSERT_TRUE(out == ReferenceScale(src, TestColours(0), c.w, c.h, c.out_w, c.out_h));

    const std::vector<std::uint32_t> want = ReferenceScale(src, TestColours(1), c.w, c.h, c.out_w, c.out_h);
    const std::vector<std::uint32_t> before = out;
    const Rect o = scaler.Scale(src.data(), TestColours(1), c.part, out);
    EXPECT_EQ(o, scaler.OutputRect(c.part));
    ASSERT_GT(o.w * o.h, 0);
    for (int y = 0; y < c.out_h; ++y) {
      for (int x = 0; x < c.out_w; ++x) {
        const bool inside = x >= o.x && x < o.x + o.w && y >= o.y && y < o.y + o.h;
        const std::size_t i = static_cast<std::size_t>(y) * c.out_w + x;
        ASSERT_EQ(out[i], inside ? want[i] : before[i]) << x << "," << y;
      }
    }
    // The rectangle holds no more than the pixels showing the part and their mixed edges.
    EXPECT_LE(o.w, c.part.w * c.out_w / c.w + 3);
    EXPECT_LE(o.h, c.part.h * c.out_h / c.h + 3);
  }
}

TEST(SharpScaler, WholeFactorsRepeatPixelsExactly) {
  const std::vector<std::uint8_t> src = Stripes(5, 4);
  SharpScaler scaler;
  scaler.Configure(5, 4, 10, 12);
  std::vector<std::uint32_t> out;
  scaler.Scale(src.data(), TestColours(0), Rect{0, 0, 5, 4}, out);
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 10; ++x) ASSERT_EQ(out[y * 10 + x], Word(TestColours(0)[src[(y / 3) * 5 + x / 2]])) << x << "," << y;
}

TEST(SharpScaler, OnlyBoundaryRowsMixAndTheyMixByCoverage) {
  // 350 rows into 960: each source row covers 960 / 350 output rows.
  SharpScaler scaler;
  scaler.Configure(1, 350, 1, 960);
  std::vector<std::uint8_t> src(350);
  for (int y = 0; y < 350; ++y) src[y] = y % 2;
  ColourTable black_white{};
  black_white[1] = Rgb{255, 255, 255};
  std::vector<std::uint32_t> out;
  scaler.Scale(src.data(), black_white, Rect{0, 0, 1, 350}, out);
  int mixed = 0;
  double total = 0;
  for (int y = 0; y < 960; ++y) {
    const int v = out[y] & 255;
    mixed += v != 0 && v != 255;
    total += v;
  }
  EXPECT_LE(mixed, 350);          // at most one mixed row per source boundary
  EXPECT_GE(mixed, 300);
  // The white rows' share of the light equals their share of the source.
  EXPECT_NEAR(total / 255, 960.0 * 175 / 350, 2.0);
  // Output row 2 covers source row 0 from 700/960 to 1 and row 1 up to 1050/960.
  EXPECT_NEAR(out[2] & 255, 255.0 * 90 / 350, 1.0);
}

TEST(SharpScaler, SmallerThanTheSourceTakesNearestPixels) {
  const std::vector<std::uint8_t> src = Stripes(8, 8);
  SharpScaler scaler;
  scaler.Configure(8, 8, 4, 4);
  std::vector<std::uint32_t> out;
  scaler.Scale(src.data(), TestColours(0), Rect{0, 0, 8, 8}, out);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(out[y * 4 + x], Word(TestColours(0)[src[(2 * y + 1) * 8 + 2 * x + 1]]));
}

std::vector<Rgb> ShownRgb(const ShownTiles& shown) {
  std::vector<Rgb> rgb;
  ColourPage(shown.shown(), shown.colours(), rgb);
  return rgb;
}

// The shown picture kept tile by tile: after each step, what was sent covers exactly
// the tiles whose shown pixels changed, and the kept picture equals a full render.
TEST(ShownTiles, SendsOnlyTheTilesThatChanged) {
  PointerShape arrow;
  for (int r = 0; r < 16; ++r) {
    arrow.screen_mask[r] = 0x00FF;
    arrow.cursor_mask[r] = 0xFF00;
  }
  struct Step {
    const char* what;
    void (*change)(DrawSurface&, ShownPointer&);
    std::vector<Rect> sent;
  };
  const Step steps[] = {
      {"the same text again", [](DrawSurface& s, ShownPointer&) { s.SetTextPosition(3, 5); s.WriteText("AB"); }, {}},
      {"one letter changed", [](DrawSurface& s, ShownPointer&) { s.SetTextPosition(3, 5); s.WriteText("AC"); },
       {{40, 16, 8, 8}}},
      {"a pixel set to its own colour", [](DrawSurface& s, ShownPointer&) { s.Plot(100, 100, 0); }, {}},
      {"two distant points", [](DrawSurface& s, ShownPointer&) { s.Plot(1, 1, 4); s.Plot(639, 349, 4); },
       {{0, 0, 8, 8}, {632, 344, 8, 6}}},
      {"a column of changes merges", [](DrawSurface& s, ShownPointer&) { for (int y = 200; y < 224; ++y) s.Plot(300, y, 2); },
       {{296, 200, 8, 24}}},
      {"direct page access, one pixel", [](DrawSurface& s, ShownPointer&) { s.mutable_page(0)[DrawSurface::Index(20, 40)] = 9; },
       {{16, 40, 8, 8}}},
      {"a palette entry shown in one tile", [](DrawSurface& s, ShownPointer&) { s.SetPaletteEntry(9, 0x3C); },
       {{16, 40, 8, 8}}},
      {"the pointer appears", [](DrawSurface&, ShownPointer& p) { p.x = 400; p.y = 160; }, {{400, 160, 8, 16}}},
      {"the pointer moves by a tile", [](DrawSurface&, ShownPointer& p) { p.x = 408; }, {{400, 160, 16, 16}}},
      {"the text screen", [](DrawSurface& s, ShownPointer&) { s.EnterTextMode(); s.WriteText("HELLO"); },
       {{0, 0, 640, 350}}},
  };
  DrawSurface s;
  s.SetTextPosition(3, 5);
  s.WriteText("AB");
  ShownTiles shown;
  ShownPointer pointer;  // not drawn at first
  ASSERT_TRUE(shown.Update(s, pointer));
  EXPECT_EQ(shown.TakeChanged(s), (std::vector<Rect>{{0, 0, 640, 350}}));
  for (const Step& step : steps) {
    if (std::string(step.what) == "the pointer appears") pointer.shape = &arrow;
    step.change(s, pointer);
    EXPECT_EQ(shown.Update(s, pointer), !step.sent.empty()) << step.what;
    EXPECT_EQ(shown.TakeChanged(s), step.sent) << step.what;
    std::vector<Rgb> want;
    RenderShown(s, pointer.shape, pointer.x, pointer.y, want);
    EXPECT_TRUE(ShownRgb(shown) == want) << step.what;
  }
  shown.Invalidate();
  EXPECT_EQ(shown.TakeChanged(s), (std::vector<Rect>{{0, 0, 640, 350}}));
}

TEST(ScaleNearest, ScreenshotRowsFollowTheSourceRows) {
  std::vector<Rgb> src(640 * 350);
  for (int y = 0; y < 350; ++y)
    for (int x = 0; x < 640; ++x) src[y * 640 + x] = Rgb{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 0};
  const std::vector<Rgb> big = ScaleNearest(src, 640, 350, 1280, 960);
  for (int y : {0, 1, 479, 959})
    for (int x : {0, 1, 2, 1279}) {
      EXPECT_EQ(big[y * 1280 + x].r, static_cast<std::uint8_t>(x / 2));
      EXPECT_EQ(big[y * 1280 + x].g, static_cast<std::uint8_t>(y * 350 / 960));
    }
}

TEST(Tones, LengthFollowsTheTicksWithoutDrift) {
  std::vector<Tone> tones(1000, Tone{440, 7});  // 7000 ticks
  SynthOptions o;
  const std::vector<float> s = SynthesizeTones(tones, o);
  EXPECT_NEAR(static_cast<double>(s.size()), 7000 / kSoundTicksPerSecond * o.sample_rate, 1.0);
  EXPECT_NEAR(TonesSeconds(tones), 7000 / kSoundTicksPerSecond, 1e-9);
}

TEST(Tones, NotesRampInAndOutAndSilenceIsSilent) {
  const Tone tones[] = {{699, 210}, {0, 30}, {523, 210}};
  SynthOptions o;
  const std::vector<float> s = SynthesizeTones(tones, o);
  auto at_tick = [&](long t) { return static_cast<long>(std::llround(t / kSoundTicksPerSecond * o.sample_rate)); };
  const long ramp = static_cast<long>(o.ramp_seconds * o.sample_rate);
  // No sample jumps by more than the wave's own edges, and the ramps start and end near 0.
  EXPECT_LT(std::fabs(s[0]), 0.01f);
  EXPECT_LT(std::fabs(s[at_tick(210) - 1]), 0.01f);
  EXPECT_LT(std::fabs(s.back()), 0.01f);
  // Full loudness between the ramps.
  float peak = 0;
  for (long i = ramp; i < at_tick(210) - ramp; ++i) peak = std::max(peak, std::fabs(s[i]));
  EXPECT_NEAR(peak, o.amplitude, 1e-4);
  for (long i = at_tick(210); i < at_tick(240); ++i) ASSERT_EQ(s[i], 0.0f);
  // The first note sounds at its frequency: count the sign changes.
  int crossings = 0;
  for (long i = 1; i < at_tick(210); ++i) crossings += (s[i - 1] < 0) != (s[i] < 0);
  EXPECT_NEAR(crossings / 2.0 / (210 / kSoundTicksPerSecond), 699, 699 * 0.02);
}

TEST(Tones, AdjacentEntriesOfOneFrequencyDoNotDip) {
  const Tone tones[] = {{523, 100}, {523, 100}};
  SynthOptions o;
  const std::vector<float> s = SynthesizeTones(tones, o);
  const long middle = static_cast<long>(std::llround(100 / kSoundTicksPerSecond * o.sample_rate));
  float around = 0;
  for (long i = middle - 20; i < middle + 20; ++i) around = std::max(around, std::fabs(s[i]));
  EXPECT_NEAR(around, o.amplitude, 0.05f);
}

class ScreenshotFolder : public chromalo::testing::TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    std::filesystem::create_directories(dir_ / "home");
    for (const char* name : {"XDG_PICTURES_DIR", "XDG_CONFIG_HOME", "HOME"}) {
      const char* v = std::getenv(name);
      saved_.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
    }
    ::unsetenv("XDG_PICTURES_DIR");
    ::unsetenv("XDG_CONFIG_HOME");
    ::setenv("HOME", (dir_ / "home").c_str(), 1);
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_) {
      if (value) ::setenv(name.c_str(), value->c_str(), 1); else ::unsetenv(name.c_str());
    }
    TempFolderTest::TearDown();
  }
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(ScreenshotFolder, LooksInTheEnvironmentThenUserDirsThenPictures) {
  const std::string home = (dir_ / "home").string();
  EXPECT_EQ(PicturesFolder(), home + "/Pictures");
  EXPECT_TRUE(std::filesystem::is_directory(home + "/Pictures"));  // made when missing
  std::filesystem::create_directories(home + "/.config");
  std::ofstream(home + "/.config/user-dirs.dirs") << "# comment\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
  EXPECT_EQ(PicturesFolder(), home + "/Bilder");
  // Pointing the entry at the home folder turns it off.
  std::ofstream(home + "/.config/user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/\"\n";
  EXPECT_EQ(PicturesFolder(), home + "/Pictures");
  ::setenv("XDG_PICTURES_DIR", (dir_ / "shots").c_str(), 1);
  EXPECT_EQ(PicturesFolder(), (dir_ / "shots").string());
  EXPECT_TRUE(std::filesystem::is_directory(dir_ / "shots"));
}

TEST_F(ScreenshotFolder, NeverFallsBackToTheCurrentFolder) {
  ::setenv("XDG_PICTURES_DIR", "relative/shots", 1);  // not absolute: ignored
  // A file where the folder should be, and no home.
  std::ofstream((dir_ / "home" / "Pictures").string()) << "x";
  EXPECT_EQ(PicturesFolder(), std::nullopt);
  ::unsetenv("HOME");
  EXPECT_EQ(PicturesFolder(), std::nullopt);
  EXPECT_FALSE(std::filesystem::exists("relative"));
}

std::tm ShotTime() {
  std::tm t{};
  t.tm_year = 2024 - 1900;
  t.tm_mon = 2;
  t.tm_mday = 5;
  t.tm_hour = 7;
  t.tm_min = 8;
  t.tm_sec = 9;
  return t;
}

TEST_F(ScreenshotFolder, SavesTheEnlargedPictureUnderTheTimeAndNeverOverwrites) {
  const std::vector<Rgb> shown(640 * 350, Rgb{0, 0, 0xAA});
  const std::string folder = dir_.string();
  std::string first, second;
  ASSERT_EQ(SaveScreenshot(folder, ShotTime(), shown, first), "");
  EXPECT_EQ(first, folder + "/chromalo-20240305-070809.png");
  ASSERT_EQ(SaveScreenshot(folder, ShotTime(), shown, second), "");
  EXPECT_EQ(second, folder + "/chromalo-20240305-070809-2.png");
  std::ifstream in(first, std::ios::binary);
  char header[24];
  in.read(header, sizeof header);
  auto be32 = [&](int at) {
    return (static_cast<unsigned char>(header[at]) << 24) | (static_cast<unsigned char>(header[at + 1]) << 16) |
           (static_cast<unsigned char>(header[at + 2]) << 8) | static_cast<unsigned char>(header[at + 3]);
  };
  EXPECT_EQ(be32(16), kShotWidth);
  EXPECT_EQ(be32(20), kShotHeight);
  std::string none;
  EXPECT_EQ(SaveScreenshot((dir_ / "missing").string(), ShotTime(), shown, none),
            "No such file or directory");
}

// Programs saving in the same second into the same folder each keep their file.
TEST_F(ScreenshotFolder, SimultaneousSavesFromManyProgramsAllKeepTheirFiles) {
  const std::vector<Rgb> shown(640 * 350, Rgb{0xAA, 0, 0});
  constexpr int kPrograms = 16;
  const std::filesystem::path folder = dir_ / "shots";
  std::filesystem::create_directories(folder);
  std::vector<pid_t> children;
  for (int i = 0; i < kPrograms; ++i) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      std::string saved;
      ::_exit(SaveScreenshot(folder.string(), ShotTime(), shown, saved).empty() ? 0 : 1);
    }
    children.push_back(pid);
  }
  for (const pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    EXPECT_EQ(entry.path().extension(), ".png") << entry.path();  // no temporary file left
    ++files;
  }
  EXPECT_EQ(files, kPrograms);
}

}  // namespace
}  // namespace chromalo
