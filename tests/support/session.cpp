/*
 * Turns a test's chain of step calls into commands for the headless script runner, and compares
 * the resulting screens with expected ones. The step calls append to steps_; Run() builds the
 * runner around a StepSource and starts the program, and NextCommand() then takes the steps from
 * next_ onward. Waits, pointer moves and keys go out as commands, while snaps and checks are
 * handled on the spot without letting time pass. Steps are queued before Run(), or during it by a
 * generator.
 */
#include "tests/support/session.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iterator>

#include "shell/run.h"
#include "surface/clock.h"
#include "backends/key_buffer.h"
#include "surface/png_writer.h"

namespace chromalo::testing {

// The program is built on platform_, which is declared first in the class and so is constructed
// before it and destroyed after it.
Session::Session(HeadlessPlatform::Options options)
    : platform_(options), program_(std::make_unique<Program>(platform_)) {}

Session& Session::Wait(double seconds) {
  Step step{Step::Kind::kWait};
  step.seconds = seconds;
  steps_.push_back(step);
  return *this;
}

// Stores the target as seconds since midnight: 10:30:05 becomes 37805. How long to wait is worked
// out when the step is reached, since the clock at that moment isn't known here.
Session& Session::Until(int hours, int minutes, double seconds) {
  Step step{Step::Kind::kUntil};
  step.seconds = (hours * 60 + minutes) * 60 + seconds;
  steps_.push_back(step);
  return *this;
}

Session& Session::Mouse(int x, int y, int buttons) {
  Step step{Step::Kind::kMouse};
  step.x = x;
  step.y = y;
  step.buttons = buttons;
  steps_.push_back(step);
  return *this;
}

// Queues a mouse step and then changes the kind of that step, which is the last in the list.
Session& Session::Tap(int x, int y, int buttons) {
  Mouse(x, y, buttons);
  steps_.back().kind = Step::Kind::kTap;
  return *this;
}

Session& Session::Release() {
  steps_.push_back(Step{Step::Kind::kRelease});
  return *this;
}

Session& Session::Click(int x, int y, int buttons) { return Mouse(x, y, buttons).Wait(0.1).Release(); }

Session& Session::Key(std::string key) {
  Step step{Step::Kind::kKey};
  step.text = std::move(key);
  steps_.push_back(step);
  return *this;
}

Session& Session::Type(std::string_view text) {
  for (char c : text) Key(std::string(1, c));
  return *this;
}

Session& Session::Snap(std::string name) {
  Step step{Step::Kind::kSnap};
  step.text = std::move(name);
  steps_.push_back(step);
  return *this;
}

Session& Session::Do(std::function<void(Program&, HeadlessPlatform&)> action) {
  Step step{Step::Kind::kDo};
  step.action = std::move(action);
  steps_.push_back(step);
  return *this;
}

Session& Session::PassTitle() { return Wait(15).Key(" ").Wait(2); }

Session& Session::Generate(std::function<bool(Session&)> next) {
  Step step{Step::Kind::kGenerate};
  step.generate = std::move(next);
  steps_.push_back(std::move(step));
  return *this;
}

// With steps a, G, b and next_ at G, a generator that adds k leaves k, G, b if it returns true and
// k, b if it returns false. The result is false just when nothing was added and G stays in front,
// because looping on would then ask G again with no time passed.
bool Session::RunGenerator() {
  // Steps already run are dropped, so that a long generated run keeps a short list;
  // the steps the generator adds go in front of it.
  std::vector<Step> rest(std::make_move_iterator(steps_.begin() + static_cast<std::ptrdiff_t>(next_)),
                         std::make_move_iterator(steps_.end()));
  // The list is emptied first so that the generator's own step calls build the new front part. The
  // generator itself runs from `rest`, so growing steps_ can't move the function while it
  // executes.
  steps_.clear();
  next_ = 0;
  const bool again = rest.front().generate(*this);
  const bool added = !steps_.empty();
  steps_.insert(steps_.end(), std::make_move_iterator(rest.begin() + (again ? 0 : 1)),
                std::make_move_iterator(rest.end()));
  return added || !again;
}

// Feeds the session's steps to the script runner that the program's headless mode
// uses, so that tests drive the program exactly as scripts do.
class Session::StepSource final : public ScriptSource {
 public:
  explicit StepSource(Session& session) : session_(session) {}
  bool Next(ScriptCommand& command) override { return session_.NextCommand(command); }
  // Steps are built by code rather than parsed, so there is no error to report. The return type is
  // a reference, so the string has to live in the object.
  const std::string& error() const override { return no_error_; }

