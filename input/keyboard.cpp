// Key reading and flushing: the platform's key buffer holds the key texts in the
// form the program tests, so both operations hand straight through.
#include "input/keyboard.h"

namespace chromalo {

std::string ReadKey(Platform& platform) { return platform.ReadKey(); }

void KeyboardFlush(Platform& platform) { platform.FlushKeys(); }

}  // namespace chromalo
