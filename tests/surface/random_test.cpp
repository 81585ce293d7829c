// The random generator: its fixed sequence from the start state and whole numbers
// drawn from it.
#include "surface/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

namespace chromalo {
namespace {

TEST(Random, SequenceFromTheStartState) {
  RandomGenerator random;
  EXPECT_EQ(random.state(), 0x050000u);
  EXPECT_FLOAT_EQ(random.NextRandom(), 0.7055475f);
  EXPECT_EQ(random.state(), 0xB49EC3u);
  EXPECT_FLOAT_EQ(random.NextRandom(), 0.5334240f);
  EXPECT_EQ(random.state(), 0x888E7Au);
}

TEST(Random, NextIntIsFloorOfValueTimesKPlusOne) {
  RandomGenerator random;
  EXPECT_EQ(random.NextInt(10), 8);   // floor(7.055475) + 1
  EXPECT_EQ(random.NextInt(100), 54);  // floor(53.34240) + 1
}

TEST(Random, FullPeriodAndNextIntCoversOneToK) {
  // The generator returns to its start state after exactly 2^24 steps, visiting
  // every state, 0xFFFFFF (the value nearest 1) included.
  RandomGenerator random;
  int lowest = 3, highest = 1;
  std::uint32_t steps = 0;
  do {
    const int v = random.NextInt(3);
    lowest = std::min(lowest, v);
    highest = std::max(highest, v);
    ++steps;
  } while (random.state() != 0x050000u && steps <= (1u << 24));
  EXPECT_EQ(steps, 1u << 24);
  EXPECT_EQ(lowest, 1);
  EXPECT_EQ(highest, 3);
}

}  // namespace
}  // namespace chromalo
