/*
 * Tests how settings are gathered: ParseSettings turns the text of a settings file into Settings
 * and a list of messages, ReadSettingsFile does so for a file on disk, and DefaultSettingsPath
 * says where that file is looked for. ApplySettings then merges the result into Options that
 * ParseCommandLine has already filled, so the command line is parsed first and the file gives way
 * to it. The last test covers command lines that are refused with an error text.
 */
#include "app/options.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace chromalo {
namespace {

using namespace std::string_view_literals;

// A fixed home folder makes a path starting with ~/ come out the same whoever runs the test:
// ~/kids#1 pictures becomes /home/ann/kids#1 pictures.
const std::optional<std::string> kHome = "/home/ann";

// The text of one settings file, the settings it must give and its messages in order. `text` is a
// string_view so that a case can hold a NUL byte; a plain C string would end there.
struct SettingsCase {
  const char* what;
  std::string_view text;
  Settings expected;
  std::vector<std::string> messages;
};

// Runs the setters from left to right on a default Settings, so an expected value names only what
// its file changes.
Settings Make(auto... setters) {
  Settings s;
  (setters(s), ...);
  return s;
}

TEST(SettingsFile, TableOfGoodAndBadFiles) {
  const SettingsCase cases[] = {
      {"empty", "", {}, {}},
      {"comments and blanks only", "# a comment\n\n   \n\t# another\n", {}, {}},
      {"every setting",
       "fullscreen = yes\nmouse = no\nsave = on\ndata-dir = /srv/pictures\nundo = off\nhelp = false\n"
       "sound = off\nquit = locked\nprint = no\ndetail = 5\n",
       Make([](Settings& s) { s.fullscreen = true; }, [](Settings& s) { s.mouse = false; },
            [](Settings& s) { s.save = true; }, [](Settings& s) { s.data_dir = "/srv/pictures"; },
            [](Settings& s) { s.undo = false; }, [](Settings& s) { s.help = false; },
            [](Settings& s) { s.sound = false; }, [](Settings& s) { s.quit_locked = true; },
            [](Settings& s) { s.print = false; }, [](Settings& s) { s.detail = 5; }),
       {}},
      {"spacing, case, CRLF and trailing comments",
       "  SOUND=Off\r\nQuit   =   FREE   # for now\r\nfullscreen\t=\tTRUE\t# big\n",
       Make([](Settings& s) { s.sound = false; }, [](Settings& s) { s.quit_locked = false; },
            [](Settings& s) { s.fullscreen = true; }),
       {}},
      {"a later line wins", "sound = off\nsound = on\n", Make([](Settings& s) { s.sound = true; }), {}},
      {"home folder and a # inside a path", "data-dir = ~/kids#1 pictures\n",
       Make([](Settings& s) { s.data_dir = "/home/ann/kids#1 pictures"; }), {}},
      {"unknown names and bad values are said once each and skipped",
       "colour = red\nsound = loud\nquit = yes\nundo =\ndata-dir = pictures\njust words\nhelp = no\n"
       "detail = 6\ndetail = 2x\n",
       Make([](Settings& s) { s.help = false; }),
       {"f:1: unknown setting 'colour'", "f:2: sound takes yes or no (on or off), not 'loud'",
        "f:3: quit takes locked or free, not 'yes'", "f:4: undo takes yes or no (on or off), not ''",
        "f:5: data-dir takes a folder starting with / or ~/, not 'pictures'",
        "f:6: not a setting: 'just words' (a setting reads name = value)",
        "f:8: detail takes a number from 1 to 5, not '6'", "f:9: detail takes a number from 1 to 5, not '2x'"}},
      {"a command-line spelling is no setting name", "--no-sound = yes\nno-sound = yes\n", {},
       {"f:1: unknown setting '--no-sound'", "f:2: unknown setting 'no-sound'"}},
      {"a NUL byte and no final newline", "sound = o\0ff\nmouse = no"sv,
       Make([](Settings& s) { s.mouse = false; }), {"f:1: not a setting (it holds a NUL byte)"}},
  };
  for (const SettingsCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh list for each case, so that the comparison below sees only this case's messages,
    // with none extra, lost or out of order.
    std::vector<std::string> messages;
    EXPECT_EQ(ParseSettings(c.text, "f", kHome, messages), c.expected);
    EXPECT_EQ(messages, c.messages);
  }
}

// Gives each test a new folder of its own, so files written by one test are never met by another.
class SettingsFileOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so it needs a writable array and not a string
    // literal.
    char folder[] = "/tmp/chromalo-settings-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    dir_ = folder;
  }
  // This also removes a file whose mode is 0, since deleting needs rights on the folder and not on
  // the file.
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string Write(const std::string& name, const std::string& text) {
    const std::string path = dir_ + "/" + name;
    // The temporary stream is closed at the end of this statement, so the whole text is on disk
    // before the path is returned.
    std::ofstream(path) << text;
    return path;
  }
  std::string dir_;
};

