// The alarm as it sounds: a run of the program with a one-minute countdown, its tone
// output written as a WAV file, and the notes' frequencies and lengths measured from
// the samples.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/temp_folder.h"

namespace chromalo {
namespace {

std::vector<std::int16_t> ReadWavSamples(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::int16_t> samples;
  if (bytes.size() < 44) return samples;
  for (std::size_t i = 44; i + 1 < bytes.size(); i += 2) {
    samples.push_back(static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[i]) |
                                                (static_cast<std::uint8_t>(bytes[i + 1]) << 8)));
  }
  return samples;
}

struct Note {
  double start, seconds, hz;
};

// Splits the samples into stretches of sound and measures each one's frequency from
// its sign changes.
std::vector<Note> Notes(const std::vector<std::int16_t>& samples, int rate) {
  std::vector<Note> notes;
  std::size_t i = 0;
  while (i < samples.size()) {
    while (i < samples.size() && samples[i] == 0) ++i;
    const std::size_t begin = i;
    int changes = 0;
    std::size_t last_sound = i;
    while (i < samples.size() && i - last_sound < 64) {
      if (samples[i] != 0) {
        if (i > begin && (samples[i] > 0) != (samples[last_sound] > 0)) ++changes;
        last_sound = i;
      }
      ++i;
    }
    if (last_sound > begin) {
      const double seconds = static_cast<double>(last_sound - begin + 1) / rate;
      notes.push_back({static_cast<double>(begin) / rate, seconds, changes / 2.0 / seconds});
    }
  }
  return notes;
}

class AlarmSound : public testing::TempFolderTest {
 protected:
  // Past the title, a one-minute countdown set at 10:00:30; it sounds at 10:00:59.5.
  // Returns the samples of the run's WAV; its last screen is in `NAME.png`.
  std::vector<std::int16_t> RunAlarm(const std::string& name, const std::string& options) {
    const std::string script = Path("alarm.txt"), wav = Path(name + ".wav");
    std::ofstream(script) << "wait 15\nkey space\nwait 15\nclick 580 312\nwait 0.2\ntype 1\nkey enter\n"
                             "wait 35\nscreenshot " << Path(name + ".png") << "\n";
    const std::string command = std::string("'") + CHROMALO_BINARY + "' --headless --script '" + script +
                                "' --start-time 10:00:00.00 --wav '" + wav + "' " + options;
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return ReadWavSamples(wav);
  }
  std::string Bytes(const std::string& name) {
    std::ifstream in(Path(name), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
};

TEST_F(AlarmSound, TwoNotesOf699And523HertzForAboutThreeSeconds) {
  const std::vector<Note> notes = Notes(RunAlarm("alarm", ""), 44100);
  ASSERT_EQ(notes.size(), 8u);  // the tune four times within its 3 seconds
  for (std::size_t n = 0; n < notes.size(); ++n) {
    EXPECT_NEAR(notes[n].hz, n % 2 == 0 ? 699 : 523, 3) << n;
    EXPECT_NEAR(notes[n].seconds, 210 / (1193180.0 / 2048), 0.002) << n;
  }
  EXPECT_NEAR(notes.back().start + notes.back().seconds - notes.front().start, 4 * 0.8237 - 30 / 582.6, 0.01);
  EXPECT_NEAR(notes.front().start, 59.5, 0.05);
}

// Without sound the alarm takes the same time and shows the same screens, in silence.
TEST_F(AlarmSound, SoundOffIsSilenceOfTheSameLength) {
  const std::vector<std::int16_t> loud = RunAlarm("loud", "");
  std::ofstream(Path("quiet.conf")) << "# a quiet room\nsound = off\n";
  const std::pair<const char*, std::string> quiet_runs[] = {
      {"flag", "--no-sound"}, {"file", "--settings '" + Path("quiet.conf") + "'"}};
  for (const auto& [name, options] : quiet_runs) {
    SCOPED_TRACE(name);
    const std::vector<std::int16_t> quiet = RunAlarm(name, options);
    EXPECT_EQ(quiet.size(), loud.size());
    EXPECT_TRUE(Notes(quiet, 44100).empty());
    EXPECT_EQ(Bytes(std::string(name) + ".png"), Bytes("loud.png"));
  }
  EXPECT_EQ(Notes(loud, 44100).size(), 8u);
}

}  // namespace
}  // namespace chromalo