 private:
  Session& session_;
  std::string no_error_;
};

// Loops past steps that need no command and returns at the first one that does.
bool Session::NextCommand(ScriptCommand& command) {
  // runner_ is still empty while Run() constructs the runner; a call made then counts as not
  // ended.
  const bool ended = runner_ && runner_->program_ended();
  while (next_ < steps_.size()) {
    Step& step = steps_[next_];
    // Cleared on each pass, so that a skipped wait leaves nothing behind in the next command.
    command = ScriptCommand{};
    switch (step.kind) {
      case Step::Kind::kWait:
      case Step::Kind::kUntil: {
        double seconds = step.seconds;
        if (step.kind == Step::Kind::kUntil) {
          const double now = DayHundredths(platform_.Now()) / 100.0;
          // Adding a day before the remainder carries the wait over midnight: from 23:59:50 to
          // 00:00:10 is 10 - 86390 + 86400 = 20 s. A target equal to the present time gives 0, and
          // one just passed gives almost a whole day.
          seconds = std::fmod(step.seconds - now + kSecondsPerDay, kSecondsPerDay);
        }
        // Advances before the zero-wait check below, whose `continue` would otherwise meet the
        // same step forever.
        ++next_;
        command.micros = static_cast<std::int64_t>(seconds * 1e6);
        if (command.micros <= 0) continue;  // no time to let pass
        command.kind = ScriptCommand::Kind::kWait;
        return true;
      }
      case Step::Kind::kMouse:
      case Step::Kind::kTap:
      case Step::Kind::kRelease:
        command.kind = step.kind == Step::Kind::kTap ? ScriptCommand::Kind::kTap : ScriptCommand::Kind::kMouse;
        // A release stores no position; it takes the pointer's place when the step is reached,
        // after the moves queued before it.
        command.x = step.kind == Step::Kind::kRelease ? platform_.mouse().x : step.x;
        command.y = step.kind == Step::Kind::kRelease ? platform_.mouse().y : step.y;
        command.buttons = step.kind == Step::Kind::kRelease ? 0 : step.buttons;
        ++next_;
        return true;
      case Step::Kind::kKey:
        command.kind = ScriptCommand::Kind::kKey;
        command.text = step.text;
        ++next_;
        return true;
      case Step::Kind::kSnap:
        // A name used twice keeps the later snapshot.
        snaps_.insert_or_assign(step.text, Snapshot{program_->surface, platform_.mouse()});
        ++next_;
        continue;
      case Step::Kind::kDo:
        if (!ended) step.action(*program_, platform_);  // checks need a running program
        ++next_;
        continue;
      case Step::Kind::kGenerate:
        // After the program's end a generator is dropped unasked, since one that keeps returning
        // true would stop the list from ever finishing.
        if (ended) {
          ++next_;
          continue;
        }
        // RunGenerator() rebuilds steps_, so `step` must not be used after this call.
        if (!RunGenerator()) {
          // Nothing to do yet: the generator is asked again at the next poll point.
          command.kind = ScriptCommand::Kind::kWait;
          // The shortest wait hands control back to the program; next_ still points at the
          // generator.
          command.micros = 1;
          return true;
        }
        continue;
    }
  }
  return false;
}

// Gives true when RunChromalo returns normally and false when ProgramExit leaves it. The runner is
// dropped on both paths.
bool Session::Run() {
  runner_ = std::make_unique<ScriptRunner>(platform_, std::make_unique<StepSource>(*this), "session", errors_);
  try {
    RunChromalo(*program_);
  } catch (const ProgramExit&) {
    runner_.reset();
    return false;
  }
  // The runner has run the steps left after the program's end: its snaps show the
  // last screen.
  runner_.reset();
  return true;
}

// Draws the text on a fresh surface at the same place and compares the pixels of its 8 by 8 cells.
// Rows and columns count from 1, so row 2, column 3 starts at pixel (16,8). The compared box is
// one text row high, so the text has to fit on its row.
bool ShowsText(const DrawSurface& surface, int row, int column, std::string_view text, int colour) {
  DrawSurface expected;
  expected.SetForegroundColour(colour);
  expected.SetTextPosition(row, column);
  // False leaves the line open; ending it on the last row would scroll the expected text away.
  expected.WriteText(text, false);
  const int x0 = (column - 1) * 8, y0 = (row - 1) * 8;
  for (int y = y0; y < y0 + 8; ++y) {
    for (int x = x0; x < x0 + 8 * static_cast<int>(text.size()); ++x) {
      if (surface.GetPixel(x, y) != expected.GetPixel(x, y)) return false;
    }
  }
  return true;
}

std::string CompareWithGolden(const DrawSurface& surface, const std::string& name) {
  namespace fs = std::filesystem;
  const fs::path golden = fs::path(CHROMALO_SOURCE_DIR) / "tests" / "golden" / (name + ".png");
  const fs::path out_dir = fs::path("golden-out");
  if (const char* update = std::getenv("CHROMALO_UPDATE_GOLDEN"); update && std::string(update) == "1") {
    fs::create_directories(golden.parent_path());
    const std::string error = WriteSurfacePng(golden.string(), surface);
    return error.empty() ? std::string() : "cannot write " + golden.string() + ": " + error;
  }
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;
  if (!ReadIndexedPng(golden.string(), width, height, pixels)) {
    return "no reference image " + golden.string() + " (run scripts/update_golden.sh)";
  }
  // Must come before the loop, which indexes the reference by this screen's size.
  if (width != kScreenWidth || height != kScreenHeight) return "reference image has the wrong size";
  std::string message;
  int differences = 0;
  std::vector<Rgb> diff(pixels.size());
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * kScreenWidth + x;
      const int want = pixels[i], got = surface.GetPixel(x, y);
      // Matching pixels become a dim grey copy of the picture (colour 15 gives 120), against which
      // the red ones stand out.
      const std::uint8_t grey = static_cast<std::uint8_t>(want * 8);
      diff[i] = want == got ? Rgb{grey, grey, grey} : Rgb{255, 0, 0};
      // The count goes up for each differing pixel, thanks to the order of the two conditions, but
      // just the first five are spelled out.
      if (want != got && differences++ < 5) {
        message += " (" + std::to_string(x) + "," + std::to_string(y) + "): want " +
                   std::to_string(want) + " got " + std::to_string(got) + ";";
      }
    }
  }
  if (differences == 0) return {};
  fs::create_directories(out_dir);
  WriteSurfacePng((out_dir / (name + "-candidate.png")).string(), surface);
  WriteRgbPng((out_dir / (name + "-diff.png")).string(), kScreenWidth, kScreenHeight, diff);
  return name + ": " + std::to_string(differences) + " pixels differ, first" + message + " see " +
         fs::absolute(out_dir).string();
}

}  // namespace chromalo::testing
