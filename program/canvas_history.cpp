/*
 * Records canvas edits as differences: Begin copies the canvas rows of page 0, and Commit compares
 * that copy with the page and keeps only the runs that changed. Undo and Redo write those runs
 * back and move the step between two deques whose backs lie nearest the present canvas. Trimming
 * drops steps from the fronts, so the remaining ones still follow on from what is shown.
 */
#include "program/canvas_history.h"

#include <algorithm>

#include "program/layout.h"

namespace chromalo {

namespace {

constexpr HitRegion kArea = layout::kCanvasPixels;
// Both ends count: x 8 to 503 makes rows of 496 pixels.
constexpr int kAreaWidth = kArea.x2 - kArea.x1 + 1;
constexpr std::size_t kAllocationHeader = 16;

}  // namespace

void CanvasHistory::Begin(const DrawSurface& surface) {
  if (open_) return;
  open_ = true;
  before_.resize(static_cast<std::size_t>(kAreaWidth) * (kArea.y2 - kArea.y1 + 1));
  const Page& page = surface.page(0);
  for (int y = kArea.y1; y <= kArea.y2; ++y) {
    const auto row = page.begin() + DrawSurface::Index(kArea.x1, y);
    std::copy(row, row + kAreaWidth, before_.begin() + (y - kArea.y1) * kAreaWidth);
  }
}

bool CanvasHistory::Commit(const DrawSurface& surface) {
  if (!open_) return false;
  open_ = false;
  Step step;
  const Page& page = surface.page(0);
  for (int y = kArea.y1; y <= kArea.y2; ++y) {
    const std::uint8_t* was = before_.data() + (y - kArea.y1) * kAreaWidth;
    const int base = DrawSurface::Index(kArea.x1, y);
    for (int x = 0; x < kAreaWidth;) {
      if (was[x] == page[base + x]) {
        ++x;
        continue;
      }
      const int first = x;
      for (; x < kAreaWidth && was[x] != page[base + x]; ++x) {
        // Colours must fit four bits: 7 painted over with 12 is stored as 124, and 124 >> 4 gives
        // back 7, 124 & 15 gives 12.
        step.pixels.push_back(static_cast<std::uint8_t>(was[x] << 4 | page[base + x]));
      }
      step.starts.push_back(base + first);
      step.lengths.push_back(x - first);
    }
  }
  // Swapping frees the memory, where clear() would keep the capacity that bytes() counts.
  std::vector<std::uint8_t>().swap(before_);  // kept only while a step is open
  if (step.pixels.empty()) return false;
  step.starts.shrink_to_fit();
  step.lengths.shrink_to_fit();
  step.pixels.shrink_to_fit();
  step.bytes = sizeof(Step) + 3 * kAllocationHeader + step.pixels.capacity() +
               (step.starts.capacity() + step.lengths.capacity()) * sizeof(std::int32_t);
  // bytes_ covers both deques, so the undone steps are subtracted before they go.
  for (const Step& s : undone_) bytes_ -= s.bytes;
  undone_.clear();
  bytes_ += step.bytes;
  done_.push_back(std::move(step));
  Trim();
  return true;
}

void CanvasHistory::Apply(DrawSurface& surface, const Step& step, bool forward) {
  Page& page = surface.mutable_page(0);
  std::size_t p = 0;
  for (std::size_t r = 0; r < step.starts.size(); ++r) {
    for (std::int32_t i = 0; i < step.lengths[r]; ++i, ++p) {
      page[step.starts[r] + i] = forward ? step.pixels[p] & 15 : step.pixels[p] >> 4;
    }
  }
}

std::uint64_t CanvasHistory::Digest(const Page& page) {
  std::uint64_t h = 1469598103934665603ull;  // FNV-1a over the canvas rows
  for (int y = kArea.y1; y <= kArea.y2; ++y) {
    for (int x = kArea.x1; x <= kArea.x2; ++x) h = (h ^ page[DrawSurface::Index(x, y)]) * 1099511628211ull;
  }
  return h;
}

bool CanvasHistory::Undo(DrawSurface& surface) {
  Commit(surface);
  if (done_.empty()) return false;
  Apply(surface, done_.back(), false);
  undone_.push_back(std::move(done_.back()));
  done_.pop_back();
  return true;
}

bool CanvasHistory::Redo(DrawSurface& surface) {
  // If an open step holds changes, this commit empties undone_ and Redo returns false.
  Commit(surface);
  if (undone_.empty()) return false;
  Apply(surface, undone_.back(), true);
  done_.push_back(std::move(undone_.back()));
  undone_.pop_back();
  return true;
}

void CanvasHistory::TrimTo(std::size_t bytes) {
  while (this->bytes() > bytes && !done_.empty()) {
    bytes_ -= done_.front().bytes;
    done_.pop_front();
  }
  // The front is the step undone first, which would be redone last.
  while (this->bytes() > bytes && !undone_.empty()) {
    bytes_ -= undone_.front().bytes;
    undone_.pop_front();
  }
}

void BoundHistories(std::map<int, CanvasHistory>& histories, CanvasHistory* shown, std::size_t budget) {
  std::size_t total = 0;
  for (const auto& [key, history] : histories) total += history.bytes();
  while (total > budget) {
    auto oldest = histories.end();
    for (auto it = histories.begin(); it != histories.end(); ++it) {
      if (&it->second != shown && (oldest == histories.end() || it->second.last_shown < oldest->second.last_shown)) {
        oldest = it;
      }
    }
    if (oldest == histories.end()) break;
    total -= oldest->second.bytes();
    histories.erase(oldest);
  }
  // Only the shown history can be left here, so others is 0 and it gets the whole budget.
  if (total > budget && shown) {
    const std::size_t others = total - shown->bytes();
    shown->TrimTo(budget > others ? budget - others : 0);
  }
}

void CanvasHistory::Trim() {
  // With 100 steps or fewer the byte limit is ignored, however large they are.
  while (done_.size() > kMaxSteps || (done_.size() > kKeptSteps && bytes_ > kMaxBytes)) {
    bytes_ -= done_.front().bytes;
    done_.pop_front();
  }
}

}  // namespace chromalo
