// Whole random numbers 1..k from the generator's values in [0, 1).
#include "surface/random.h"

#include <cmath>

namespace chromalo {

int RandomGenerator::NextInt(int k) {
  // The product is formed in double precision, where a 24-bit fraction times a
  // 16-bit k is exact, so the result is the true floor.
  const double x = static_cast<double>(NextRandom());
  return static_cast<int>(std::floor(x * k)) + 1;
}

}  // namespace chromalo
