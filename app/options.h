// The program's options: the command line and the settings file that fills in what
// the command line leaves open.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "surface/platform.h"

namespace chromalo {

struct Options {
  bool headless = false;
  bool fullscreen = false;
  bool no_mouse = false;
  bool help = false;
  bool version = false;
  bool no_save = false;
  bool no_undo = false;
  bool no_help = false;
  bool no_page_4 = false;
  bool no_sound = false;
  bool quit_lock = false;
  bool no_print = false;
  std::optional<std::string> data_dir;
  std::optional<std::string> script;
  std::optional<std::string> wav;
  std::optional<std::string> print;
  std::optional<std::string> settings;
  std::optional<TimeOfDay> start;
  // Pictures of one's own: image files to make into pictures, one to remove, and
  // how much detail their outlines get (1..5).
  std::vector<std::string> add_pictures;
  std::optional<int> remove_picture;
  std::optional<int> detail;
};

// The --help text's option list.
extern const std::string_view kUsage;

// Fills `options` from the arguments after the program's name; returns an error
// message, empty when the command line is fine.
std::string ParseCommandLine(const std::vector<std::string_view>& args, Options& options);

// What a settings file sets; what it leaves out stays unset.
struct Settings {
  std::optional<bool> fullscreen, mouse, save, undo, help, sound, print, quit_locked;
  std::optional<std::string> data_dir;
  std::optional<int> detail;
  bool operator==(const Settings&) const = default;
};

// Reads settings text, one "name = value" a line, "#" starting a comment. Each
// unknown name or bad value adds one message "NAME:LINE: what is wrong" and is
// otherwise ignored. `home` expands a data folder given as "~/...".
Settings ParseSettings(std::string_view text, std::string_view name, const std::optional<std::string>& home,
                       std::vector<std::string>& messages);

// The settings file's place: $XDG_CONFIG_HOME/chromalo/settings.conf, else
// $HOME/.config/chromalo/settings.conf; none without either.
std::optional<std::string> DefaultSettingsPath(const char* xdg_config_home, const char* home);

// Reads the file at `path`. A file that does not exist is no error unless
// `must_exist`; one that cannot be read gives one message and no settings.
Settings ReadSettingsFile(const std::string& path, bool must_exist, const std::optional<std::string>& home,
                          std::vector<std::string>& messages);

// Fills in from the settings what the command line did not choose: a choice on the
// command line wins over the file's.
void ApplySettings(const Settings& settings, Options& options);

}  // namespace chromalo
