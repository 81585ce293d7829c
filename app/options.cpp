/*
 * Builds the options of a run from two sources: the command line first, then a settings file that
 * fills in what it left open. ParseCommandLine walks the arguments and stops at the first error,
 * which it returns as text. ReadSettingsFile checks the file before reading it and hands the text
 * to ParseSettings, which collects messages and carries on past bad lines. ApplySettings merges
 * the result, so it has to run after the command line is parsed. The detail range of 1 to 5 is
 * tested in both parsers and has to stay alike.
 */
#include "app/options.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

#include "surface/short_text.h"

namespace chromalo {

// Printed for --help and again after a command line error. Its rows are written by hand, so an
// option added to ParseCommandLine needs its own row here.
const std::string_view kUsage =
    "usage: chromalo [--fullscreen] [--no-mouse] [--no-save] [--data-dir DIR] [--no-undo] [--no-help]\n"
    "                [--no-page-4] [--no-sound] [--quit-lock] [--no-print] [--settings FILE]\n"
    "       chromalo --headless --script FILE [--start-time HH:MM:SS.hh] [--wav FILE] [--print FILE.pdf]"
    " [--data-dir DIR] [--no-mouse] [--no-undo] [--no-help] [--no-sound] [--quit-lock] [--settings FILE]\n"
    "\n"
    "  --fullscreen        fill the screen instead of opening a window\n"
    "  --no-mouse          run as if no mouse were installed\n"
    "  --no-save           keep no pictures: read and write no saved work\n"
    "  --data-dir DIR      keep the pictures in DIR (the window's default is\n"
    "                      $XDG_DATA_HOME/chromalo, else ~/.local/share/chromalo; the\n"
    "                      headless mode keeps nothing without it)\n"
    "  --no-undo           Backspace, Ctrl+Z and Ctrl+Y undo and redo nothing\n"
    "  --no-help           F1 shows no help screen\n"
    "  --no-page-4         the Page button turns pages 1 to 3 only, without the\n"
    "                      fourth page of pictures\n"
    "  --no-sound          make no sound and open no sound device\n"
    "  --quit-lock         Quit ends the program only while Shift is held\n"
    "  --no-print          Ctrl+P and Ctrl+Shift+P print nothing (by default they print\n"
    "                      the picture, or its empty outline, on the default printer)\n"
    "  --settings FILE     read the settings from FILE instead of\n"
    "                      $XDG_CONFIG_HOME/chromalo/settings.conf, else\n"
    "                      ~/.config/chromalo/settings.conf (the headless mode reads\n"
    "                      none without this option)\n"
    "  --headless          run without a window, driven by a script on a virtual clock\n"
    "  --script FILE       the script of a headless run\n"
    "  --start-time T      time of day the virtual clock starts at (default 10:00:00.00)\n"
    "  --wav FILE          write the tone output of a headless run as a WAV file\n"
    "  --print FILE.pdf    write what a headless run prints (Ctrl+P) to FILE.pdf\n"
    "  --add-picture FILE...  make each image file (PNG, JPEG, GIF or WebP) a picture\n"
    "                      of your own to colour, keep it and end (with --headless:\n"
    "                      before the script runs)\n"
    "  --detail N          detail of the pictures of your own, 1 (simplest) to 5\n"
    "                      (most); 3 when not given\n"
    "  --remove-picture N  remove your picture number N and its colouring, and end\n"
    "  --help              show this text\n"
    "  --version           show the version\n"
    "\n"
    "Settings file: one \"name = value\" a line, \"#\" starts a comment; the command line\n"
    "wins over it. Names and values:\n"
    "  fullscreen = yes|no     mouse = yes|no      save = yes|no     data-dir = DIR\n"
    "  undo = yes|no           help = yes|no       sound = on|off    print = yes|no\n"
    "  quit = locked|free      detail = 1..5\n"
    "(on/off, yes/no and true/false are the same; DIR starts with / or ~/)\n";

namespace {

// "HH:MM:SS.hh" or "HH:MM:SS" within one day.
std::optional<TimeOfDay> ParseTimeOfDay(std::string_view text) {
  // Reads two digits at `at`, checking the length first. A sign or a blank fails the digit test,
  // and a value above `max` gives nothing: "24" with a max of 23 is refused.
  auto field = [&text](std::size_t at, int max) -> std::optional<int> {
    if (at + 2 > text.size()) return std::nullopt;
    const char a = text[at], b = text[at + 1];
    if (a < '0' || a > '9' || b < '0' || b > '9') return std::nullopt;
    const int v = (a - '0') * 10 + (b - '0');
    return v <= max ? std::optional<int>(v) : std::nullopt;
  };
  // The length test comes first because the separator tests below index up to position 8 without
  // checking.
  if (text.size() != 8 && text.size() != 11) return std::nullopt;
  if (text[2] != ':' || text[5] != ':' || (text.size() == 11 && text[8] != '.')) {
    return std::nullopt;
  }
  const auto h = field(0, 23), m = field(3, 59), s = field(6, 59);
  // The hundredths are optional: "09:05:30" gives 0 and "09:05:30.25" gives 25.
  const auto hh = text.size() == 11 ? field(9, 99) : std::optional<int>(0);
  if (!h || !m || !s || !hh) return std::nullopt;
  return TimeOfDay{*h, *m, *s, *hh};
}

// The result is a view into the caller's text, so that text must outlive it. Stripping "\r" lets
// files with CRLF line ends parse like the others.
std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  // Text that is blank throughout has no first character to keep; without this return the length
  // below would be computed from npos.
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// Changes ASCII letters only and asks no locale, so the bytes of UTF-8 text pass through
// unchanged.
std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// An empty result means the word is neither yes nor no, which the caller reports; it must not be
// taken for "no".
std::optional<bool> Switch(std::string_view value) {
  const std::string v = Lower(value);
  if (v == "yes" || v == "on" || v == "true") return true;
  if (v == "no" || v == "off" || v == "false") return false;
  return std::nullopt;
}

// A settings file larger than this is no settings file.
constexpr std::size_t kMaxSettingsBytes = 64 * 1024;

}  // namespace

// On an error `options` keeps what was filled in before it, so the caller should not go on with
// it. A repeated option with a single value replaces the earlier one, while --add-picture adds to
// its list.
std::string ParseCommandLine(const std::vector<std::string_view>& args, Options& options) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    std::optional<std::string_view> inline_value;
    // Splits at the first "=" only, so "--wav=a=b" is the option --wav with the value "a=b".
    if (const auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
      inline_value = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
    }
    // Takes the value after "=", else the next argument. The second case moves `i` forward, so
    // call this at most once for an option, or an argument is swallowed.
    auto value = [&]() -> std::optional<std::string> {
      if (inline_value) return std::string(*inline_value);
      if (i + 1 < args.size()) return std::string(args[++i]);
      return std::nullopt;
    };
    struct Flag {
      std::string_view name;
      bool Options::*target;
    };
    // Plain on/off options need just a row here: the loop below sets the member the row points to.
    static constexpr Flag kFlags[] = {
        {"--headless", &Options::headless}, {"--fullscreen", &Options::fullscreen},
        {"--no-mouse", &Options::no_mouse}, {"--no-save", &Options::no_save},
        {"--no-undo", &Options::no_undo},   {"--no-help", &Options::no_help},
        {"--no-page-4", &Options::no_page_4},
        {"--no-sound", &Options::no_sound}, {"--quit-lock", &Options::quit_lock},
        {"--no-print", &Options::no_print},
    };
    struct Valued {
      std::string_view name;
      std::optional<std::string> Options::*target;
    };
    static constexpr Valued kValued[] = {
        {"--script", &Options::script},     {"--wav", &Options::wav},
        {"--data-dir", &Options::data_dir}, {"--print", &Options::print},
        {"--settings", &Options::settings},
    };
    bool known = false;
    for (const Flag& flag : kFlags) {
      if (arg != flag.name) continue;
      if (inline_value) return std::string(arg) + " takes no value";
      options.*flag.target = true;
      known = true;
    }
    for (const Valued& valued : kValued) {
      if (arg != valued.name) continue;
      const auto v = value();
      // Both a missing value and an empty one, as in "--script=", are refused, so a path set from
      // this table is not empty.
      if (!v || v->empty()) return std::string(arg) + " needs a value";
      options.*valued.target = *v;
      known = true;
    }
    // Options found in the tables are done; without this they would fall through to the unknown
    // option error.
    if (known) continue;
    if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--version") {
      options.version = true;
    } else if (arg == "--add-picture") {
      // One file or more: every argument up to the next option.
      const auto first = value();
      if (!first || first->empty()) return "--add-picture needs a file";
      options.add_pictures.push_back(*first);
      // With "=" the option takes exactly one file, so in "--add-picture=a.png b.png" the second
      // name is read as an option and refused. Without it, "--add-picture a.png b.png --detail 4"
      // takes two files and stops at "--detail".
      while (!inline_value && i + 1 < args.size() && !args[i + 1].starts_with("--")) {
        options.add_pictures.emplace_back(args[++i]);
      }
    } else if (arg == "--remove-picture" || arg == "--detail") {
      const auto v = value();
      int number = 0;
      // The number must use up the whole text: "4x" stops at the "x" and fails. A number too large
      // for an int leaves `number` at 0, which the range tests below refuse.
      const bool whole = v && !v->empty() &&
                         std::from_chars(v->data(), v->data() + v->size(), number).ptr == v->data() + v->size();
      if (arg == "--detail") {
        if (!whole || number < 1 || number > 5) return "--detail needs a number from 1 to 5";
        options.detail = number;
      } else {
        if (!whole || number < 1) return "--remove-picture needs the number of one of your pictures";
        options.remove_picture = number;
      }
    } else if (arg == "--start-time") {
      const auto v = value();
      if (!v || v->empty()) return "--start-time needs a value";
      options.start = ParseTimeOfDay(*v);
      if (!options.start) return "--start-time needs HH:MM:SS.hh, not " + Quoted(*v);
    } else {
      // Quotes the argument as it was typed, with any "=value" that was cut from `arg`.
      return "unknown option " + Quoted(args[i]);
    }
  }
  // Help and version do without the checks on combinations below, so "--headless --help" still
  // shows the help.
  if (options.help || options.version) return {};
  // The headless run dereferences the script path without testing it, so it relies on this check.
  if (options.headless && !options.script) return "--headless needs --script FILE";
  if (options.no_save && options.data_dir) return "--no-save and --data-dir exclude each other";
  if (!options.headless && (options.script || options.wav || options.start || options.print)) {
    return "--script, --start-time, --wav and --print need --headless";
  }
  return {};
}

