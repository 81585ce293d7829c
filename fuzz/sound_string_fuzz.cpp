// Fuzzes the sound-string language: any input either plays (on the headless
// backend's virtual clock) or stops with its defined fatal error.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "surface/errors.h"
#include "backends/headless/headless_platform.h"
#include "surface/sound.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  chromalo::HeadlessPlatform platform;
  chromalo::SoundPlayer player;
  try {
    player.PlaySoundString(platform, std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const chromalo::FatalError&) {
  }
  return 0;
}
