// The title sequence on the headless backend: its waits, the letter cycle, the keys
// that end them, and the screens at the prompt and at the end.
#include "title/title.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

#include "program/text_grid.h"
#include "program/program.h"
#include "backends/headless/headless_platform.h"
#include "surface/shapes.h"
#include "title/logo.h"

namespace chromalo {
namespace {

struct Show {
  explicit Show(TimeOfDay start = {10, 0, 0, 0}) : platform(Options(start)), program(platform) {
    program.surface.EnterGraphicsMode();
    program.surface.ClearScreen();
  }
  // Runs `sample` at every poll point; a show that has not ended after a virtual
  // minute fails the test instead of hanging it.
  void OnPoll(std::function<void()> sample) {
    platform.SetPollHook([this, sample = std::move(sample)] {
      sample();
      if (platform.elapsed_micros() > 60'000'000) throw std::runtime_error("the show did not end");
    });
  }
  static HeadlessPlatform::Options Options(TimeOfDay start) {
    HeadlessPlatform::Options o;
    o.start = start;
    return o;
  }
  HeadlessPlatform platform;
  Program program;
};

// The colour of the glyph in a text cell, 0 when the cell is blank.
int CellColour(const DrawSurface& s, int row, int column) {
  for (int y = 8 * (row - 1); y < 8 * row; ++y) {
    for (int x = 8 * (column - 1); x < 8 * column; ++x) {
      if (s.GetPixel(x, y) != 0) return s.GetPixel(x, y);
    }
  }
  return 0;
}

// The prompt's "P" stands at row 40, column 31.
bool PromptShown(const DrawSurface& s) { return CellColour(s, 40, 31) != 0; }

// The first pixel where two screens differ, as "x,y: a vs b".
std::string FirstDifference(const Page& a, const Page& b) {
  for (int i = 0; i < kScreenWidth * kScreenHeight; ++i) {
    if (a[i] != b[i]) {
      return std::to_string(i % kScreenWidth) + "," + std::to_string(i / kScreenWidth) + ": " +
             std::to_string(a[i]) + " vs " + std::to_string(b[i]);
    }
  }
  return "";
}

// Records each new colour a text cell takes while the show runs.
struct ColourTrace {
  int row, column;
  std::vector<int> colours;
  void Sample(const DrawSurface& s) {
    const int c = CellColour(s, row, column);
    if (c != 0 && (colours.empty() || colours.back() != c)) colours.push_back(c);
  }
};

TEST(TitleSequence, PromptScreenAndTheBlackedOutEnd) {
  Show show;
  const DrawSurface& s = show.program.surface;
  std::optional<Page> at_prompt;
  std::optional<TimeOfDay> product_shown;
  show.OnPoll([&] {
    if (!product_shown && CellColour(s, 18, 32) != 0) product_shown = show.platform.Now();
    if (!at_prompt && PromptShown(s)) {
      at_prompt = s.page(0);
      show.platform.PushKey("K");
    }
  });
  TitleSequence(show.program, show.program.title_key);
  EXPECT_EQ(show.program.title_key, "K");
  ASSERT_TRUE(at_prompt);
  // The version line's one-second wait ended as the clock text's seconds changed.
  ASSERT_TRUE(product_shown);
  EXPECT_EQ(product_shown->hundredths, 50);

  // At the prompt: the streak is gone and one clean figure stands at x 250.
  DrawSurface figure;
  DrawLogoFigure(figure);
  for (int y = kLogoTop - 10; y <= kLogoBottom + 10; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      const bool in_copy = x >= 250 && x <= 250 + (kLogoRight - kLogoLeft) && y <= kLogoBottom &&
                           y >= kLogoTop;
      const int expected = in_copy ? figure.GetPixel(x - 250 + kLogoLeft, y) : 0;
      ASSERT_EQ((*at_prompt)[DrawSurface::Index(x, y)], expected) << x << "," << y;
    }
  }

