// Square-wave samples for a list of tones, with short ramps at the edges of every
// sound so that notes start and stop without clicks.
#pragma once

#include <span>
#include <vector>

#include "surface/platform.h"

namespace chromalo {

struct SynthOptions {
  int sample_rate = 48000;
  float amplitude = 0.2f;
  double ramp_seconds = 0.003;
};

// Seconds the entries last together.
double TonesSeconds(std::span<const Tone> tones);

// Mono float samples of the entries played one after another. Sample boundaries follow
// the running total of ticks, so long lists do not drift; adjacent entries of the same
// frequency sound as one note.
std::vector<float> SynthesizeTones(std::span<const Tone> tones, const SynthOptions& options);

}  // namespace chromalo
