// A whole program run on the headless backend, driven step by step from a test:
// waits, pointer moves, clicks and keys at poll points, and snapshots of the
// surface taken at chosen moments.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "program/program.h"
#include "backends/headless/headless_platform.h"
#include "backends/headless/script.h"

namespace chromalo::testing {

class Session {
 public:
  explicit Session(HeadlessPlatform::Options options = {});

  // Steps, run in order from the program's first poll point.
  Session& Wait(double seconds);
  // Lets the program run until the clock shows this time of day.
  Session& Until(int hours, int minutes, double seconds);
  Session& Mouse(int x, int y, int buttons = 0);
  // Lets go of the buttons where the pointer stands now.
  Session& Release();
  // Press, hold for 0.1 s, release.
  Session& Click(int x, int y, int buttons = 1);
  // Press and release between two poll points.
  Session& Tap(int x, int y, int buttons = 1);
  Session& Key(std::string key);
  Session& Type(std::string_view text);
  // Keeps a copy of the surface (and the pointer) under this name.
  Session& Snap(std::string name);
  // Any check that needs the program at this moment.
  Session& Do(std::function<void(Program&, HeadlessPlatform&)> step);
  // Gets through the title sequence to the main screen.
  Session& PassTitle();
  // Calls `next` when the run reaches this step: the steps it adds run first, then it
  // is called again (at the next poll point if it added none), until it returns
  // false. Lets a test choose its steps from what the program shows as it runs.
  Session& Generate(std::function<bool(Session&)> next);

  // Runs the program until the steps are done or it ends; true if it ended itself
  // (through its closing screen).
  bool Run();

  const DrawSurface& snap(const std::string& name) const { return snaps_.at(name).surface; }
  MouseSample pointer(const std::string& name) const { return snaps_.at(name).pointer; }
  Program& program() { return *program_; }
  HeadlessPlatform& platform() { return platform_; }

 private:
  struct Step {
    enum class Kind { kWait, kUntil, kMouse, kTap, kRelease, kKey, kSnap, kDo, kGenerate };
    explicit Step(Kind k) : kind(k) {}
    Kind kind;
    double seconds = 0;
    int x = 0, y = 0, buttons = 0;
    std::string text;
    std::function<void(Program&, HeadlessPlatform&)> action;
    std::function<bool(Session&)> generate;
  };
  struct Snapshot {
    DrawSurface surface;
    MouseSample pointer;
  };
  class StepSource;
  // The next command for the script runner; the steps that are the test's own (snaps,
  // checks, generators, waits until a time) run here, at the poll point that reaches
  // them. False at the end of the steps.
  bool NextCommand(ScriptCommand& command);
  // Runs the generator step at next_; false when the run must wait for the next poll.
  bool RunGenerator();

  HeadlessPlatform platform_;
  std::unique_ptr<Program> program_;
  std::vector<Step> steps_;
  std::size_t next_ = 0;
  std::ostringstream errors_;
  std::unique_ptr<ScriptRunner> runner_;
  std::map<std::string, Snapshot> snaps_;
};

// True when the cells from (row, column) show `text` in `colour` exactly as a text
// write would draw it.
bool ShowsText(const DrawSurface& surface, int row, int column, std::string_view text, int colour);

// Compares page 0 with a reference image under tests/golden/; on a difference (or
// with CHROMALO_UPDATE_GOLDEN=1 set, which rewrites the reference) writes the
// candidate and a difference picture to the test output folder. Returns a message,
// empty when equal.
std::string CompareWithGolden(const DrawSurface& surface, const std::string& name);

}  // namespace chromalo::testing
