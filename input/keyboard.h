// Key reading without waiting, and emptying of the typed-ahead keys.
#pragma once

#include <string>

#include "surface/platform.h"

namespace chromalo {

// Scan codes of the extended keys the program tests.
inline constexpr int kScanHome = 71, kScanUp = 72, kScanPgUp = 73, kScanLeft = 75,
                     kScanRight = 77, kScanEnd = 79, kScanDown = 80, kScanPgDn = 81;

// The next key text, or "" when no key waits.
std::string ReadKey(Platform& platform);
void KeyboardFlush(Platform& platform);

}  // namespace chromalo
