// Square-wave synthesis for the desktop tone output.
#include "backends/tone_synth.h"

#include <algorithm>
#include <cmath>

namespace chromalo {

double TonesSeconds(std::span<const Tone> tones) {
  long total = 0;
  for (const Tone& t : tones) total += std::max(t.ticks, 0);
  return total / kSoundTicksPerSecond;
}

namespace {

// One sound or silence: a run of entries of one frequency.
struct Segment {
  int frequency_hz;
  long start_tick;
  long end_tick;
};

// The mean of a unit square wave over one sample: four sub-samples take the edge off
// the aliasing of high notes.
float SquareSample(double phase, double step) {
  constexpr int kSub = 4;
  float sum = 0;
  for (int i = 0; i < kSub; ++i) {
    double p = phase + step * (i + 0.5) / kSub;
    p -= std::floor(p);
    sum += p < 0.5 ? 1.0f : -1.0f;
  }
  return sum / kSub;
}

}  // namespace

std::vector<float> SynthesizeTones(std::span<const Tone> tones, const SynthOptions& options) {
  std::vector<Segment> segments;
  long tick = 0;
  for (const Tone& t : tones) {
    if (t.ticks <= 0) continue;
    const int f = std::max(t.frequency_hz, 0);
    if (!segments.empty() && segments.back().frequency_hz == f) {
      segments.back().end_tick += t.ticks;
    } else {
      segments.push_back({f, tick, tick + t.ticks});
    }
    tick += t.ticks;
  }
  const double rate = options.sample_rate;
  auto sample_at = [&](long ticks) {
    return static_cast<long>(std::llround(ticks / kSoundTicksPerSecond * rate));
  };
  std::vector<float> out(static_cast<std::size_t>(sample_at(tick)), 0.0f);
  for (const Segment& s : segments) {
    if (s.frequency_hz == 0) continue;
    const long first = sample_at(s.start_tick);
    const long count = sample_at(s.end_tick) - first;
    const double ramp = std::min(options.ramp_seconds * rate, count / 2.0);
    const double step = s.frequency_hz / rate;
    for (long i = 0; i < count; ++i) {
      double gain = 1.0;
      if (ramp > 0) gain = std::min({1.0, (i + 0.5) / ramp, (count - i - 0.5) / ramp});
      out[first + i] = static_cast<float>(options.amplitude * gain * SquareSample(i * step, step));
    }
  }
  return out;
}

}  // namespace chromalo
