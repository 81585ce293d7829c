// The program's random numbers: a 24-bit linear congruential generator that starts
// from the same state on every run.
#pragma once

#include <cstdint>

namespace chromalo {

class RandomGenerator {
 public:
  // The next value in [0, 1).
  float NextRandom() {
    state_ = static_cast<std::uint32_t>((std::uint64_t{state_} * 0xFD43FDu + 0xC39EC3u) & 0xFFFFFFu);
    return static_cast<float>(state_) / 16777216.0f;
  }
  // An integer 1..k drawn as floor(NextRandom * k) + 1.
  int NextInt(int k);
  std::uint32_t state() const { return state_; }

 private:
  std::uint32_t state_ = 0x050000;
};

}  // namespace chromalo