// A bad line costs only itself. When a name is repeated the last good value stands: "detail = 2"
// followed by "detail = 9" leaves 2 and adds one message.
Settings ParseSettings(std::string_view text, std::string_view name, const std::optional<std::string>& home,
                       std::vector<std::string>& messages) {
  Settings settings;
  struct Named {
    std::string_view name;
    std::optional<bool> Settings::*target;
  };
  static constexpr Named kSwitches[] = {
      {"fullscreen", &Settings::fullscreen}, {"mouse", &Settings::mouse}, {"save", &Settings::save},
      {"undo", &Settings::undo},             {"help", &Settings::help},   {"sound", &Settings::sound},
      {"print", &Settings::print},           {"page4", &Settings::page4},
  };
  // Counted before any line is skipped, so blank lines and comments count too and the messages
  // give the line an editor shows.
  int line_number = 0;
  while (!text.empty()) {
    ++line_number;
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // Moves past the newline, or empties the text after a last line that has none, which ends the
    // loop.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    auto say = [&](const std::string& what) {
      messages.push_back(std::string(name) + ":" + std::to_string(line_number) + ": " + what);
    };
    // A comment starts with "#" at the start of the line or after a blank.
    for (std::size_t at = line.find('#'); at != std::string_view::npos; at = line.find('#', at + 1)) {
      // In "data-dir = /a#1 # note" the first "#" follows a letter and stays; the second follows a
      // blank and cuts the line, leaving "/a#1" once trimmed.
      if (at == 0 || line[at - 1] == ' ' || line[at - 1] == '\t') {
        line = line.substr(0, at);
        break;
      }
    }
    line = Trim(line);
    if (line.empty()) continue;
    if (line.find('\0') != std::string_view::npos) {
      say("not a setting (it holds a NUL byte)");
      continue;
    }
    const auto eq = line.find('=');
    if (eq == std::string_view::npos) {
      say("not a setting: " + Quoted(line) + " (a setting reads name = value)");
      continue;
    }
    // The name is matched in lower case, but the value keeps its case because a folder name may
    // depend on it.
    const std::string key = Lower(Trim(line.substr(0, eq)));
    const std::string_view value = Trim(line.substr(eq + 1));
    bool known = false;
    for (const Named& named : kSwitches) {
      if (key != named.name) continue;
      known = true;
      if (const auto on = Switch(value)) {
        settings.*named.target = *on;
      } else {
        say(std::string(named.name) + " takes yes or no (on or off), not " + Quoted(value));
      }
    }
    // A known name with a bad value has already been reported, so it must not reach the unknown
    // setting message too.
    if (known) continue;
    if (key == "quit") {
      const std::string v = Lower(value);
      if (v == "locked") {
        settings.quit_locked = true;
      } else if (v == "free") {
        settings.quit_locked = false;
      } else {
        say("quit takes locked or free, not " + Quoted(value));
      }
    } else if (key == "detail") {
      int number = 0;
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
      // All three tests are needed: the error code catches text without a number or one too large,
      // the end pointer catches "3x", and the range catches 0 or 6.
      if (error == std::errc() && end == value.data() + value.size() && number >= 1 && number <= 5) {
        settings.detail = number;
      } else {
        say("detail takes a number from 1 to 5, not " + Quoted(value));
      }
    } else if (key == "data-dir") {
      // Dropping just the "~" keeps the slash: "~/art" with the home "/home/u" gives
      // "/home/u/art". With no home known, the value falls through to the message below.
      if (value.starts_with("~/") && home && !home->empty()) {
        settings.data_dir = *home + std::string(value.substr(1));
      } else if (value.starts_with("/")) {
        settings.data_dir = std::string(value);
      } else {
        say("data-dir takes a folder starting with / or ~/, not " + Quoted(value));
      }
    } else {
      say("unknown setting " + Quoted(Trim(line.substr(0, eq))));
    }
  }
  return settings;
}

