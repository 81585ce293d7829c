// Image files given to a program while it runs (dropped onto its window or page),
// decoded, waiting in the order they came until the program takes them.
#pragma once

#include <deque>
#include <optional>
#include <utility>

#include "surface/platform.h"

namespace chromalo {

class GivenImages {
 public:
  void Give(GivenImage image) { waiting_.push_back(std::move(image)); }
  std::optional<GivenImage> Take() {
    if (waiting_.empty()) return std::nullopt;
    GivenImage image = std::move(waiting_.front());
    waiting_.pop_front();
    return image;
  }

 private:
  std::deque<GivenImage> waiting_;
};

}  // namespace chromalo
