// WAV output of the headless tone record, streamed in blocks of samples.
#include "backends/headless/wav_writer.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

namespace chromalo {

namespace {

constexpr std::int16_t kAmplitude = 8000;

// Samples = (polls * quantum_us / 1e6 + ticks * 2048 / 1193180) * 44100, kept exact
// over one common denominator.
constexpr __int128 kDenominator = __int128{1000000} * 1193180;
// One tick is 90,316,800,000,000 units here, so a 64-bit product would overflow after some 102,000
// ticks, under three minutes of sound.
constexpr __int128 kPerPoll = __int128{HeadlessPlatform::kPollQuantumMicros} * 1193180 * kWavSampleRate;
constexpr __int128 kPerTick = __int128{1000000} * 2048 * kWavSampleRate;

void PutLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Gathers samples in a 64 KiB block and writes it whenever it fills. The caller must end with
// Flush(), or the last, partly filled block is lost.
class SampleStream {
 public:
  explicit SampleStream(PendingFile& file) : file_(file) {}
  // Appends `count` samples of a square wave of `frequency` (0: silence) that starts
  // with this call's first sample.
  void Append(std::int64_t count, int frequency) {
    if (!file_.ok()) return;
    // At 441 Hz a period is 100 samples: k from 0 to 49 gives 0 (high), 50 to 99 gives 1 (low).
    // The 64-bit k also makes the product 64-bit, for long tones.
    for (std::int64_t k = 0; k < count; ++k) {
      // High in the first half of each period, low in the second.
      const bool high = frequency > 0 && (k * frequency * 2 / kWavSampleRate) % 2 == 0;
      const std::int16_t v = frequency > 0 ? (high ? kAmplitude : -kAmplitude) : 0;
      block_[used_++] = static_cast<std::uint8_t>(v & 0xFF);
      block_[used_++] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
      if (used_ == block_.size()) Flush();
    }
  }
  bool Flush() {
    if (used_ > 0) file_.Write(std::span(block_.data(), used_));
    used_ = 0;
    return file_.ok();
  }

 private:
  PendingFile& file_;
  std::array<std::uint8_t, 1 << 16> block_{};
  std::size_t used_ = 0;
};

}  // namespace

std::int64_t SampleAt(const VirtualInstant& instant) {
  // Both terms are summed before the one division, so only the total is rounded: two ticks give
  // 151 samples, where adding two rounded ticks would give 150.
  return static_cast<std::int64_t>((instant.polls * kPerPoll + instant.ticks * kPerTick) / kDenominator);
}

std::string WriteToneWav(PendingFile& file, std::span<const PlayedTone> tones,
                         const VirtualInstant& end) {
  if (!file.ok()) return file.error();
  const std::int64_t total = SampleAt(end);
  const std::int64_t data_bytes = total * 2;
  // Checked before anything is written: the header's sizes are 32-bit, and the RIFF size is 36
  // more than the data.
  if (data_bytes > std::numeric_limits<std::uint32_t>::max() - 36) {
    file.Discard();
    return std::string(kWavTooLong);
  }

  std::vector<std::uint8_t> header;
  const auto put_text = [&header](const char* text) { header.insert(header.end(), text, text + 4); };
  put_text("RIFF");
  PutLe(header, static_cast<std::uint32_t>(36 + data_bytes), 4);
  put_text("WAVE");
  put_text("fmt ");
  PutLe(header, 16, 4);                   // format chunk size
  PutLe(header, 1, 2);                    // PCM
  PutLe(header, 1, 2);                    // mono
  PutLe(header, kWavSampleRate, 4);
  PutLe(header, kWavSampleRate * 2, 4);   // bytes a second
  PutLe(header, 2, 2);                    // bytes a sample frame
  PutLe(header, 16, 2);                   // bits a sample
  put_text("data");
  PutLe(header, static_cast<std::uint32_t>(data_bytes), 4);
  if (!file.Write(header)) return file.error();

  SampleStream stream(file);
  std::int64_t written = 0;
  for (const PlayedTone& played : tones) {
    // A tone that starts before the previous one stops is cut to begin there, and none runs past
    // the end, so the counts given to Append() do not go negative.
    const std::int64_t start = std::clamp<std::int64_t>(SampleAt(played.start), written, total);
    // The end is converted as an instant, not as a rounded length added to the start, so a tone
    // starting at that instant gets the same sample.
    const VirtualInstant stop_at{played.start.polls, played.start.ticks + played.tone.ticks};
    const std::int64_t stop = std::clamp<std::int64_t>(SampleAt(stop_at), start, total);
    stream.Append(start - written, 0);
    stream.Append(stop - start, played.tone.frequency_hz);
    written = stop;
  }
  // Fills up to the data size the header has already declared.
  stream.Append(total - written, 0);
  return stream.Flush() ? std::string() : file.error();
}

std::string WriteToneWav(const std::string& path, std::span<const PlayedTone> tones,
                         const VirtualInstant& end) {
  PendingFile file(path);
  if (std::string error = WriteToneWav(file, tones, end); !error.empty()) return error;
  return file.PublishReplacing();
}

}  // namespace chromalo
