// The typed-ahead keys: a bounded first-in first-out buffer of key texts, holding at
// most 15 keys like a PC keyboard's buffer; keys beyond that are dropped.
#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include "surface/platform/scan_codes.h"

namespace chromalo {

class KeyBuffer {
 public:
  static constexpr std::size_t kCapacity = 15;

  // False (and the key dropped) when the buffer is full.
  bool Push(std::string key) {
    if (keys_.size() >= kCapacity) return false;
    keys_.push_back(std::move(key));
    return true;
  }
  // The oldest key, or "" when none waits.
  std::string Pop() {
    if (keys_.empty()) return {};
    std::string key = std::move(keys_.front());
    keys_.pop_front();
    return key;
  }
  void Clear() { keys_.clear(); }
  std::size_t size() const { return keys_.size(); }

 private:
  std::deque<std::string> keys_;
};

}  // namespace chromalo