// Either argument may be null, as getenv returns for a variable that is not set; an empty home
// counts as none.
std::optional<std::string> DefaultSettingsPath(const char* xdg_config_home, const char* home) {
  // A relative XDG_CONFIG_HOME is invalid and ignored.
  if (xdg_config_home && xdg_config_home[0] == '/') return std::string(xdg_config_home) + "/chromalo/settings.conf";
  if (home && home[0]) return std::string(home) + "/.config/chromalo/settings.conf";
  return std::nullopt;
}

Settings ReadSettingsFile(const std::string& path, bool must_exist, const std::optional<std::string>& home,
                          std::vector<std::string>& messages) {
  auto cannot = [&](const std::string& why) {
    messages.push_back("cannot read the settings file " + QuotedPath(path) + ": " + why);
    return Settings{};
  };
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) {
    // A missing file, or a path that runs through something that is not a folder, is normal for
    // the default place but an error for a file the user named.
    if ((errno == ENOENT || errno == ENOTDIR) && !must_exist) return {};
    return cannot(std::strerror(errno));
  }
  if (S_ISDIR(info.st_mode)) return cannot(std::strerror(EISDIR));
  // Tested before opening, because opening a pipe could wait for a writer and a device might have
  // no end.
  if (!S_ISREG(info.st_mode)) return cannot("not a regular file");
  if (static_cast<std::size_t>(info.st_size) > kMaxSettingsBytes) return cannot("larger than 64 KiB");
  std::ifstream in(path, std::ios::binary);
  // A failed stream need not set errno, so a stand-by reason keeps the message from saying
  // "Success".
  if (!in) return cannot(std::strerror(errno ? errno : EACCES));
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return cannot(std::strerror(errno ? errno : EIO));
  // The path serves as the name in front of each line's message.
  return ParseSettings(text, path, home, messages);
}

