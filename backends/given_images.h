// What the user gives a program while it runs, waiting in the order it came until
// the program takes it: image files dropped onto its window or page (decoded), and
// pictures of one's own a parent asks to remove.
#pragma once

#include <deque>
#include <optional>
#include <utility>

#include "surface/platform.h"

namespace chromalo {

template <typename T>
class Waiting {
 public:
  void Give(T item) { waiting_.push_back(std::move(item)); }
  std::optional<T> Take() {
    if (waiting_.empty()) return std::nullopt;
    T item = std::move(waiting_.front());
    waiting_.pop_front();
    return item;
  }

 private:
  std::deque<T> waiting_;
};

using GivenImages = Waiting<GivenImage>;
// The numbers of the pictures to remove.
using Removals = Waiting<int>;

}  // namespace chromalo
