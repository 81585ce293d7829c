// The program's entry point: reads the command line, opens the desktop window or
// the scripted headless backend, runs the program and turns its end into an exit
// status.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/options.h"
#include "shell/closing.h"
#include "program/program.h"
#include "shell/how_to_play.h"
#include "shell/own_pictures.h"
#include "shell/run.h"
#include "surface/errors.h"
#include "surface/file_writer.h"
#include "backends/image_decoder.h"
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

using chromalo::kUsage;
using chromalo::Options;

// Also returned when the script cannot be opened, when the WAV target cannot be made, and when a
// run that ended with 0 had trouble reading its script; status 1 stands for a fatal error or a
// missing window.
constexpr int kUsageStatus = 2;
// A headless run that went through but could not write a file it was asked for.
constexpr int kOutputFailedStatus = 3;

// Runs the program on `platform` and returns its exit status; `ended` runs once the
// program has ended, however it ended, while its screen still exists.
int RunOn(chromalo::Platform& platform, const Options& options, const std::function<void()>& ended = {}) {
  const auto program = std::make_unique<chromalo::Program>(platform);
  program->features.undo = !options.no_undo;
  program->features.help = !options.no_help;
  program->features.added_pages = !options.no_page_4;
  program->features.quit_lock = options.quit_lock;
  program->own_picture_detail = options.detail.value_or(chromalo::kDetailDefault);
  program->features.print = options.headless ? options.print.has_value() : !options.no_print;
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

// Reads an image file and makes it a picture of one's own in the store; says what
// became of it in one line.
bool AddPicture(chromalo::WorkStore& store, const std::string& path, const Options& options, std::ostream& out) {
  const chromalo::KeptImage kept = chromalo::KeepGivenImage(
      store, chromalo::ReadImageFile(path), options.detail.value_or(chromalo::kDetailDefault));
  out << "chromalo: " << kept.message << "\n";
  return kept.number > 0;
}

// The image files put into the data folder's own-pictures folder become pictures
// of one's own at start; each is then renamed NAME.added (or NAME.not-added), so that
// it is taken once and never lost.
void AddFolderPictures(chromalo::WorkStore& store, const std::string& data_folder, const Options& options) {
  const std::filesystem::path folder = std::filesystem::path(data_folder) / "own-pictures";
  std::error_code ec;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const std::string ext = entry.path().extension().string();
    if (entry.is_regular_file(ec) && ext != ".added" && ext != ".not-added") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  for (const std::filesystem::path& file : files) {
    const bool kept = AddPicture(store, file.string(), options, std::cerr);
    std::filesystem::rename(file, file.string() + (kept ? ".added" : ".not-added"), ec);
  }
}

// --add-picture and --remove-picture without --headless: done in the data folder,
// then the program ends.
int ManagePictures(const Options& options, const std::optional<std::string>& folder) {
  if (!folder) {
    std::cerr << "chromalo: pictures of your own need a data folder (not --no-save)\n";
    return 1;
  }
  chromalo::WorkFolder store(*folder);
  bool all = true;
  for (const std::string& path : options.add_pictures) all = AddPicture(store, path, options, std::cout) && all;
  if (options.remove_picture) {
    const chromalo::RemovedPicture removed = chromalo::RemoveOwnPicture(store, *options.remove_picture);
    (removed.removed ? std::cout : std::cerr) << "chromalo: " << removed.message << "\n";
    all = removed.removed && all;
  }
  return all ? 0 : 1;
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
  platform_options.no_sound = options.no_sound;
  platform_options.print_file = options.print;
  platform_options.work_folder = options.data_dir;
  chromalo::HeadlessPlatform platform(platform_options);
  if (!options.add_pictures.empty()) {
    if (!platform.Work()) {
      std::cerr << "chromalo: --add-picture with --headless needs --data-dir DIR\n";
      return kUsageStatus;
    }
    for (const std::string& path : options.add_pictures) AddPicture(*platform.Work(), path, options, std::cerr);
  }
  chromalo::ScriptRunner runner(platform, std::move(script), path, std::cerr);

  // However the program ended, the screenshots left in the script show its last screen.
  int status = RunOn(platform, options, [&runner] { runner.ProgramEnded(); });
  bool outputs_written = runner.write_failures() == 0 && platform.print_failures() == 0;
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
std::optional<std::string> WorkFolderOf(const Options& options) {
  if (options.no_save) return std::nullopt;
  if (options.data_dir) return options.data_dir;
  std::optional<std::string> folder = chromalo::DefaultWorkFolder();
  if (!folder) std::cerr << "chromalo: no home folder is set, so your pictures are not kept\n";
  return folder;
}

int RunDesktop(const Options& options) {
  if (!options.add_pictures.empty() || options.remove_picture) return ManagePictures(options, WorkFolderOf(options));
#ifdef CHROMALO_WITH_SDL
  std::unique_ptr<chromalo::Platform> platform;
  try {
    chromalo::DesktopOptions desktop;
    desktop.fullscreen = options.fullscreen;
    desktop.no_mouse = options.no_mouse;
    desktop.sound = !options.no_sound;
    desktop.quit_lock = options.quit_lock;
    desktop.work_folder = WorkFolderOf(options);
    if (desktop.work_folder) {
      chromalo::WorkFolder store(*desktop.work_folder);
      AddFolderPictures(store, *desktop.work_folder, options);
    }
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

// Fills in the options from the settings file: the one --settings names, else (for
// the window only, so that headless runs repeat) the user's own. Each problem is said
// once on standard error; the program starts whatever the file holds.
void ReadSettings(Options& options) {
  std::optional<std::string> path = options.settings;
  if (!path && !options.headless) {
    path = chromalo::DefaultSettingsPath(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
  }
  if (!path) return;
  const char* home = std::getenv("HOME");
  std::vector<std::string> messages;
  const chromalo::Settings settings = chromalo::ReadSettingsFile(
      *path, options.settings.has_value(), home ? std::optional<std::string>(home) : std::nullopt, messages);
  for (const std::string& message : messages) std::cerr << "chromalo: " << message << "\n";
  chromalo::ApplySettings(settings, options);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  if (const std::string error = chromalo::ParseCommandLine(args, options); !error.empty()) {
    std::cerr << "chromalo: " << error << "\n" << kUsage;
    return kUsageStatus;
  }
  if (!options.help && !options.version) ReadSettings(options);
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
