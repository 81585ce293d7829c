// Key reading without waiting, and emptying of the typed-ahead keys.
#pragma once

#include <string>

#include "surface/platform.h"
#include "surface/scan_codes.h"

namespace chromalo {

// The next key text, or "" when no key waits.
std::string ReadKey(Platform& platform);
void KeyboardFlush(Platform& platform);

}  // namespace chromalo
