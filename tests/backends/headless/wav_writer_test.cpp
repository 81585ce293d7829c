// WAV output of the tone record: the header, and tones placed on the virtual
// timeline with their exact lengths and silence around them.
#include "backends/headless/wav_writer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "tests/support/temp_folder.h"

namespace chromalo {
namespace {

std::vector<std::uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::uint32_t Le(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + i];
  return v;
}

using WavWriter = testing::TempFolderTest;

TEST_F(WavWriter, SamplesOfAnInstantFollowTheVirtualClock) {
  constexpr std::int64_t kPollsPerSecond = 1000000 / HeadlessPlatform::kPollQuantumMicros;
  EXPECT_EQ(SampleAt({kPollsPerSecond, 0}), 44100);
  EXPECT_EQ(SampleAt({0, 59659 * 20}), 2048 * 44100);  // 2048 s of sound-clock ticks
  EXPECT_EQ(SampleAt({0, 300}), 22708);   // 300 ticks: 0.51493 s
  EXPECT_EQ(SampleAt({1, 0}), 44100 * HeadlessPlatform::kPollQuantumMicros / 1000000);
}

TEST_F(WavWriter, PlacesTonesOnTheTimelineBetweenSilence) {
  // A program that polls 100 times, plays the two-note alarm, then polls 50 times.
  HeadlessPlatform platform;
  for (int i = 0; i < 100; ++i) platform.ReadClock();
  const std::vector<Tone> alarm = {{699, 210}, {0, 30}, {523, 210}, {0, 30}};
  platform.PlayTones(alarm);
  for (int i = 0; i < 50; ++i) platform.ReadClock();

  const std::string path = Path("alarm.wav");
  ASSERT_EQ(WriteToneWav(path, platform.tone_log(), platform.instant()), "");
  const std::vector<std::uint8_t> file = ReadFile(path);
  std::filesystem::remove(path);

  ASSERT_GE(file.size(), 44u);
  EXPECT_EQ(std::memcmp(file.data(), "RIFF", 4), 0);
  EXPECT_EQ(std::memcmp(file.data() + 8, "WAVEfmt ", 8), 0);
  EXPECT_EQ(Le(file, 20, 2), 1u);       // PCM
  EXPECT_EQ(Le(file, 22, 2), 1u);       // mono
  EXPECT_EQ(Le(file, 24, 4), 44100u);
  EXPECT_EQ(Le(file, 34, 2), 16u);
  const std::int64_t total = SampleAt(platform.instant());
  EXPECT_EQ(Le(file, 40, 4), total * 2);
  EXPECT_EQ(file.size(), 44 + total * 2);
  EXPECT_EQ(Le(file, 4, 4), file.size() - 8);

  std::vector<std::int16_t> samples(total);
  std::memcpy(samples.data(), file.data() + 44, total * 2);
  // Runs of sound and silence, with the sign changes inside the sound.
  const std::int64_t first_start = SampleAt({100, 0});
  const std::int64_t first_end = SampleAt({100, 210});
  const std::int64_t second_start = SampleAt({100, 240});
  const std::int64_t second_end = SampleAt({100, 450});
  int changes = 0;
  for (std::int64_t i = 0; i < total; ++i) {
    const bool sounding =
        (i >= first_start && i < first_end) || (i >= second_start && i < second_end);
    ASSERT_EQ(samples[i] != 0, sounding) << "sample " << i;
    if (i > first_start && i < first_end && (samples[i] > 0) != (samples[i - 1] > 0)) ++changes;
  }
  // 699 Hz for 210 ticks (0.3604 s): about 252 periods, two sign changes each.
  EXPECT_NEAR(changes, 2 * 699 * 0.3604, 3);
}

TEST_F(WavWriter, FilesThatCannotBeWrittenSayWhyAndLeaveNothing) {
  const std::string path = Path("too_long.wav");
  EXPECT_EQ(WriteToneWav("/nonexistent-dir/x.wav", {}, {10, 0}), "No such file or directory");
  // 4 GiB of samples hold about 13.5 virtual hours.
  constexpr std::int64_t kPollsAnHour = 3600LL * 1000000 / HeadlessPlatform::kPollQuantumMicros;
  EXPECT_EQ(WriteToneWav(path, {}, {kPollsAnHour * 14, 0}), kWavTooLong);
  EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace chromalo