// A false flag in `options` means that the command line did not give it, since its flags can only
// switch on. So --no-mouse beats "mouse = yes", while "mouse = no" works when the flag is absent.
// The settings are worded positively, hence the negations for the no_ members.
void ApplySettings(const Settings& settings, Options& options) {
  if (settings.fullscreen && !options.fullscreen) options.fullscreen = *settings.fullscreen;
  if (settings.mouse && !options.no_mouse) options.no_mouse = !*settings.mouse;
  if (settings.undo && !options.no_undo) options.no_undo = !*settings.undo;
  if (settings.help && !options.no_help) options.no_help = !*settings.help;
  if (settings.page4 && !options.no_page_4) options.no_page_4 = !*settings.page4;
  if (settings.sound && !options.no_sound) options.no_sound = !*settings.sound;
  if (settings.print && !options.no_print) options.no_print = !*settings.print;
  if (settings.detail && !options.detail) options.detail = settings.detail;
  if (settings.quit_locked && !options.quit_lock) options.quit_lock = *settings.quit_locked;
  // Where the work goes is one choice: --no-save or --data-dir on the command line
  // decides it whole.
  if (!options.no_save && !options.data_dir) {
    // An unset save is not equal to false, so it goes on to the folder. "save = no" beats a
    // data-dir in the same file, and one branch at most runs, so no_save and data_dir are not both
    // set here.
    if (settings.save == false) {
      options.no_save = true;
    } else if (settings.data_dir) {
      options.data_dir = settings.data_dir;
    }
  }
}

}  // namespace chromalo