  // At the end: nothing but the loading notice.
  DrawSurface expected;
  WriteAt(expected, 2, 18, 11, "PROGRAM IS BEING LOADED PLEASE WAIT");
  EXPECT_EQ(FirstDifference(s.page(0), expected.page(0)), "");
}

TEST(TitleSequence, FlashesSettleAndAKeyEndsOnlyTheWaitInProgress) {
  Show show;
  const DrawSurface& s = show.program.surface;
  ColourTrace maker{6, 31, {}}, product{18, 32, {}};
  std::int64_t version_shown = -1, product_shown = -1;
  bool pushed_flash_key = false, prompt_key = false;
  show.OnPoll([&] {
    maker.Sample(s);
    product.Sample(s);
    const std::int64_t now = show.platform.elapsed_micros();
    if (!pushed_flash_key && maker.colours.size() == 2) {  // during the second colour
      show.platform.PushKey("A");
      pushed_flash_key = true;
    }
    if (version_shown < 0 && CellColour(s, 14, 35) != 0) {
      version_shown = now;
      show.platform.PushKey("B");  // ends the one-second wait at once
    }
    if (product_shown < 0 && !product.colours.empty()) product_shown = now;
    if (!prompt_key && PromptShown(s)) {
      EXPECT_EQ(CellColour(s, 6, 31), 15);
      EXPECT_EQ(CellColour(s, 18, 32), 10);
      show.platform.PushKey("C");
      prompt_key = true;
    }
  });
  TitleSequence(show.program, show.program.title_key);

  EXPECT_EQ(maker.colours, (std::vector<int>{6, 4, 5, 8, 7, 15}));
  EXPECT_EQ(product.colours, (std::vector<int>{6, 4, 5, 8, 7, 10}));
  ASSERT_GE(version_shown, 0);
  EXPECT_LT(product_shown - version_shown, 5000);  // not the ~0.45 s to the next second
  EXPECT_EQ(show.program.title_key, "C");  // the flash keys were discarded by their waits
}

TEST(TitleSequence, KeyTypedWhileNothingReadsKeysEndsThePromptAfterOnePass) {
  Show show;
  const DrawSurface& s = show.program.surface;
  bool pushed = false;
  std::int64_t polls_at_prompt = -1;
  show.OnPoll([&] {
    if (!pushed && s.GetPixel(225, 206) != 0) {  // the figure is drawn: hold and slide follow
      show.platform.PushKey("K");
      pushed = true;
    }
    if (polls_at_prompt < 0 && PromptShown(s)) polls_at_prompt = show.platform.poll_count();
  });
  TitleSequence(show.program, show.program.title_key);
  EXPECT_EQ(show.program.title_key, "K");
  // The prompt's first poll is the letter cycle's key read, and there is no other.
  EXPECT_EQ(show.platform.poll_count(), polls_at_prompt);
}

TEST(TitleSequence, FigureStandsThenSlidesInVisibleStepsOverASecond) {
  Show show;
  const DrawSurface& s = show.program.surface;
  std::int64_t drawn = -1, prompt = -1;
  std::vector<std::int64_t> frames;  // instants at which a changed screen was polled
  std::uint64_t generation = 0;
  show.OnPoll([&] {
    const std::int64_t now = show.platform.elapsed_micros();
    if (drawn < 0 && s.GetPixel(225, 206) != 0) drawn = now;
    if (drawn >= 0 && prompt < 0 && now > drawn && s.generation() != generation) {
      frames.push_back(now);
    }
    generation = s.generation();
    if (prompt < 0 && PromptShown(s)) {
      prompt = now;
      show.platform.PushKey("K");
    }
  });
  TitleSequence(show.program, show.program.title_key);
  // The figure vanishing, 29 puts each shown on its own, then the last put with the
  // clean figure and the prompt.
  ASSERT_EQ(frames.size(), 31u);
  EXPECT_NEAR(frames.front() - drawn, kLogoHoldHundredths * 10000, 3000);
  EXPECT_NEAR(frames.back() - frames.front(), kSlideHundredths * 10000, 3000);
}

TEST(LetterCycle, AWaitingKeyRecoloursTheLettersOnce) {
  Show show;
  show.platform.PushKey("K");
  std::string key;
  LetterCycle(show.program, key);
  EXPECT_EQ(key, "K");
  for (int i = 0; i < 8; ++i) EXPECT_EQ(CellColour(show.program.surface, 6, 31 + i), i + 1) << i;
  EXPECT_EQ(show.platform.poll_count(), 1);
}

TEST(LetterCycle, StepsAtItsPaceThroughColours1To13) {
  Show show;
  ColourTrace q{6, 31, {}};
  show.OnPoll([&] {
    q.Sample(show.program.surface);
    if (show.platform.elapsed_micros() == 1000000) show.platform.PushKey(" ");
  });
  std::string key;
  LetterCycle(show.program, key);
  // Each pass takes 9 colours (8 letters and one skipped), modulo 13.
  ASSERT_GE(q.colours.size(), 5u);
  EXPECT_EQ(std::vector<int>(q.colours.begin(), q.colours.begin() + 5),
            (std::vector<int>{1, 10, 6, 2, 11}));
  const int passes_per_second = 100 / kLetterPassHundredths;
  EXPECT_NEAR(static_cast<int>(q.colours.size()), passes_per_second, 1);
}

TEST(TitleWait, EndsAtTheNthChangeOfTheClocksSeconds) {
  const struct {
    TimeOfDay start;
    int seconds;
    int expected_ms;
  } cases[] = {
      {{10, 0, 58, 60}, 0, 0},      // ends at its first reading
      {{10, 0, 59, 0}, 1, 500},     // 59 to 00: the text rounds up from 59.50
      {{10, 0, 58, 60}, 1, 900},    // 58.60 already reads 59
      {{10, 0, 58, 60}, 2, 1900},
      {{23, 59, 59, 0}, 1, 500},    // across midnight
  };
  for (const auto& c : cases) {
    HeadlessPlatform::Options o;
    o.start = c.start;
    HeadlessPlatform platform(o);
    TitleWait(platform, c.seconds);
    const std::int64_t elapsed = platform.elapsed_micros();
    EXPECT_GE(elapsed, c.expected_ms * 1000) << c.start.seconds << " +" << c.seconds;
    EXPECT_LE(elapsed, c.expected_ms * 1000 + 3000) << c.start.seconds << " +" << c.seconds;
  }
}

TEST(TitleWait, AKeyEndsItAndOnlyThatKeyIsTaken) {
  for (int seconds : {0, 5}) {
    HeadlessPlatform platform;
    platform.PushKey("a");
    platform.PushKey("b");
    TitleWait(platform, seconds);
    EXPECT_LE(platform.elapsed_micros(), 2000) << seconds;
    EXPECT_EQ(platform.ReadKey(), "b") << seconds;
  }
}

}  // namespace
}  // namespace chromalo
