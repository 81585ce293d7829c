// The program's entry point: reads the command line, opens the desktop window or
// the scripted headless backend, runs the program and turns its end into an exit
// status.
#include <unistd.h>

#include <exception>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "shell/closing.h"
#include "program/program.h"
#include "shell/how_to_play.h"
#include "shell/run.h"
#include "surface/errors.h"
#include "surface/file_writer.h"
#include "backends/headless/headless_platform.h"
#include "backends/headless/script.h"
#include "backends/headless/wav_writer.h"
#include "backends/work_folder.h"
#include "surface/platform.h"
#include "surface/short_text.h"

#ifdef CHROMALO_WITH_SDL
#include "backends/sdl/sdl_platform.h"
#endif

namespace {

using chromalo::TimeOfDay;

constexpr int kUsageStatus = 2;
// A headless run that went through but could not write a file it was asked for.
constexpr int kOutputFailedStatus = 3;

constexpr std::string_view kUsage =
    "usage: chromalo [--fullscreen] [--no-mouse] [--no-save] [--data-dir DIR] [--no-undo] [--no-help]\n"
    "       chromalo --headless --script FILE [--start-time HH:MM:SS.hh] [--wav FILE]"
    " [--data-dir DIR] [--no-mouse] [--no-undo] [--no-help]\n"
    "\n"
    "  --fullscreen        fill the screen instead of opening a window\n"
    "  --no-mouse          run as if no mouse were installed\n"
    "  --no-save           keep no pictures: read and write no saved work\n"
    "  --data-dir DIR      keep the pictures in DIR (the window's default is\n"
    "                      $XDG_DATA_HOME/chromalo, else ~/.local/share/chromalo; the\n"
    "                      headless mode keeps nothing without it)\n"
    "  --no-undo           Backspace, Ctrl+Z and Ctrl+Y undo and redo nothing\n"
    "  --no-help           F1 shows no help screen\n"
    "  --headless          run without a window, driven by a script on a virtual clock\n"
    "  --script FILE       the script of a headless run\n"
    "  --start-time T      time of day the virtual clock starts at (default 10:00:00.00)\n"
    "  --wav FILE          write the tone output of a headless run as a WAV file\n"
    "  --help              show this text\n"
    "  --version           show the version\n";

struct Options {
  bool headless = false;
  bool fullscreen = false;
  bool no_mouse = false;
  bool help = false;
  bool version = false;
  bool no_save = false;
  bool no_undo = false;
  bool no_help = false;
  std::optional<std::string> data_dir;
  std::optional<std::string> script;
  std::optional<std::string> wav;
  std::optional<TimeOfDay> start;
};

// "HH:MM:SS.hh" or "HH:MM:SS" within one day.
std::optional<TimeOfDay> ParseTimeOfDay(std::string_view text) {
  auto field = [&text](std::size_t at, int max) -> std::optional<int> {
    if (at + 2 > text.size()) return std::nullopt;
    const char a = text[at], b = text[at + 1];
    if (a < '0' || a > '9' || b < '0' || b > '9') return std::nullopt;
    const int v = (a - '0') * 10 + (b - '0');
    return v <= max ? std::optional<int>(v) : std::nullopt;
  };
  if (text.size() != 8 && text.size() != 11) return std::nullopt;
  if (text[2] != ':' || text[5] != ':' || (text.size() == 11 && text[8] != '.')) {
    return std::nullopt;
  }
  const auto h = field(0, 23), m = field(3, 59), s = field(6, 59);
  const auto hh = text.size() == 11 ? field(9, 99) : std::optional<int>(0);
  if (!h || !m || !s || !hh) return std::nullopt;
  return TimeOfDay{*h, *m, *s, *hh};
}

// Fills `options`; returns an error message, empty when the command line is fine.
std::string ParseCommandLine(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    std::optional<std::string_view> inline_value;
    if (const auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
      inline_value = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
    }
    auto value = [&]() -> std::optional<std::string> {
      if (inline_value) return std::string(*inline_value);
      if (i + 1 < argc) return std::string(argv[++i]);
      return std::nullopt;
    };
    auto flag = [&](bool& target) {
      target = true;
      return inline_value ? std::string(arg) + " takes no value" : std::string();
    };
    if (arg == "--headless") {
      if (auto e = flag(options.headless); !e.empty()) return e;
    } else if (arg == "--fullscreen") {
      if (auto e = flag(options.fullscreen); !e.empty()) return e;
    } else if (arg == "--no-mouse") {
      if (auto e = flag(options.no_mouse); !e.empty()) return e;
    } else if (arg == "--no-save") {
      if (auto e = flag(options.no_save); !e.empty()) return e;
    } else if (arg == "--no-undo") {
      if (auto e = flag(options.no_undo); !e.empty()) return e;
    } else if (arg == "--no-help") {
      if (auto e = flag(options.no_help); !e.empty()) return e;
    } else if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--version") {
      options.version = true;
    } else if (arg == "--script" || arg == "--wav" || arg == "--start-time" || arg == "--data-dir") {
      const auto v = value();
      if (!v || v->empty()) return std::string(arg) + " needs a value";
      if (arg == "--script") {
        options.script = *v;
      } else if (arg == "--wav") {
        options.wav = *v;
      } else if (arg == "--data-dir") {
        options.data_dir = *v;
      } else {
        options.start = ParseTimeOfDay(*v);
        if (!options.start) return "--start-time needs HH:MM:SS.hh, not " + chromalo::Quoted(*v);
      }
    } else {
      return "unknown option " + chromalo::Quoted(argv[i]);
    }
  }
  if (options.help || options.version) return {};
  if (options.headless && !options.script) return "--headless needs --script FILE";
  if (options.no_save && options.data_dir) return "--no-save and --data-dir exclude each other";
  if (!options.headless && (options.script || options.wav || options.start)) {
    return "--script, --start-time and --wav need --headless";
  }
  return {};
}

