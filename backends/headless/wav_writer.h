// The tone output of a headless run as a WAV file: 16-bit mono at 44.1 kHz on the
// virtual timeline, square waves where tones played and silence everywhere else.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "surface/file_writer.h"
#include "backends/headless/headless_platform.h"

namespace chromalo {

inline constexpr int kWavSampleRate = 44100;

// The sample at which an instant of the virtual clock falls (rounded down), so that
// tones played one after another meet without gap or overlap.
std::int64_t SampleAt(const VirtualInstant& instant);

// What WriteToneWav says when the timeline does not fit in a WAV file's 4 GiB.
inline constexpr std::string_view kWavTooLong =
    "the run is too long for a WAV file (4 GiB hold about 13.5 hours of sound)";

// Writes the tones, in the order given, over a timeline that lasts until `end`, into
// `file` (which is left for the caller to publish), or as `path`. Each returns the
// error, empty on success.
std::string WriteToneWav(PendingFile& file, std::span<const PlayedTone> tones,
                         const VirtualInstant& end);
std::string WriteToneWav(const std::string& path, std::span<const PlayedTone> tones,
                         const VirtualInstant& end);

}  // namespace chromalo
