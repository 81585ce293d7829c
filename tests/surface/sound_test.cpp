// Sound strings: durations in ticks, note frequencies, articulation and dots,
// settings kept between strings, errors, and blocking playback.
#include "surface/sound.h"

#include <gtest/gtest.h>

#include <vector>

#include "backends/headless/headless_platform.h"
#include "tests/support/fatal.h"

namespace chromalo {

// GoogleTest finds PrintTo by argument-dependent lookup, which does not look into a nested unnamed
// namespace, so this stays outside the one below. Mismatched tones then print as {523 Hz, 210
// ticks}.
static void PrintTo(const Tone& t, std::ostream* os) {
  *os << "{" << t.frequency_hz << " Hz, " << t.ticks << " ticks}";
}

namespace {

// Starts from default settings on each call, so no case inherits tempo, octave or length from
// another; a string that needs other values sets them itself.
std::vector<Tone> Parse(std::string_view text) {
  SoundSettings settings;
  return ParseSoundString(text, settings);
}

TEST(Sound, ProgramPauseStringIsTwoRestsAndSetsOctave) {
  SoundSettings settings;
  // 1/24 at tempo 180: 22 units, 33 ticks; 1/8: 66 units, 99 ticks.
  EXPECT_EQ(ParseSoundString("T180 P24 o2 P8", settings),
            (std::vector<Tone>{{0, 33}, {0, 99}}));
  EXPECT_EQ(settings.tempo, 180);
  // The octave is kept even though the string has no note to use it.
  EXPECT_EQ(settings.octave, 2);
}

TEST(Sound, AlarmStringThenBareNotesReuseItsSettings) {
  SoundSettings settings;
  // At tempo 100 a quarter note is 240 units, so a sixth is 160: 140 sounding and 20 silent, or
  // 210 and 30 ticks.
  const std::vector<Tone> alarm{{699, 210}, {0, 30}, {523, 210}, {0, 30}};
  EXPECT_EQ(ParseSoundString("T100 o3 L6 fc", settings), alarm);
  EXPECT_EQ(settings.length, 6);
  EXPECT_EQ(settings.octave, 3);
  // With fresh settings the same letters would be quarter notes in octave 4, so equality shows
  // that tempo, octave and length all carried over.
  EXPECT_EQ(ParseSoundString("fc", settings), alarm);
}

TEST(Sound, NoteFrequencies) {
  struct Case {
    const char* text;
    int hz;
  };
  // N counts semitones from 1 at the C of octave 0, so N37 is 36 above it, the C of octave 3. The
  // shifts < and > stop at octaves 0 and 6.
  const Case cases[] = {
      {"O6C", 4186}, {"O6B", 7902},  {"O3F", 699},   {"O3C", 523},  {"O2C", 262},
      {"O4C", 1047}, {"O4A", 1760},  {"O0C", 65},    {"O0B", 123},  {"O6C#", 4435},
      {"O6C+", 4435}, {"O6D-", 4435}, {"O6B-", 7459}, {"O6G#", 6645}, {"N1", 65},
      {"N37", 523},  {"N84", 7902},  {"O6<C", 2093}, {"O6>C", 4186}, {"O0<C", 65},
  };
  for (const Case& c : cases) {
    const std::vector<Tone> tones = Parse(c.text);
    // Calling front() on an empty vector is undefined, so an empty result has to end the test
    // here.
    ASSERT_FALSE(tones.empty()) << c.text;
    // Only the first tone is compared, because the default articulation adds a silent one after
    // it.
    EXPECT_EQ(tones.front().frequency_hz, c.hz) << c.text;
  }
}

// A unit is one and a half ticks, and sound and silence are rounded down separately: C8 has 100
// units, split into 87 and 12, giving 130 and 18 ticks.
TEST(Sound, DurationsArticulationAndDots) {
  struct Case {
    const char* text;
    std::vector<Tone> tones;
  };
  // Tempo 120 unless set: a quarter note is 200 units; octave 4 C is 1047 Hz.
  const Case cases[] = {
      {"C", {{1047, 262}, {0, 37}}},               // 175 + 25 units
      {"C8", {{1047, 130}, {0, 18}}},              // 87 + 12 units
      {"L8 C C4", {{1047, 130}, {0, 18}, {1047, 262}, {0, 37}}},
      {"MS C", {{1047, 225}, {0, 75}}},            // 150 + 50 units
      {"ML C", {{1047, 300}}},                     // all 200 units
      {"C.", {{1047, 393}, {0, 55}}},              // 300 units: 262 + 37
      {"P4.", {{0, 450}}},                         // 300 units
      {"P4..", {{0, 525}}},                        // 350 units
      {"ML P4", {{0, 300}}},                       // rests ignore articulation
      {"P0", {}},
      {"N0", {{0, 300}}},                          // a rest at the default length
      {"T255 P64", {{0, 7}}},                      // 5 units
      // 5 units staccato: 3 of sound, then 5 / 4 = 1 of silence (not the 2 left over).
      {"T255 MS C64", {{1047, 4}, {0, 1}}},
      {"T300 P4", {{0, 120}}},                     // 80 units
      {"t 120 l 8 c", {{1047, 130}, {0, 18}}},     // blanks and lower case
      {"P4;P4", {{0, 300}, {0, 300}}},
  };
  for (const Case& c : cases) EXPECT_EQ(Parse(c.text), c.tones) << c.text;
}

TEST(Sound, ArticulationAndModePersist) {
  SoundSettings settings;
  ParseSoundString("MS MB", settings);
  EXPECT_EQ(settings.articulation, SoundSettings::Articulation::kStaccato);
  EXPECT_TRUE(settings.background);
  // Staccato set by the earlier string still applies: 200 units split into 150 and 50.
  EXPECT_EQ(ParseSoundString("C", settings), (std::vector<Tone>{{1047, 225}, {0, 75}}));
  ParseSoundString("MN MF", settings);
  EXPECT_EQ(settings.articulation, SoundSettings::Articulation::kNormal);
  EXPECT_FALSE(settings.background);
}

TEST(Sound, IllegalStringsAreFatal) {
  // Numbers sit just outside their ranges, such as L0 and L65. A lone separator or dot, a missing
  // number and a sharp or flat without a black key are refused too.
  const char* bad[] = {
      "X",   "H",   ";",    ".",   "1",   "T31", "T",   "TC",  "L0",  "L65",
      "L",   "P65", "P-1",  "P",   "O7",  "O-1", "O",   "N85", "N-1", "N",
      "C-",  "F-",  "B#",   "E+",  "MX",  "M",   "C65", "C0",  "C4,",
  };
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    EXPECT_FATAL(Parse(text), ErrorNumber::kIllegalFunctionCall);
  }
}

TEST(Sound, PlayBlocksForTheWholeStringAndKeepsSettings) {
  HeadlessPlatform platform;
  SoundPlayer player;
  player.PlaySoundString(platform, "T180 P24 o2 P8");
  EXPECT_EQ(platform.tones_played(), (std::vector<Tone>{{0, 33}, {0, 99}}));
  // 132 ticks of the sound clock: about 0.227 s.
  EXPECT_EQ(platform.instant().ticks, 132);
  EXPECT_NEAR(platform.elapsed_micros() / 1e6, 0.227, 0.001);

  player.PlaySoundString(platform, "T100 o3 L6 fc");
  player.PlaySoundString(platform, "fc");
  const std::vector<Tone>& played = platform.tones_played();
  // The iterator ranges below need all ten tones: two from the pause, then four from each alarm.
  ASSERT_EQ(played.size(), 10u);
  EXPECT_EQ(std::vector<Tone>(played.begin() + 6, played.end()),
            std::vector<Tone>(played.begin() + 2, played.begin() + 6));
  // Each alarm lasts 210 + 30 + 210 + 30 = 480 ticks, added to the 132 of the pause.
  EXPECT_EQ(platform.instant().ticks, 132 + 2 * 480);
}

TEST(Sound, EntriesBeforeAnErrorStillPlay) {
  HeadlessPlatform platform;
  SoundPlayer player;
  // The rest before the bad letter must already have been played when the error is raised, so
  // parsing the whole string before playing would fail this test.
  EXPECT_FATAL(player.PlaySoundString(platform, "P4 Q"), ErrorNumber::kIllegalFunctionCall);
  EXPECT_EQ(platform.tones_played(), (std::vector<Tone>{{0, 300}}));
}

}  // namespace
}  // namespace chromalo
