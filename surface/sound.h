// Sound strings: tempo, octave, length, articulation, notes and rests played on one
// square-wave channel. Settings persist from one string to the next.
#pragma once

#include <string_view>
#include <vector>

#include "surface/platform.h"

namespace chromalo {

struct SoundSettings {
  int tempo = 120;
  int length = 4;
  int octave = 4;
  enum class Articulation { kNormal, kLegato, kStaccato } articulation = Articulation::kNormal;
  bool background = false;
};

// Reads the string into tone entries; the settings it changes stay changed.
std::vector<Tone> ParseSoundString(std::string_view text, SoundSettings& settings);

class SoundPlayer {
 public:
  // Plays the string and returns when its last tick has played.
  void PlaySoundString(Platform& platform, std::string_view text);
  SoundSettings settings;
};

}  // namespace chromalo
