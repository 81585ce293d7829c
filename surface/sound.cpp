// The sound-string interpreter: reads the commands with the shared command reader,
// turns notes and rests into tone entries of sound-clock ticks, and plays them.
#include "surface/sound.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "surface/command_reader.h"
#include "surface/errors.h"

namespace chromalo {

namespace {

// The twelve semitones of the top octave (octave 6), C to B, in Hz.
constexpr std::array<int, 12> kTopOctaveHz = {4186, 4435, 4699, 4978, 5274, 5588,
                                              5920, 6272, 6645, 7040, 7459, 7902};

// Semitone of each note letter A..G within its octave.
constexpr std::array<int, 7> kLetterSemitone = {9, 11, 0, 2, 4, 5, 7};

// A note of length n at tempo T lasts 96000 / (T * n) units.
constexpr std::int64_t kUnitsOfWholeNoteAtTempo1 = 96000;

// More dots than this add less than one unit in total and cannot change a duration.
constexpr int kMaxCountedDots = 30;

constexpr int kMinTempo = 32;
constexpr int kMaxLength = 64;
constexpr int kMaxOctave = 6;
constexpr int kMaxNoteNumber = 84;

// The table value shifted down to the octave, rounded by the last bit shifted out.
constexpr int NoteFrequency(int semitone, int octave) {
  const int top = kTopOctaveHz[static_cast<std::size_t>(semitone)];
  const int shift = kMaxOctave - octave;
  if (shift == 0) return top;
  return (top >> shift) + ((top >> (shift - 1)) & 1);
}

// An entry of u units is held for u + u / 2 ticks.
constexpr int Ticks(int units) { return units + units / 2; }

class SoundParser {
 public:
  SoundParser(std::string_view text, SoundSettings& settings, std::vector<Tone>& out)
      : reader_(text), settings_(settings), out_(out) {}

  void Run() {
    while (const auto c = reader_.Next()) Command(*c);
  }

 private:
  void Command(char c) {
    switch (c) {
      case 'T': {
        const int n = RequiredNumber();
        if (n < kMinTempo) IllegalFunctionCall();
        settings_.tempo = n;
        return;
      }
      case 'L':
        settings_.length = LengthInRange(RequiredNumber());
        return;
      case 'O': {
        const int n = RequiredNumber();
        if (n < 0 || n > kMaxOctave) IllegalFunctionCall();
        settings_.octave = n;
        return;
      }
      case '<':
        settings_.octave = std::max(settings_.octave - 1, 0);
        return;
      case '>':
        settings_.octave = std::min(settings_.octave + 1, kMaxOctave);
        return;
      case 'P': {
        const int n = RequiredNumber();
        const int dots = Dots();
        if (n == 0) return;
        Rest(Units(LengthInRange(n), dots));
        return;
      }
      case 'N': {
        const int n = RequiredNumber();
        if (n < 0 || n > kMaxNoteNumber) IllegalFunctionCall();
        const int units = Units(settings_.length, Dots());
        if (n == 0) {
          Rest(units);
        } else {
          Sound(NoteFrequency((n - 1) % 12, (n - 1) / 12), units);
        }
        return;
      }
      case 'M':
        Mode();
        return;
      default:
        if (c >= 'A' && c <= 'G') {
          Note(c);
          return;
        }
        IllegalFunctionCall();
    }
  }

  void Note(char letter) {
    int semitone = kLetterSemitone[static_cast<std::size_t>(letter - 'A')];
    const auto next = reader_.Peek();
    if (next == '#' || next == '+') {
      reader_.Next();
      if (letter == 'B' || letter == 'E') IllegalFunctionCall();
      ++semitone;
    } else if (next == '-') {
      reader_.Next();
      if (letter == 'C' || letter == 'F') IllegalFunctionCall();
      --semitone;
    }
    int length = settings_.length;
    if (NextIsDigit()) length = LengthInRange(RequiredNumber());
    Sound(NoteFrequency(semitone, settings_.octave), Units(length, Dots()));
  }

  void Mode() {
    const auto c = reader_.Next();
    if (!c) IllegalFunctionCall();
    switch (*c) {
      case 'L': settings_.articulation = SoundSettings::Articulation::kLegato; return;
      case 'N': settings_.articulation = SoundSettings::Articulation::kNormal; return;
      case 'S': settings_.articulation = SoundSettings::Articulation::kStaccato; return;
      case 'F': settings_.background = false; return;
      case 'B': settings_.background = true; return;
      default: IllegalFunctionCall();
    }
  }

  // A sounding note split by the articulation into sound and a trailing silence.
  void Sound(int frequency_hz, int units) {
    int sound = units, silence = 0;
    switch (settings_.articulation) {
      case SoundSettings::Articulation::kNormal:
        sound = units * 7 / 8;
        silence = units / 8;
        break;
      case SoundSettings::Articulation::kStaccato:
        sound = units * 3 / 4;
        silence = units / 4;
        break;
      case SoundSettings::Articulation::kLegato:
        break;
    }
    out_.push_back(Tone{frequency_hz, Ticks(std::max(sound, 1))});
    Rest(silence);
  }

  void Rest(int units) {
    if (units > 0) out_.push_back(Tone{0, Ticks(units)});
  }

  // Units of a note or rest of length n with the dots after it: each dot adds half
  // of the previous addition, and the sum is truncated once.
  int Units(int length, int dots) const {
    const int d = std::min(dots, kMaxCountedDots);
    const std::int64_t numerator = kUnitsOfWholeNoteAtTempo1 * ((std::int64_t{2} << d) - 1);
    const std::int64_t denominator =
        std::int64_t{settings_.tempo} * length * (std::int64_t{1} << d);
    return static_cast<int>(numerator / denominator);
  }

  int Dots() {
    int dots = 0;
    while (reader_.Peek() == '.') {
      reader_.Next();
      ++dots;
    }
    return dots;
  }

  bool NextIsDigit() {
    const auto c = reader_.Peek();
    return c && *c >= '0' && *c <= '9';
  }

  int RequiredNumber() {
    const std::optional<int> n = reader_.Number();
    if (!n) IllegalFunctionCall();
    return *n;
  }

  static int LengthInRange(int n) {
    if (n < 1 || n > kMaxLength) IllegalFunctionCall();
    return n;
  }

  CommandReader reader_;
  SoundSettings& settings_;
  std::vector<Tone>& out_;
};

}  // namespace

std::vector<Tone> ParseSoundString(std::string_view text, SoundSettings& settings) {
  std::vector<Tone> tones;
  SoundParser(text, settings, tones).Run();
  return tones;
}

void SoundPlayer::PlaySoundString(Platform& platform, std::string_view text) {
  // Both modes block: the platform's tone output returns once the entries have
  // played. Entries read before a bad command still play, as a queue fed while
  // reading would have played them.
  std::vector<Tone> tones;
  try {
    SoundParser(text, settings, tones).Run();
  } catch (const FatalError&) {
    if (!tones.empty()) platform.PlayTones(tones);
    throw;
  }
  if (!tones.empty()) platform.PlayTones(tones);
}

}  // namespace chromalo
