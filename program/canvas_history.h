// The undo history of one canvas: each step holds the pixels one action changed,
// with their colours before and after, so that it can be taken back and brought back
// again. A step costs one byte a changed pixel and a few bytes a run of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <vector>

#include "surface/draw_surface.h"

namespace chromalo {

class CanvasHistory {
 public:
  // The newest steps are always kept, up to kMaxSteps; beyond kKeptSteps the oldest
  // go once the history holds more than kMaxBytes.
  static constexpr std::size_t kKeptSteps = 100;
  static constexpr std::size_t kMaxSteps = 500;
  static constexpr std::size_t kMaxBytes = 4u << 20;

  // Starts a step, keeping the canvas as it is now; nothing when one is open.
  void Begin(const DrawSurface& surface);
  bool open() const { return open_; }
  // Ends the open step: the pixels changed since Begin become one step (none when
  // nothing changed) and the steps undone before are forgotten. True when a step was
  // added.
  bool Commit(const DrawSurface& surface);
  // Take back the newest step or bring back the newest undone one; false when there
  // is none. An open step is committed first.
  bool Undo(DrawSurface& surface);
  bool Redo(DrawSurface& surface);

  // A digest of the canvas as it was left, so that a history is kept for a picture
  // opened again only when the picture comes back exactly as it was.
  static std::uint64_t Digest(const Page& page);
  std::uint64_t left_digest = 0;
  // When the history was last the shown canvas's (a count that only grows), so that
  // the histories least recently shown are dropped first.
  std::uint64_t last_shown = 0;

  std::size_t undo_steps() const { return done_.size(); }
  std::size_t redo_steps() const { return undone_.size(); }
  // What the steps hold on the heap, allocation overheads included.
  std::size_t bytes() const { return bytes_ + before_.capacity(); }
  // Forgets the oldest steps (then the undone ones) until bytes() is at most `bytes`.
  void TrimTo(std::size_t bytes);

 private:
  // The changed pixels of a step, row run by row run: each run's first index into
  // page 0 and its length, and for every pixel its colour before in the high four
  // bits and after in the low four.
  struct Step {
    std::vector<std::int32_t> starts;
    std::vector<std::int32_t> lengths;
    std::vector<std::uint8_t> pixels;
    std::size_t bytes = 0;
  };
  static void Apply(DrawSurface& surface, const Step& step, bool forward);
  void Trim();

  bool open_ = false;
  std::vector<std::uint8_t> before_;  // the canvas rows at Begin
  std::deque<Step> done_;
  std::deque<Step> undone_;
  std::size_t bytes_ = 0;
};

// All undo histories together stay within this many bytes.
inline constexpr std::size_t kHistoriesBudget = 32u << 20;

// Keeps the histories together within `budget` bytes: whole histories other than
// `shown` go first, the least recently shown first, and only then the oldest steps of
// the shown one.
void BoundHistories(std::map<int, CanvasHistory>& histories, CanvasHistory* shown,
                    std::size_t budget = kHistoriesBudget);

}  // namespace chromalo
