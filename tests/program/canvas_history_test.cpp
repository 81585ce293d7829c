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
