// The screen saver: sparkles from the fixed random sequence, the flushed keyboard,
// and the exact restore on the space bar.
#include <gtest/gtest.h>

#include "surface/random.h"
#include "tests/support/session.h"

namespace chromalo {
namespace {

using testing::Session;

Session& OpenPicture(Session& session) { return session.PassTitle().Click(344, 85).Wait(0.5).Click(450, 280).Wait(0.2); }

TEST(ScreenSaver, SparklesUntilSpaceThenRestoresTheScreen) {
  Session session;
  OpenPicture(session).Snap("before").Key(" ").Click(10, 10).Wait(3).Snap("saver");
  session.Key(" ").Wait(0.2).Snap("after");
  EXPECT_FALSE(session.Run());
  // The space typed before the click was flushed: the display ran on.
  const DrawSurface& saver = session.snap("saver");
  RandomGenerator rnd;
  const int x = rnd.NextInt(638), y = rnd.NextInt(459), c = rnd.NextInt(13);
  EXPECT_EQ(saver.GetPixel(x, y), c);
  EXPECT_EQ(saver.GetPixel(x + 2, y), c);
  EXPECT_EQ(saver.GetPixel(x, y - 2), c);
  EXPECT_EQ(saver.GetPixel(450, 280) == 1 && saver.GetPixel(20, 290) == 0, false);  // the picture is gone
  const DrawSurface& after = session.snap("after");
  EXPECT_EQ(after.page(0), session.snap("before").page(0));
  EXPECT_EQ(after.palette(), kDefaultPalette);
  EXPECT_EQ(session.pointer("after").x, 380);
  EXPECT_EQ(session.pointer("after").y, 308);
}

TEST(ScreenSaver, PaletteChangesAfterTheSparklePhase) {
  Session session;
  OpenPicture(session).Click(10, 10).Wait(9).Snap("palette").Key(" ").Wait(0.2);
  session.Run();
  const auto& palette = session.snap("palette").palette();
  EXPECT_NE(palette, kDefaultPalette);
  EXPECT_EQ(palette[0], kDefaultPalette[0]);
  EXPECT_EQ(palette[14], kDefaultPalette[14]);
  EXPECT_EQ(palette[15], kDefaultPalette[15]);
}

TEST(ScreenSaver, SparklesPileUpUntilTheSeventhTurnWipesThem) {
  HeadlessPlatform::Options options;
  options.start = TimeOfDay{10, 0, 0, 0};
  Session session(options);
  session.PassTitle().Click(344, 85).Wait(0.5).Until(10, 1, 5).Click(10, 10);
  // Turns of two 7-second phases from second 5: three turns and a half by second 45;
  // from second 50 every phase runs once, so the seventh turn's wipe comes before 10:02.
  for (int i = 0; i < 10; ++i) session.Until(10, 1, 9 + 4 * i).Snap("t" + std::to_string(i));
  session.Until(10, 2, 3).Snap("next minute").Key(" ").Wait(0.2);
  session.Run();
  auto lit = [&](const std::string& name) {
    int n = 0;
    for (std::uint8_t p : session.snap(name).page(0)) n += p != 0;
    return n;
  };
  for (int i = 1; i < 10; ++i) {
    EXPECT_GE(lit("t" + std::to_string(i)), lit("t" + std::to_string(i - 1))) << i;
  }
  EXPECT_GT(lit("t9"), lit("t0"));
  EXPECT_LT(lit("next minute"), lit("t9"));
}

}  // namespace
}  // namespace chromalo

namespace chromalo {
namespace {

// How many values the generator has given since the start, read from its state.
int DrawsSoFar(const RandomGenerator& seen) {
  RandomGenerator replay;
  int draws = 0;
  while (replay.state() != seen.state() && draws < 1000000) {
    replay.NextRandom();
    ++draws;
  }
  return draws;
}

TEST(ScreenSaver, SparklesAtAThousandASecond) {
  HeadlessPlatform::Options options;
  options.start = TimeOfDay{10, 0, 0, 0};
  testing::Session session(options);
  int first = 0, second = 0;
  session.PassTitle().Click(344, 85).Wait(0.5).Until(10, 1, 5).Click(10, 10).Until(10, 1, 7);
  session.Do([&](Program& p, HeadlessPlatform&) { first = DrawsSoFar(p.random); });
  session.Until(10, 1, 9).Do([&](Program& p, HeadlessPlatform&) { second = DrawsSoFar(p.random); });
  session.Key(" ").Wait(0.2);
  session.Run();
  // Three values a sparkle: x, y and colour.
  EXPECT_NEAR((second - first) / 3.0 / 2.0, 1000, 10);
}

}  // namespace
}  // namespace chromalo
