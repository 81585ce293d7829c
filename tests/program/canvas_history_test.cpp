// The undo history's bounds: how many steps it keeps, and that it stores only what
// changed.
#include "program/canvas_history.h"

#include <gtest/gtest.h>

#include "program/layout.h"

namespace chromalo {
namespace {

constexpr HitRegion kArea = layout::kCanvasPixels;

// One step that paints `count` canvas rows in `colour`.
void PaintStep(CanvasHistory& history, DrawSurface& s, int rows, int colour) {
  history.Begin(s);
  for (int y = kArea.y1; y < kArea.y1 + rows; ++y) {
    for (int x = kArea.x1; x <= kArea.x2; ++x) s.PutPixel(x, y, static_cast<std::uint8_t>(colour));
  }
  history.Commit(s);
}

TEST(CanvasHistory, KeepsAtMostItsLimitOfSmallSteps) {
  DrawSurface s;
  CanvasHistory history;
  for (int i = 0; i < static_cast<int>(CanvasHistory::kMaxSteps) + 50; ++i) PaintStep(history, s, 1, 1 + i % 15);
  EXPECT_EQ(history.undo_steps(), CanvasHistory::kMaxSteps);
  // A step costs about a byte a changed pixel, not a whole screen.
  EXPECT_LT(history.bytes(), CanvasHistory::kMaxSteps * 2 * (kArea.x2 - kArea.x1 + 1));
}

TEST(CanvasHistory, BigStepsAreDroppedPastTheByteLimitButTheNewestAreKept) {
  DrawSurface s;
  CanvasHistory history;
  const int rows = kArea.y2 - kArea.y1 + 1;  // the whole canvas each time
  for (int i = 0; i < 150; ++i) PaintStep(history, s, rows, 1 + i % 15);
  EXPECT_EQ(history.undo_steps(), CanvasHistory::kKeptSteps);
  // Every kept step still undoes exactly.
  for (std::size_t i = 0; i < CanvasHistory::kKeptSteps; ++i) ASSERT_TRUE(history.Undo(s));
  EXPECT_FALSE(history.Undo(s));
  EXPECT_EQ(s.GetPixel(kArea.x1, kArea.y1), 1 + 49 % 15);
}

TEST(CanvasHistory, ANewStepForgetsWhatWasUndoneAndAnEmptyStepIsNone) {
  DrawSurface s;
  CanvasHistory history;
  PaintStep(history, s, 1, 4);
  PaintStep(history, s, 1, 4);  // changes nothing
  EXPECT_EQ(history.undo_steps(), 1u);
  ASSERT_TRUE(history.Undo(s));
  EXPECT_EQ(history.redo_steps(), 1u);
  PaintStep(history, s, 2, 6);
  EXPECT_EQ(history.redo_steps(), 0u);
  EXPECT_FALSE(history.Redo(s));
}

}  // namespace
}  // namespace chromalo

namespace chromalo {
namespace {

TEST(CanvasHistories, StayWithinTheirBudgetDroppingTheLeastRecentlyShownFirst) {
  // 40 drawings with 110 whole-canvas fills each, every one shown in turn; the
  // third is shown again after the tenth.
  DrawSurface s;
  std::map<int, CanvasHistory> histories;
  const int rows = kArea.y2 - kArea.y1 + 1;
  std::uint64_t shown_count = 0;
  std::size_t most = 0;
  const auto show = [&](int key, int fills) {
    CanvasHistory& history = histories[key];
    history.last_shown = ++shown_count;
    for (int i = 0; i < fills; ++i) {
      PaintStep(history, s, rows, 1 + i % 15);
      BoundHistories(histories, &history);
      std::size_t total = 0;
      for (const auto& [k, h] : histories) total += h.bytes();
      most = std::max(most, total);
    }
  };
  for (int key = 0; key < 40; ++key) {
    show(key, 110);
    if (key == 10) show(2, 1);
  }
  EXPECT_LE(most, kHistoriesBudget);
  // The shown one keeps its newest steps whole; the others kept are the most recently
  // shown, and the one shown again outlived those shown before it.
  EXPECT_EQ(histories.at(39).undo_steps(), CanvasHistory::kKeptSteps);
  EXPECT_TRUE(histories.count(38));
  EXPECT_FALSE(histories.count(0));
  EXPECT_FALSE(histories.count(30));

  // A small total drops nothing.
  DrawSurface fresh;
  std::map<int, CanvasHistory> few;
  few[1].last_shown = 1;
  PaintStep(few[1], fresh, 1, 5);
  few[2].last_shown = 2;
  PaintStep(few[2], fresh, 1, 6);
  BoundHistories(few, &few[2]);
  EXPECT_EQ(few.size(), 2u);
  // With a budget below the shown one's own size, its oldest steps go last of all.
  BoundHistories(few, &few[2], few[2].bytes());
  EXPECT_EQ(few.size(), 1u);
  EXPECT_EQ(few[2].undo_steps(), 1u);
  BoundHistories(few, &few[2], 0);
  EXPECT_EQ(few[2].undo_steps(), 0u);
}

}  // namespace
}  // namespace chromalo
