// How long the loops that read the mouse go between two readings, in real time: the
// longest time a press let go before a reading can wait for it there. Plays a
// session of heavy use on the headless backend (pictures opened, the largest
// regions filled with patterns, crayons chosen, undo and redo, drawings with the
// keys coloured, dialogs answered NO) and times every pass of the loops, that is
// every interval between two readings of the mouse with at most two other poll
// points between them (the timer's clock reading); the waits that read no mouse
// (a button's press, keys awaited) take hundreds of poll points and are left out.
// Run it on a loaded machine (scripts/reading_intervals.sh loads two cores and
// runs it there) to see the intervals under load.
// Usage: chromalo_reading_intervals [ROUNDS]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "backends/headless/headless_platform.h"
#include "backends/headless/script.h"
#include "program/program.h"
#include "shell/run.h"

namespace chromalo {
namespace {

using Clock = std::chrono::steady_clock;

class TimedPlatform final : public HeadlessPlatform {
 public:
  MouseSample ReadMouse() override {
    const Clock::time_point now = Clock::now();
    if (reads_ > 0 && other_polls_ <= 2) {
      passes_.push_back(std::chrono::duration<double, std::milli>(now - last_read_).count());
    }
    ++reads_;
    other_polls_ = 0;
    const MouseSample sample = HeadlessPlatform::ReadMouse();
    last_read_ = Clock::now();
    return sample;
  }
  std::string ReadKey() override {
    ++other_polls_;
    return HeadlessPlatform::ReadKey();
  }
  TimeOfDay ReadClock() override {
    ++other_polls_;
    return HeadlessPlatform::ReadClock();
  }
  void PlayTones(std::span<const Tone> tones) override {
    ++other_polls_;
    HeadlessPlatform::PlayTones(tones);
  }
  const std::vector<double>& passes() const { return passes_; }

 private:
  std::int64_t reads_ = 0;
  int other_polls_ = 0;
  Clock::time_point last_read_{};
  std::vector<double> passes_;
};

// One round: each picture of page 1 opened, its canvas filled at many points with
// the patterned crayons, undone and redone, left through New Picture; an Arrow Draw
// drawing made with the keys and coloured; a dialog answered NO.
std::string RoundScript() {
  std::ostringstream s;
  const int cells_x[] = {80, 168, 256, 344, 432}, cells_y[] = {85, 165, 244};
  const int crayon_x[] = {522, 537, 550, 566, 581, 596, 610}, crayon_y[] = {75, 114, 156, 192, 234, 276};
  for (int cell = 0; cell < 14; ++cell) {
    s << "click " << cells_x[cell % 5] << " " << cells_y[cell / 5] << "\nwait 0.3\n";
    for (int i = 0; i < 12; ++i) {
      s << "click " << crayon_x[i % 7] << " " << crayon_y[(i + cell) % 6] << "\nwait 0.12\n";
      s << "click " << 30 + (i * 37 + cell * 11) % 460 << " " << 40 + (i * 23 + cell * 7) % 250 << "\nwait 0.12\n";
    }
    s << "key ctrl+z\nwait 0.05\nkey ctrl+z\nwait 0.05\nkey ctrl+y\nwait 0.05\n";
    s << "click 40 319\nwait 0.3\nclick 300 200\nwait 0.5\n";  // Quit, NO
    s << "click 280 319\nwait 0.3\nclick 200 200\nwait 1\n";    // New Picture, YES
  }
  s << "click 432 244\nwait 0.3\nclick 60 40\nwait 0.2\n";
  for (int i = 0; i < 400; ++i) s << "key " << (i % 100 < 50 ? "pgdn" : "right") << "\nwait 0.005\n";
  s << "key Q\nwait 0.3\n";
  for (int i = 0; i < 20; ++i) {
    s << "click " << crayon_x[i % 7] << " " << crayon_y[i % 6] << "\nwait 0.12\n";
    s << "click " << 20 + i * 23 << " " << 280 - i * 11 << "\nwait 0.12\n";
  }
  s << "click 280 319\nwait 0.3\nclick 200 200\nwait 1\n";
  return s.str();
}

int Main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;
  std::string script = "wait 15\nkey space\nwait 2\n";
  for (int r = 0; r < rounds; ++r) script += RoundScript();
  ParsedScript parsed = ParseScript(script);
  if (!parsed.ok()) {
    std::cerr << "reading_intervals: bad script at line " << parsed.error_line << "\n";
    return 2;
  }
  TimedPlatform platform;
  std::ostringstream errors;
  ScriptRunner runner(platform, std::move(parsed.commands), "intervals", errors);
  {
    Program program(platform);
    try {
      RunChromalo(program);
    } catch (const ProgramExit&) {
    }
  }
  std::vector<double> passes = platform.passes();
  if (passes.empty()) {
    std::cerr << "reading_intervals: no pass was timed\n";
    return 1;
  }
  std::sort(passes.begin(), passes.end());
  auto at = [&](double q) { return passes[static_cast<std::size_t>(q * static_cast<double>(passes.size() - 1))]; };
  std::printf("%zu passes of the loops that read the mouse: median %.4f ms, 99%% %.3f ms, 99.9%% %.3f ms, longest %.1f ms\n",
              passes.size(), at(0.5), at(0.99), at(0.999), passes.back());
  return 0;
}

}  // namespace
}  // namespace chromalo

int main(int argc, char** argv) { return chromalo::Main(argc, argv); }