// Runs the program on `platform` and returns its exit status; `ended` runs once the
// program has ended, however it ended, while its screen still exists.
int RunOn(chromalo::Platform& platform, const Options& options, const std::function<void()>& ended = {}) {
  const auto program = std::make_unique<chromalo::Program>(platform);
  program->features.undo = !options.no_undo;
  program->features.help = !options.no_help;
  int status = 1;
  try {
    status = chromalo::RunChromalo(*program);
    // The closing texts stand in the terminal above the prompt as on the text screen.
    std::cout << chromalo::TextScreenAsTerminalText(program->surface, isatty(STDOUT_FILENO) != 0)
              << std::flush;
  } catch (const chromalo::ProgramExit& exit) {
    status = exit.status;
  } catch (const chromalo::FatalError& error) {
    std::cerr << "chromalo: " << error.what() << "\n";
  } catch (const std::exception& error) {
    std::cerr << "chromalo: " << error.what() << "\n";
  }
  if (ended) ended();
  return status;
}

int RunHeadless(const Options& options) {
  const std::string& path = *options.script;
  std::string error;
  std::unique_ptr<chromalo::ScriptSource> script = chromalo::OpenScript(path, error);
  if (!script) {
    std::cerr << error << "\n";
    return kUsageStatus;
  }
  // The WAV file is made now, so that a target that cannot be written stops the run
  // before it starts.
  std::optional<chromalo::PendingFile> wav;
  if (options.wav) {
    wav.emplace(*options.wav);
    if (!wav->ok()) {
      std::cerr << "chromalo: cannot write " << chromalo::QuotedPath(*options.wav) << ": "
                << wav->error() << "\n";
      return kUsageStatus;
    }
  }

  chromalo::HeadlessPlatform::Options platform_options;
  if (options.start) platform_options.start = *options.start;
  platform_options.no_mouse = options.no_mouse;
  platform_options.work_folder = options.data_dir;
  chromalo::HeadlessPlatform platform(platform_options);
  chromalo::ScriptRunner runner(platform, std::move(script), path, std::cerr);

  // However the program ended, the screenshots left in the script show its last screen.
  int status = RunOn(platform, options, [&runner] { runner.ProgramEnded(); });
  bool outputs_written = runner.write_failures() == 0;
  if (wav) {
    error = chromalo::WriteToneWav(*wav, platform.tone_log(), platform.instant());
    if (error.empty()) error = wav->PublishReplacing();
    if (!error.empty()) {
      std::cerr << "chromalo: cannot write " << chromalo::QuotedPath(*options.wav) << ": " << error
                << "\n";
      outputs_written = false;
    }
  }
  if (status == 0 && runner.read_failed()) status = kUsageStatus;
  if (status == 0 && !outputs_written) status = kOutputFailedStatus;
  return status;
}

// Where the window keeps the child's work: --data-dir, else the user's data folder;
// nowhere with --no-save, or when there is no home folder (said once).
[[maybe_unused]] std::optional<std::string> WorkFolderOf(const Options& options) {
  if (options.no_save) return std::nullopt;
  if (options.data_dir) return options.data_dir;
  std::optional<std::string> folder = chromalo::DefaultWorkFolder();
  if (!folder) std::cerr << "chromalo: no home folder is set, so your pictures are not kept\n";
  return folder;
}

int RunDesktop(const Options& options) {
#ifdef CHROMALO_WITH_SDL
  std::unique_ptr<chromalo::Platform> platform;
  try {
    chromalo::DesktopOptions desktop;
    desktop.fullscreen = options.fullscreen;
    desktop.no_mouse = options.no_mouse;
    desktop.work_folder = WorkFolderOf(options);
    if (!desktop.work_folder && !options.no_save) desktop.work_notice = chromalo::kWorkNotKeptNotice;
    platform = chromalo::CreateDesktopPlatform(desktop);
  } catch (const chromalo::NoDisplayError& error) {
    std::cerr << "chromalo: no display could be opened (" << error.what()
              << "); run with --headless --script FILE instead\n";
    return 1;
  }
  return RunOn(*platform, options);
#else
  (void)options;
  std::cerr << "chromalo: the desktop window is not available in this build;"
               " run with --headless --script FILE instead\n";
  return 1;
#endif
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (const std::string error = ParseCommandLine(argc, argv, options); !error.empty()) {
    std::cerr << "chromalo: " << error << "\n" << kUsage;
    return kUsageStatus;
  }
  if (options.help) {
    std::cout << kUsage << "\nHow to play:\n" << chromalo::HowToPlayText()
              << "\nScreenshots go to XDG_PICTURES_DIR, else ~/Pictures (made when missing).\n";
    return 0;
  }
  if (options.version) {
    std::cout << "chromalo 1.0\n";
    return 0;
  }
  return options.headless ? RunHeadless(options) : RunDesktop(options);
}