// The calls share one message list, so the comparison at the end checks both which calls
// complained and in what order.
TEST_F(SettingsFileOnDisk, MissingUnreadableAndFolderFiles) {
  std::vector<std::string> messages;
  // The user's own file need not exist; one named on the command line must.
  EXPECT_EQ(ReadSettingsFile(dir_ + "/none.conf", false, kHome, messages), Settings{});
  EXPECT_TRUE(messages.empty());
  ReadSettingsFile(dir_ + "/none.conf", true, kHome, messages);
  // The file is optional here too, but a folder in its place is reported, unlike a missing file.
  ReadSettingsFile(dir_, false, kHome, messages);
  const std::string locked = Write("locked.conf", "sound = off\n");
  chmod(locked.c_str(), 0);
  // Root can read a file of mode 0, so the refusal is expected only where access shows that the
  // mode really locks the file.
  const bool root_reads_anyway = access(locked.c_str(), R_OK) == 0;
  const Settings from_locked = ReadSettingsFile(locked, false, kHome, messages);
  std::vector<std::string> expected = {
      "cannot read the settings file '" + dir_ + "/none.conf': No such file or directory",
      "cannot read the settings file '" + dir_ + "': Is a directory"};
  if (!root_reads_anyway) {
    expected.push_back("cannot read the settings file '" + locked + "': Permission denied");
    EXPECT_EQ(from_locked, Settings{});
  }
  EXPECT_EQ(messages, expected);

  messages.clear();
  const std::string good = Write("good.conf", "# quiet room\nsound = off\nwho = me\n");
  Settings s = ReadSettingsFile(good, true, kHome, messages);
  EXPECT_EQ(s.sound, false);
  EXPECT_EQ(messages, std::vector<std::string>{good + ":3: unknown setting 'who'"});
}

// The first argument is the configuration folder and counts only as an absolute path: "relative"
// is passed over just as a null is, in favour of .config in the home folder. With neither folder
// to go by there is no path at all.
TEST(SettingsFile, DefaultPlace) {
  EXPECT_EQ(DefaultSettingsPath("/x/conf", "/home/ann"), "/x/conf/chromalo/settings.conf");
  EXPECT_EQ(DefaultSettingsPath(nullptr, "/home/ann"), "/home/ann/.config/chromalo/settings.conf");
  EXPECT_EQ(DefaultSettingsPath("relative", "/home/ann"), "/home/ann/.config/chromalo/settings.conf");
  EXPECT_EQ(DefaultSettingsPath("", nullptr), std::nullopt);
}

// A refused command line marks the test as failed but still returns the options, since EXPECT_EQ
// does not stop the test.
Options FromCommandLine(std::vector<std::string_view> args) {
  Options options;
  EXPECT_EQ(ParseCommandLine(args, options), "");
  return options;
}

TEST(SettingsFile, TheCommandLineWins) {
  Settings file;
  file.fullscreen = true;
  file.mouse = false;
  file.undo = false;
  file.help = false;
  file.sound = false;
  file.quit_locked = true;
  file.data_dir = "/from/file";
  file.print = false;
  file.detail = 4;

  // With no arguments every value of the file comes through. The settings say what is on and most
  // options say what is off, so mouse = false has to arrive as no_mouse = true.
  Options plain = FromCommandLine({});
  ApplySettings(file, plain);
  EXPECT_TRUE(plain.fullscreen && plain.no_mouse && plain.no_undo && plain.no_help && plain.no_sound &&
              plain.quit_lock);
  EXPECT_EQ(plain.data_dir, "/from/file");
  EXPECT_TRUE(plain.no_print);
  EXPECT_EQ(plain.detail, 4);
  Options detailed = FromCommandLine({"--detail", "2"});
  ApplySettings(file, detailed);
  EXPECT_EQ(detailed.detail, 2);

  // Where the work goes is decided by the command line whole.
  Options own_dir = FromCommandLine({"--data-dir", "/mine"});
  ApplySettings(file, own_dir);
  EXPECT_EQ(own_dir.data_dir, "/mine");
  // The file's folder must not come back in through the merge: --no-save leaves data_dir unset
  // although the file names /from/file.
  Options no_save = FromCommandLine({"--no-save"});
  ApplySettings(file, no_save);
  EXPECT_TRUE(no_save.no_save);
  EXPECT_FALSE(no_save.data_dir);
  // The reverse case: the file's save = false must not cancel a folder from the command line.
  // Taking both would give the pair that ParseCommandLine itself refuses.
  Settings keep_none;
  keep_none.save = false;
  Options dir_over_save = FromCommandLine({"--data-dir=/mine"});
  ApplySettings(keep_none, dir_over_save);
  EXPECT_FALSE(dir_over_save.no_save);
  EXPECT_EQ(dir_over_save.data_dir, "/mine");
  // A file that turns things on leaves what the command line turned off.
  Settings all_on;
  all_on.sound = all_on.mouse = true;
  all_on.quit_locked = false;
  Options off = FromCommandLine({"--no-sound", "--no-mouse", "--quit-lock"});
  ApplySettings(all_on, off);
  EXPECT_TRUE(off.no_sound && off.no_mouse && off.quit_lock);
}

// Covers a value given to a switch, a value left out, an option that needs another one, an unknown
// name and two options that contradict each other. --sound is unknown although --no-sound exists.
TEST(CommandLine, Errors) {
  const std::pair<std::vector<std::string_view>, std::string> cases[] = {
      {{"--no-sound=1"}, "--no-sound takes no value"},
      {{"--settings"}, "--settings needs a value"},
      {{"--print", "a.pdf"}, "--script, --start-time, --wav and --print need --headless"},
      {{"--sound"}, "unknown option '--sound'"},
      {{"--no-save", "--data-dir", "d"}, "--no-save and --data-dir exclude each other"},
  };
  for (const auto& [args, error] : cases) {
    Options options;
    EXPECT_EQ(ParseCommandLine(args, options), error);
  }
}

}  // namespace
}  // namespace chromalo
