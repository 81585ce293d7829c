// The headless script: one command a line (wait, mouse, click, key, type,
// screenshot, textscreen), read whole into commands before the program starts,
// and the runner that plays them at the headless backend's poll points.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "surface/draw_surface.h"
#include "surface/platform/headless/headless_platform.h"

namespace chromalo {

// One step of a script. `click` and `type` are read as the steps they stand for.
struct ScriptCommand {
  enum class Kind { kWait, kMouse, kKey, kScreenshot, kTextScreen };
  Kind kind = Kind::kWait;
  int line = 0;                   // 1-based line of the script it came from
  std::int64_t micros = 0;        // kWait: virtual time to let pass
  int x = 0, y = 0, buttons = 0;  // kMouse
  std::string text;               // kKey: the key text; kScreenshot, kTextScreen: file
  bool operator==(const ScriptCommand&) const = default;
};

struct ParsedScript {
  std::vector<ScriptCommand> commands;
  int error_line = 0;  // 0 when the whole script is well formed
  std::string error;
  bool ok() const { return error_line == 0; }
};

// Reads a whole script; on the first malformed line stops with its number.
ParsedScript ParseScript(std::string_view text);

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
  ScriptRunner(HeadlessPlatform& platform, std::vector<ScriptCommand> commands,
               std::string name, std::ostream& errors);
  ~ScriptRunner();
  ScriptRunner(const ScriptRunner&) = delete;
  ScriptRunner& operator=(const ScriptRunner&) = delete;

  // The program has ended: runs the output commands left, ignores the rest.
  void ProgramEnded();

  bool program_ended() const { return ended_; }
  std::size_t next_command() const { return next_; }
  // Number of files that could not be written.
  int write_failures() const { return write_failures_; }

 private:
  void OnPoll();
  void Execute(const ScriptCommand& command);
  void WriteScreenshot(const ScriptCommand& command);
  void WriteTextScreen(const ScriptCommand& command);
  void ReportWriteFailure(const ScriptCommand& command, const std::string& why);

  HeadlessPlatform& platform_;
  std::vector<ScriptCommand> commands_;
  std::string name_;
  std::ostream& errors_;
  std::size_t next_ = 0;
  bool waiting_ = false;
  std::int64_t wait_until_micros_ = 0;
  bool ended_ = false;
  int write_failures_ = 0;
};

}  // namespace chromalo
