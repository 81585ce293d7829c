// The headless script: one command a line (wait, mouse, click, key, type,
// screenshot, textscreen), checked whole before the program starts and then read
// again a line at a time as it runs, and the runner that plays the commands at the
// headless backend's poll points.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "surface/draw_surface.h"
#include "backends/headless/headless_platform.h"

namespace chromalo {

// One step of a script. `click` and `type` are read as the steps they stand for.
struct ScriptCommand {
  enum class Kind { kWait, kMouse, kTap, kKey, kShift, kScreenshot, kTextScreen, kGive };
  Kind kind = Kind::kWait;
  int line = 0;                   // 1-based line of the script it came from
  std::int64_t micros = 0;        // kWait: virtual time to let pass
  // kMouse, kTap; kShift: buttons 1 held, 0 let go; kKey: buttons 1 typed with Shift
  int x = 0, y = 0, buttons = 0;
  std::string text;               // kKey: the key text; kScreenshot, kTextScreen, kGive: file
  bool operator==(const ScriptCommand&) const = default;
};

struct ParsedScript {
  std::vector<ScriptCommand> commands;
  int error_line = 0;  // 0 when the whole script is well formed
  std::string error;
  bool ok() const { return error_line == 0; }
};

// A longer line is malformed; a script that cannot be read twice (a pipe, a
// device) is held in memory up to kLongestHeldScript bytes while it is checked.
inline constexpr std::size_t kLongestScriptLine = 64 * 1024;
inline constexpr std::size_t kLongestHeldScript = 16 * 1024 * 1024;

// Reads a whole script; on the first malformed line stops with its number.
ParsedScript ParseScript(std::string_view text);

// Where the runner takes its commands from, one at a time.
class ScriptSource {
 public:
  virtual ~ScriptSource() = default;
  // The next command; false at the end of the script or when it cannot be read on
  // (error() then says why).
  virtual bool Next(ScriptCommand& command) = 0;
  // Empty while all is well; else one line, "NAME:LINE: ..." for a malformed line.
  virtual const std::string& error() const = 0;
};

// Opens the script file at `path` and checks every line of it, reading it a line at
// a time; returns the source that reads it again for the run, or null with the
// reason in `error` (a malformed line, or why the file cannot be read).
std::unique_ptr<ScriptSource> OpenScript(const std::string& path, std::string& error);

// The `textscreen` file: the 25 rows of 80 characters as UTF-8, then the 25 rows
// of 80 attributes, each two hex digits (background, then foreground).
std::string TextScreenDump(const TextScreen& screen);

// Plays a script against the headless backend: commands run at the poll point that
// reaches them; a `wait` lets the program run until the virtual clock has advanced
// by its time. The poll point that finds the script exhausted ends the program
// (ProgramExit with status 0). Once the program has ended, only the screenshot and
// textscreen commands left still run.
class ScriptRunner {
 public:
  // Hooks itself into the platform's poll points and Finish(). `name` prefixes the
  // messages about files that cannot be written, which go to `errors`.
  ScriptRunner(HeadlessPlatform& platform, std::unique_ptr<ScriptSource> source,
               std::string name, std::ostream& errors);
  ScriptRunner(HeadlessPlatform& platform, std::vector<ScriptCommand> commands,
               std::string name, std::ostream& errors);
  ~ScriptRunner();
  ScriptRunner(const ScriptRunner&) = delete;
  ScriptRunner& operator=(const ScriptRunner&) = delete;

  // The program has ended: runs the output commands left, ignores the rest.
  void ProgramEnded();

  bool program_ended() const { return ended_; }
  // Number of files that could not be written.
  int write_failures() const { return write_failures_; }
  // True when the script could not be read to its end (the reason went to `errors`).
  bool read_failed() const { return read_failed_; }

 private:
  void OnPoll();
  void Execute(const ScriptCommand& command);
  void WriteScreenshot(const ScriptCommand& command);
  void WriteTextScreen(const ScriptCommand& command);
  void ReportWriteFailure(const ScriptCommand& command, const std::string& why);

  HeadlessPlatform& platform_;
  // The next command of the script; false at its end.
  bool NextCommand(ScriptCommand& command);

  std::unique_ptr<ScriptSource> source_;
  std::string name_;
  std::ostream& errors_;
  bool waiting_ = false;
  std::int64_t wait_until_micros_ = 0;
  bool ended_ = false;
  int write_failures_ = 0;
  bool read_failed_ = false;
};

}  // namespace chromalo
