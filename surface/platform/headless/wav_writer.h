// The tone output of a headless run as a WAV file: 16-bit mono at 44.1 kHz on the
// virtual timeline, square waves where tones played and silence everywhere else.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "surface/platform/headless/headless_platform.h"

namespace chromalo {

inline constexpr int kWavSampleRate = 44100;

// The sample at which an instant of the virtual clock falls (rounded down), so that
// tones played one after another meet without gap or overlap.
std::int64_t SampleAt(const VirtualInstant& instant);

// Writes the tones, in the order given, over a timeline that lasts until `end`;
// false (errno set when the system gave a reason) when the file cannot be written.
bool WriteToneWav(const std::string& path, std::span<const PlayedTone> tones,
                  const VirtualInstant& end);

}  // namespace chromalo
