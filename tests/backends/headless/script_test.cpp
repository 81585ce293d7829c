// The headless script: reading each command and its errors, and playing a script
// against the backend at its poll points.
#include "backends/headless/script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <vector>

#include "backends/key_buffer.h"
#include "surface/png_writer.h"
#include "tests/support/temp_folder.h"

namespace chromalo {

// Used by GoogleTest when a comparison of commands fails. It finds the function by
// argument-dependent lookup, which ignores the unnamed namespace, so this has to stay in the
// enclosing chromalo namespace.
static void PrintTo(const ScriptCommand& c, std::ostream* os) {
  *os << "{kind " << static_cast<int>(c.kind) << ", line " << c.line << ", " << c.micros
      << " us, " << c.x << "," << c.y << " b" << c.buttons << ", '" << c.text << "'}";
}

namespace {

using Kind = ScriptCommand::Kind;

// These builders set only the fields their kind uses. The rest keep their defaults, so a parser
// that filled in a stray field could not hide behind a partial check.
ScriptCommand Wait(int line, std::int64_t micros) {
  ScriptCommand c;
  c.kind = Kind::kWait;
  c.line = line;
  c.micros = micros;
  return c;
}
// A mouse command carries the whole button state, not a change: buttons 0 is how a release is
// written.
ScriptCommand Mouse(int line, int x, int y, int buttons) {
  ScriptCommand c;
  c.kind = Kind::kMouse;
  c.line = line;
  c.x = x;
  c.y = y;
  c.buttons = buttons;
  return c;
}
ScriptCommand Text(Kind kind, int line, std::string text) {
  ScriptCommand c;
  c.kind = kind;
  c.line = line;
  c.text = std::move(text);
  return c;
}
// The text holds what the program later gets from ReadKey: one byte, or the two-byte string of
// ExtendedKey for keys such as the arrows.
ScriptCommand Key(int line, std::string text) { return Text(Kind::kKey, line, std::move(text)); }

TEST(ScriptReader, ReadsEachCommand) {
  // The expected result is a list because one line can yield several commands: a click becomes
  // press, 100000 us wait, release, all with the click's line number.
  struct Case {
    const char* line;
    std::vector<ScriptCommand> want;
  };
  // Cases at the edges: .0000019 s is 1.9 us and is cut to 1, not rounded to 2; only the first
  // space after "type" is a separator, so a second one is typed; a file name keeps its inner space
  // and loses the trailing one.
  const Case cases[] = {
      {"wait 2", {Wait(1, 2000000)}},
      {"wait 0.25", {Wait(1, 250000)}},
      {"wait .0000019", {Wait(1, 1)}},
      {"mouse 100 -20", {Mouse(1, 100, -20, 0)}},
      {"mouse 1 2 3", {Mouse(1, 1, 2, 3)}},
      {"click 200 150", {Mouse(1, 200, 150, 1), Wait(1, 100000), Mouse(1, 200, 150, 0)}},
      {"click 5 6 2", {Mouse(1, 5, 6, 2), Wait(1, 100000), Mouse(1, 5, 6, 0)}},
      {"key q", {Key(1, "q")}},
      {"key Q", {Key(1, "Q")}},
      {"key #", {Key(1, "#")}},
      {"key up", {Key(1, ExtendedKey(72))}},
      {"key PgDn", {Key(1, ExtendedKey(81))}},
      {"key home", {Key(1, ExtendedKey(71))}},
      {"key enter", {Key(1, "\r")}},
      {"key esc", {Key(1, "\x1b")}},
      {"key backspace", {Key(1, "\b")}},
      {"key space", {Key(1, " ")}},
      {"key \xC3\xA9", {Key(1, "\x82")}},  // e acute is code 130
      {"type a b", {Key(1, "a"), Key(1, " "), Key(1, "b")}},
      {"type  x", {Key(1, " "), Key(1, "x")}},
      {"screenshot out/main screen.png ", {Text(Kind::kScreenshot, 1, "out/main screen.png")}},
      {"textscreen end.txt", {Text(Kind::kTextScreen, 1, "end.txt")}},
  };
  for (const Case& c : cases) {
    const ParsedScript script = ParseScript(c.line);
    EXPECT_TRUE(script.ok()) << c.line << ": " << script.error;
    EXPECT_EQ(script.commands, c.want) << c.line;
  }
}

// Skipped lines still count, so an error message can point at the right place: the wait is the
// fifth line and the key the sixth. The byte order mark and the carriage returns must not become
// part of a command.
TEST(ScriptReader, SkipsCommentsAndBlankLinesAndCountsThem) {
  const ParsedScript script = ParseScript(
      "\xEF\xBB\xBF# a comment\r\n"
      "\n"
      "   \t\n"
      "  # indented comment\n"
      "  wait 1\r\n"
      "key x\n");
  ASSERT_TRUE(script.ok()) << script.error;
  EXPECT_EQ(script.commands, (std::vector<ScriptCommand>{Wait(5, 1000000), Key(6, "x")}));
  EXPECT_TRUE(ParseScript("").ok());
}

TEST(ScriptReader, ReportsTheFirstBadLineWithItsNumber) {
  struct Case {
    const char* script;
    int line;
    const char* error;
  };
  // Each number must use up its whole word, so "1.5s" fails although it starts well, and
  // 99999999999 fails because it does not fit a 32-bit int. Command names are matched with their
  // case.
  const Case cases[] = {
      {"wait 1\n\njump 3\n", 3, "unknown command 'jump'"},
      {"Wait 1", 1, "unknown command 'Wait'"},
      {"wait", 1, "wait needs one number of seconds"},
      {"wait -1", 1, "bad number of seconds '-1'"},
      {"wait 1.5s", 1, "bad number of seconds '1.5s'"},
      {"wait .", 1, "bad number of seconds '.'"},
      {"wait 1 2", 1, "wait needs one number of seconds"},
      {"mouse 10", 1, "mouse needs X Y [B]"},
      {"mouse 10 y", 1, "bad number 'y'"},
      {"mouse 99999999999 1", 1, "bad number '99999999999'"},
      {"click 1 2 8", 1, "button bits must be 0..7, not '8'"},
      {"key", 1, "key needs one character or key name"},
      {"key pageup", 1, "unknown key 'pageup'"},
      {"key a b", 1, "key needs one character or key name"},
      {"type", 1, "type needs text"},
      {"type \xE2\x82\xAC", 1, "type: a character that code page 437 does not hold"},
      {"screenshot   ", 1, "screenshot needs a file name"},
      {"# ok\nkey x\ntextscreen\njump", 3, "textscreen needs a file name"},
  };
  for (const Case& c : cases) {
    const ParsedScript script = ParseScript(c.script);
    EXPECT_FALSE(script.ok()) << c.script;
    EXPECT_EQ(script.error_line, c.line) << c.script;
    EXPECT_EQ(script.error, c.error) << c.script;
    // The good lines before the error are dropped too, so a caller cannot play half a script:
    // "wait 1" ahead of the bad "jump 3" leaves no command.
    EXPECT_TRUE(script.commands.empty()) << c.script;
  }
}

// Random lines built from command words, numbers and stray bytes (cut UTF-8
// sequences included) either read or fail on a line that exists.
TEST(ScriptReader, SurvivesRandomLines) {
  // The standard fixes the sequence mt19937 gives for a seed, and the plain remainders below keep
  // the choices the same across libraries, so the seed and round in a message are enough to repeat
  // a failure.
  constexpr unsigned kSeed = 20240;
  std::mt19937 rng(kSeed);
  const char* const pieces[] = {"wait", "mouse", "click", "key", "type", "screenshot",
                                "textscreen", "#", " ", "\t", "-", ".", "1", "99999999999",
                                "0.5", "up", "\xC3", "\xA9", "\xE2\x95", "\r", "\n", "x"};
  for (int round = 0; round < 2000; ++round) {
    std::string text;
    // Zero to eleven pieces; zero gives the empty script.
    const int count = static_cast<int>(rng() % 12);
    for (int i = 0; i < count; ++i) text += pieces[rng() % std::size(pieces)];
    const ParsedScript script = ParseScript(text);
    // An upper bound: a text ending in a newline counts one more, empty, line after it.
    const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    if (!script.ok()) {
      EXPECT_GE(script.error_line, 1) << "seed " << kSeed << " round " << round;
      EXPECT_LE(script.error_line, lines) << "seed " << kSeed << " round " << round;
    }
    // A failed script has no commands, so these checks matter for the rounds that were read.
    for (const ScriptCommand& c : script.commands) {
      EXPECT_LE(c.line, lines);
      if (c.kind == Kind::kKey) {
        EXPECT_TRUE(c.text.size() == 1 || c.text.size() == 2);
      }
    }
  }
}

// The dump is 25 lines of characters followed by 25 lines of attributes, two hex digits for each
// of the 80 cells.
TEST(TextScreenDump, WritesCharactersAsUtf8ThenAttributes) {
  DrawSurface surface;
  surface.EnterTextMode();
  surface.SetForegroundColour(1, 7);
  surface.WriteText("A\xC9\x01", false);  // A, double top-left corner, smiling face
  // Row 25, column 80 is the last cell. Writing there must not scroll the screen, or the first
  // line checked below would be lost.
  surface.SetTextPosition(25, 80);
  surface.SetForegroundColour(12, 0);
  surface.WriteText("\xDB", false);  // full block
  const std::string dump = TextScreenDump(surface.text_screen());

  std::vector<std::string> lines;
  std::istringstream in(dump);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 50u);
  EXPECT_EQ(lines[0], "A\u2554\u263A" + std::string(77, ' '));
  EXPECT_EQ(lines[24], std::string(79, ' ') + "\u2588");
  // An attribute has the background in its high digit and the foreground in its low one: colour 1
  // on 7 is 71. The 77 untouched cells keep 07.
  EXPECT_EQ(lines[25], "717171" + [] {
    std::string s;
    for (int i = 0; i < 77; ++i) s += "07";
    return s;
  }());
  EXPECT_EQ(lines[49].size(), 160u);
  // The last two cells of the row: column 79 untouched, column 80 with colour 12 on 0.
  EXPECT_EQ(lines[49].substr(156), "070C");
}

// A stand-in for the program: polls the mouse until the script ends it.
struct Poller {
  struct Sample {
    std::int64_t micros;
    MouseSample mouse;
  };
  std::vector<Sample> samples;
  int status = -1;
  // The loop has no exit of its own; it relies on ReadMouse throwing ProgramExit when the script
  // is over. The poll that throws adds no sample, and the time is taken after the poll, so the
  // first sample is at one quantum, not zero.
  void Run(HeadlessPlatform& platform) {
    try {
      for (;;) {
        const MouseSample m = platform.ReadMouse();
        samples.push_back({platform.elapsed_micros(), m});
      }
    } catch (const ProgramExit& exit) {
      status = exit.status;
    }
  }
};

std::vector<ScriptCommand> Commands(std::string_view text) {
  ParsedScript script = ParseScript(text);
  // Not an ASSERT, since those need a function returning void. A script that fails to read goes on
  // as an empty one after the failure is recorded.
  EXPECT_TRUE(script.ok()) << script.error;
  return std::move(script.commands);
}

TEST(ScriptRunner, WaitLetsTheProgramRunForItsVirtualTime) {
  HeadlessPlatform platform;
  std::ostringstream errors;
  // The test never calls the runner: constructing it on the platform is enough for the platform's
  // polls to play the script, so it has to live as long as the program runs.
  ScriptRunner runner(platform, Commands("mouse 10 20 1\nwait 0.06\nmouse 30 40\nwait 0.005\n"),
                      "s", errors);
  Poller program;
  program.Run(platform);
  EXPECT_EQ(program.status, 0);
  // Read at the first poll (one quantum q); the wait ends at the poll of q + 60 ms,
  // the second at q + 65 ms, and that poll point, finding the script exhausted, ends
  // the program. (The press lasts longer than the minimum span, so its release shows
  // at once.)
  constexpr std::int64_t q = HeadlessPlatform::kPollQuantumMicros;
  // Exact only while the quantum divides 65000. With a quantum of 1000 us, for example, there
  // would be 66 polls and 65 samples, the old position last seen in sample 59 and the new one
  // first in sample 60.
  EXPECT_EQ(platform.poll_count() * q, q + 65000);
  ASSERT_EQ(static_cast<std::int64_t>(program.samples.size()), platform.poll_count() - 1);
  EXPECT_EQ(program.samples[0].mouse.x, 10);
  EXPECT_EQ(program.samples[0].mouse.buttons, 1);
  const std::size_t moved = 60000 / q;
  EXPECT_EQ(program.samples[moved - 1].micros, 60000);
  EXPECT_EQ(program.samples[moved - 1].mouse.x, 10);
  EXPECT_EQ(program.samples[moved].micros, q + 60000);
  EXPECT_EQ(program.samples[moved].mouse.x, 30);
  EXPECT_EQ(program.samples[moved].mouse.y, 40);
  EXPECT_EQ(program.samples[moved].mouse.buttons, 0);
  EXPECT_TRUE(errors.str().empty());
}

TEST(ScriptRunner, ClickHoldsTheButtonForATenthOfASecond) {
  HeadlessPlatform platform;
  std::ostringstream errors;
  ScriptRunner runner(platform, Commands("click 700 100\nwait 0.05"), "s", errors);
  Poller program;
  program.Run(platform);
  int held = 0;
  for (const auto& s : program.samples) {
    if (s.mouse.buttons == 1) ++held;
    EXPECT_EQ(s.mouse.x, 639);  // clamped to the pointer window
  }
  // The press is already visible at the first poll, and the release at the poll that ends the
  // 100000 us wait is not counted.
  EXPECT_EQ(held, 100000 / HeadlessPlatform::kPollQuantumMicros);
  EXPECT_EQ(program.samples.back().mouse.buttons, 0);
}

TEST(ScriptRunner, TapPressesAndLetsGoBetweenTwoPollPoints) {
  HeadlessPlatform platform;
  std::ostringstream errors;
  // The wait has to outlast the minimum press span, or the program would end before all of the
  // held polls were counted.
  ScriptRunner runner(platform, Commands("tap 30 40\nwait 0.1"), "s", errors);
  Poller program;
  program.Run(platform);
  // This is the state the script set, while ReadMouse, sampled below, goes on reporting the press
  // for the minimum span.
  EXPECT_EQ(platform.mouse().buttons, 0);  // let go at once
  int seen = 0;
  for (const auto& s : program.samples) {
    if (s.mouse.buttons == 1) ++seen;
    EXPECT_EQ(s.mouse.x, 30);
  }
  // Seen by the first read, then held down for the minimum span.
  EXPECT_EQ(program.samples.front().mouse.buttons, 1);
  EXPECT_EQ(seen, kMinimumPressMicros / HeadlessPlatform::kPollQuantumMicros);
  EXPECT_TRUE(errors.str().empty());
}

TEST(ScriptRunner, QueuesKeysInOrder) {
  HeadlessPlatform platform;
  std::ostringstream errors;
  // The closing wait keeps the script unfinished during the six reads; an exhausted script would
  // end the program at a poll point. The two reads past the last key return an empty string.
  ScriptRunner runner(platform, Commands("type Hi\nkey up\nkey enter\nwait 1"), "s", errors);
  std::vector<std::string> keys;
  for (int i = 0; i < 6; ++i) keys.push_back(platform.ReadKey());
  EXPECT_EQ(keys, (std::vector<std::string>{"H", "i", ExtendedKey(72), "\r", "", ""}));
}

TEST(ScriptRunner, AnEmptyScriptEndsTheProgramAtItsFirstPollPoint) {
  HeadlessPlatform platform;
  std::ostringstream errors;
  ScriptRunner runner(platform, std::vector<ScriptCommand>{}, "s", errors);
  Poller program;
  program.Run(platform);
  EXPECT_EQ(program.status, 0);
  // The exit comes out of the very first ReadMouse, before a sample can be stored.
  EXPECT_TRUE(program.samples.empty());
}

using ScriptFiles = testing::TempFolderTest;

TEST_F(ScriptFiles, ScreenshotWritesPageZeroAsColourNumbers) {
  HeadlessPlatform platform;
  DrawSurface surface;
  // The surface is attached before the first poll, because that poll is where the screenshot is
  // taken.
  platform.Attach(surface);
  surface.Plot(3, 2, 12);
  std::ostringstream errors;
  ScriptRunner runner(platform, Commands("screenshot " + Path("a.png")), "s", errors);
  Poller program;
  program.Run(platform);
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;
  ASSERT_TRUE(ReadIndexedPng(Path("a.png"), width, height, pixels));
  EXPECT_EQ(width, 640);
  EXPECT_EQ(height, 350);
  // Pixels are stored row by row, one byte each, so x 3, y 2 is at index 1283.
  EXPECT_EQ(pixels[2 * 640 + 3], 12);
  EXPECT_EQ(pixels[0], 0);
}

TEST_F(ScriptFiles, AfterTheProgramEndsOnlyOutputCommandsRun) {
  HeadlessPlatform platform;
  DrawSurface surface;
  platform.Attach(surface);
  std::ostringstream errors;
  ScriptRunner runner(platform,
                      Commands("wait 5\nmouse 5 5 1\nkey x\n"
                               "textscreen " + Path("t.txt") + "\nscreenshot " + Path("t.png") +
                               "\nscreenshot " + Path("missing/x.png") +
                               "\nscreenshot " + Path("t.png")),
                      "demo.txt", errors);
  // Leaves the script inside its five-second wait, with all later commands still to come when the
  // program quits.
  platform.ReadMouse();  // the wait starts
  // The program quits: closing screen, then Finish().
  surface.EnterTextMode();
  // Drawn before Finish(), because the outputs still to come show the screen as it is at that
  // moment.
  surface.WriteText("BYE", true);
  // Plays the rest of the script at once: the remaining wait, the mouse and the key are passed
  // over, and the four output commands run.
  platform.Finish();
  EXPECT_TRUE(runner.program_ended());
  EXPECT_EQ(platform.ReadKey(), "");  // the key was ignored; polling no longer ends anything
  EXPECT_EQ(platform.ReadMouse().buttons, 0);

  std::ifstream text(Path("t.txt"));
  std::string first;
  std::getline(text, first);
  EXPECT_EQ(first.substr(0, 3), "BYE");
  EXPECT_TRUE(std::filesystem::exists(Path("t.png")));
  // Only the missing folder counts. Writing t.png a second time over the existing file is no
  // failure.
  EXPECT_EQ(runner.write_failures(), 1);
  // The whole stream is compared, so this also shows that the skipped commands report nothing. The
  // prefix is the name given to the runner and the script line of the command.
  EXPECT_EQ(errors.str(), "demo.txt:6: cannot write '" + Path("missing/x.png") +
                              "': No such file or directory\n");
}

// The screen's mode is known only when the command is played, so this is an error of the run and
// not of reading: the message goes to the error stream, no file appears and the program still ends
// with status 0.
TEST_F(ScriptFiles, TextscreenOnTheGraphicsScreenIsReported) {
  HeadlessPlatform platform;
  DrawSurface surface;
  platform.Attach(surface);
  std::ostringstream errors;
  ScriptRunner runner(platform, Commands("textscreen " + Path("t.txt")), "s", errors);
  Poller program;
  program.Run(platform);
  EXPECT_EQ(program.status, 0);
  EXPECT_FALSE(std::filesystem::exists(Path("t.txt")));
  EXPECT_NE(errors.str().find("s:1: cannot write"), std::string::npos) << errors.str();
  EXPECT_NE(errors.str().find("the text screen is not shown"), std::string::npos);
}

}  // namespace
}  // namespace chromalo
