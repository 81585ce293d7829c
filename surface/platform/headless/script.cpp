// Reading and playing the headless script.
#include "surface/platform/headless/script.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <optional>
#include <ostream>
#include <utility>

#include "surface/cp437.h"
#include "surface/file_writer.h"
#include "surface/platform/key_buffer.h"
#include "surface/png_writer.h"
#include "surface/screen_image.h"

namespace chromalo {

namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view TrimLeft(std::string_view s) {
  const auto start = s.find_first_not_of(kBlanks);
  return start == std::string_view::npos ? std::string_view{} : s.substr(start);
}

std::string_view Trim(std::string_view s) {
  s = TrimLeft(s);
  const auto end = s.find_last_not_of(kBlanks);
  return end == std::string_view::npos ? std::string_view{} : s.substr(0, end + 1);
}

// A run of blanks separates words just as one blank does, so no word is ever empty.
std::vector<std::string_view> Words(std::string_view s) {
  std::vector<std::string_view> words;
  for (;;) {
    s = TrimLeft(s);
    if (s.empty()) return words;
    // For the last word the search finds nothing and returns npos, which the minimum turns into
    // the rest of the text.
    const auto end = std::min(s.find_first_of(kBlanks), s.size());
    words.push_back(s.substr(0, end));
    s.remove_prefix(end);
  }
}

std::optional<int> ParseInt(std::string_view s) {
  int value = 0;
  const char* first = s.data();
  // std::from_chars does not take a leading plus sign, so it is stepped over here.
  if (!s.empty() && s.front() == '+') ++first;
  const auto [ptr, ec] = std::from_chars(first, s.data() + s.size(), value);
  // The whole word must be used up, so "12x", a lone "+" and a number too large for an int are all
  // refused.
  if (ec != std::errc{} || ptr != s.data() + s.size() || first == s.data() + s.size()) {
    return std::nullopt;
  }
  return value;
}

// A non-negative decimal number of seconds, to whole microseconds (further
// decimals are dropped).
std::optional<std::int64_t> ParseSeconds(std::string_view s) {
  // Nine digits keep the result below 10^15 microseconds, far inside 64 bits.
  constexpr int kMaxWholeDigits = 9;
  std::int64_t whole = 0, fraction = 0;
  int whole_digits = 0, fraction_digits = 0;
  std::size_t i = 0;
  for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, ++whole_digits) {
    if (whole_digits == kMaxWholeDigits) return std::nullopt;
    whole = whole * 10 + (s[i] - '0');
  }
  if (i < s.size() && s[i] == '.') {
    for (++i; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, ++fraction_digits) {
      if (fraction_digits < 6) fraction = fraction * 10 + (s[i] - '0');
    }
  }
  // Digits on one side of the point are enough: "2." and ".5" pass, "." and an empty word do not.
  if (i != s.size() || whole_digits + fraction_digits == 0) return std::nullopt;
  // Fills the fraction up to six digits: in "1.5" the 5 is multiplied by ten five times, giving
  // 1500000 microseconds in all.
  for (int d = std::min(fraction_digits, 6); d < 6; ++d) fraction *= 10;
  return whole * 1000000 + fraction;
}

// The key text of a `key` argument: one character, or a key name.
std::optional<std::string> KeyText(std::string_view word) {
  std::size_t pos = 0;
  const int code = NextCp437Code(word, pos);
  // A single character is tried before any name and keeps its case, so "f" is the letter and "f1"
  // goes on to the names.
  if (code >= 0 && pos == word.size()) return std::string(1, static_cast<char>(code));
  std::string name(word);
  // Names are matched in lower case, so "F1" and "f1" are the same key.
  for (char& c : name) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  for (const ExtendedKeyName& k : kExtendedKeyNames) {
    if (name == k.script_name) return ExtendedKey(k.scan);
  }
  // ctrl+LETTER gives the letter's control code; f1..f10 the function keys.
  if (name.size() == 6 && name.starts_with("ctrl+") && name[5] >= 'a' && name[5] <= 'z') {
    // Letters count from 1, so ctrl+z gives code 26.
    return std::string(1, static_cast<char>(name[5] - 'a' + 1));
  }
  if (name.size() >= 2 && name.size() <= 3 && name[0] == 'f') {
    int n = 0;
    // The digits must reach the end of the word, which refuses "f1x"; the range check refuses
    // "f0".
    if (std::from_chars(name.data() + 1, name.data() + name.size(), n).ptr == name.data() + name.size() &&
        n >= 1 && n <= kFunctionKeyCount) {
      return ExtendedKey(kScanF1 + n - 1);
    }
  }
  static const std::pair<std::string_view, char> kPlain[] = {
      {"space", ' '}, {"enter", 13}, {"esc", 27}, {"backspace", 8}};
  for (const auto& [key, ch] : kPlain) {
    if (name == key) return std::string(1, ch);
  }
  return std::nullopt;
}

ScriptCommand Command(ScriptCommand::Kind kind) {
  ScriptCommand c;
  c.kind = kind;
  return c;
}
ScriptCommand WaitCommand(std::int64_t micros) {
  ScriptCommand c = Command(ScriptCommand::Kind::kWait);
  c.micros = micros;
  return c;
}
ScriptCommand MouseCommand(int x, int y, int buttons) {
  ScriptCommand c = Command(ScriptCommand::Kind::kMouse);
  c.x = x;
  c.y = y;
  c.buttons = buttons;
  return c;
}
ScriptCommand TextCommand(ScriptCommand::Kind kind, std::string text) {
  ScriptCommand c = Command(kind);
  c.text = std::move(text);
  return c;
}

std::string Quoted(std::string_view s) { return "'" + std::string(s) + "'"; }

// Reads one command line into `out`; returns the error message, empty when fine.
std::string ParseLine(std::string_view line, int number, std::vector<ScriptCommand>& out) {
  // The line must hold at least one word, since front() is taken unchecked; ParseScript passes
  // over blank lines before calling.
  const std::vector<std::string_view> words = Words(line);
  const std::string_view command = words.front();
  // The text after the command word and the one blank that ends it.
  std::string_view rest = TrimLeft(line).substr(command.size());
  // Only one blank is dropped, as further ones belong to the text: `type` followed by two blanks
  // and "a" types a blank and then "a".
  if (!rest.empty()) rest.remove_prefix(1);

  // Every command carries its script line for later messages; the three made from one click share
  // theirs.
  auto add = [&](ScriptCommand c) {
    c.line = number;
    out.push_back(std::move(c));
  };

  if (command == "wait") {
    if (words.size() != 2) return "wait needs one number of seconds";
    const auto micros = ParseSeconds(words[1]);
    if (!micros) return "bad number of seconds " + Quoted(words[1]);
    add(WaitCommand(*micros));
    return {};
  }
  if (command == "mouse" || command == "click") {
    if (words.size() != 3 && words.size() != 4) return std::string(command) + " needs X Y [B]";
    const auto x = ParseInt(words[1]);
    const auto y = ParseInt(words[2]);
    if (!x) return "bad number " + Quoted(words[1]);
    if (!y) return "bad number " + Quoted(words[2]);
    int buttons = command == "click" ? 1 : 0;
    if (words.size() == 4) {
      const auto b = ParseInt(words[3]);
      if (!b || *b < 0 || *b > 7) return "button bits must be 0..7, not " + Quoted(words[3]);
      buttons = *b;
    }
    add(MouseCommand(*x, *y, buttons));
    if (command == "click") {
      // The wait of a tenth of a second hands control back to the program between press and
      // release. Without it both would happen within one poll, and the program would see only the
      // release.
      add(WaitCommand(100000));
      add(MouseCommand(*x, *y, 0));
    }
    return {};
  }
  if (command == "key") {
    if (words.size() != 2) return "key needs one character or key name";
    auto key = KeyText(words[1]);
    if (!key) return "unknown key " + Quoted(words[1]);
    add(TextCommand(ScriptCommand::Kind::kKey, std::move(*key)));
    return {};
  }
  if (command == "type") {
    if (rest.empty()) return "type needs text";
    for (std::size_t pos = 0; pos < rest.size();) {
      const int code = NextCp437Code(rest, pos);
      // Characters already added stay in `out` on this error; ParseScript clears the whole list.
      if (code < 0) return "type: a character that code page 437 does not hold";
      add(TextCommand(ScriptCommand::Kind::kKey, std::string(1, static_cast<char>(code))));
    }
    return {};
  }
  if (command == "screenshot" || command == "textscreen") {
    // Trimmed only at its ends, so a file name may contain blanks.
    const std::string_view file = Trim(rest);
    if (file.empty()) return std::string(command) + " needs a file name";
    add(TextCommand(command == "screenshot" ? ScriptCommand::Kind::kScreenshot
                                            : ScriptCommand::Kind::kTextScreen,
                    std::string(file)));
    return {};
  }
  return "unknown command " + Quoted(command);
}

}  // namespace

ParsedScript ParseScript(std::string_view text) {
  ParsedScript script;
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // byte order mark
  int number = 0;
  while (!text.empty()) {
    // Blank lines and comments are counted too, so the number is the line's place in the file,
    // starting from 1.
    ++number;
    const auto end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    // Steps over the newline as well; the minimum covers a last line that has none.
    text.remove_prefix(std::min(end + 1, text.size()));
    if (line.ends_with('\r')) line.remove_suffix(1);
    const std::string_view content = TrimLeft(line);
    if (content.empty() || content.front() == '#') continue;
    std::string error = ParseLine(content, number, script.commands);
    if (!error.empty()) {
      // A script is taken whole or not at all: one bad line leaves no commands to run.
      script.commands.clear();
      script.error_line = number;
      script.error = std::move(error);
      return script;
    }
  }
  return script;
}

// Writes two blocks of rows: first the characters as UTF-8, then the colours, two hex digits a
// cell with the background first. A cell with background 1 and foreground 14 reads "1E".
std::string TextScreenDump(const TextScreen& screen) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (int row = 0; row < kTextScreenRows; ++row) {
    for (int col = 0; col < kTextColumns; ++col) {
      AppendCp437AsUtf8(screen[row * kTextColumns + col].ch, out);
    }
    out += '\n';
  }
  for (int row = 0; row < kTextScreenRows; ++row) {
    for (int col = 0; col < kTextColumns; ++col) {
      const TextCell& cell = screen[row * kTextColumns + col];
      out += kHex[cell.bg & 15];
      out += kHex[cell.fg & 15];
    }
    out += '\n';
  }
  return out;
}

ScriptRunner::ScriptRunner(HeadlessPlatform& platform, std::vector<ScriptCommand> commands,
                           std::string name, std::ostream& errors)
    : platform_(platform), commands_(std::move(commands)), name_(std::move(name)),
      errors_(errors) {
  // The hooks hold `this`, so the destructor takes them off again. The platform must therefore
  // outlive the runner.
  platform_.SetPollHook([this] { OnPoll(); });
  platform_.SetFinishHook([this] { ProgramEnded(); });
}

ScriptRunner::~ScriptRunner() {
  platform_.SetPollHook(nullptr);
  platform_.SetFinishHook(nullptr);
}

// Runs commands at one instant of virtual time until it meets a wait or the list ends. Nothing
// runs between polls, so a wait ends at the first poll at or after its time.
void ScriptRunner::OnPoll() {
  if (ended_) return;
  if (waiting_ && platform_.elapsed_micros() < wait_until_micros_) return;
  waiting_ = false;
  while (next_ < commands_.size()) {
    // `next_` moves on before the command runs, so no command is played twice.
    const ScriptCommand& command = commands_[next_++];
    if (command.kind == ScriptCommand::Kind::kWait) {
      waiting_ = true;
      // Counted from the instant the wait is reached, not from when the last one was due. If a
      // long tone carries the clock past a due time, everything after it shifts by the same
      // amount.
      wait_until_micros_ = platform_.elapsed_micros() + command.micros;
      return;
    }
    Execute(command);
  }
  // Set before the throw so that a poll made while the program unwinds returns quietly instead of
  // throwing again. A wait at the end of a script keeps the program running until it has passed.
  ended_ = true;
  throw ProgramExit{0};
}

// The program has finished and reads no more input, so waits, pointer moves and keys still in the
// list are passed over and only the pictures and text dumps are made. Setting `ended_` first makes
// any later poll do nothing.
void ScriptRunner::ProgramEnded() {
  ended_ = true;
  while (next_ < commands_.size()) {
    const ScriptCommand& command = commands_[next_++];
    if (command.kind == ScriptCommand::Kind::kScreenshot ||
        command.kind == ScriptCommand::Kind::kTextScreen) {
      Execute(command);
    }
  }
}

void ScriptRunner::Execute(const ScriptCommand& command) {
  switch (command.kind) {
    // OnPoll deals with waits itself and ProgramEnded skips them, so none arrives here.
    case ScriptCommand::Kind::kWait:
      break;
    case ScriptCommand::Kind::kMouse:
      platform_.SetMouse(command.x, command.y, command.buttons);
      break;
    case ScriptCommand::Kind::kKey:
      platform_.PushKey(command.text);  // a full buffer drops the key, as a keyboard does
      break;
    case ScriptCommand::Kind::kScreenshot:
      WriteScreenshot(command);
      break;
    case ScriptCommand::Kind::kTextScreen:
      WriteTextScreen(command);
      break;
  }
}

void ScriptRunner::WriteScreenshot(const ScriptCommand& command) {
  const DrawSurface* surface = platform_.surface();
  // The surface is null until the program has attached one, which a script's first commands may
  // come before.
  if (!surface) return ReportWriteFailure(command, "no screen is shown yet");
  std::string error;
  if (surface->text_mode()) {
    std::vector<Rgb> image;
    RenderScreen(*surface, image);
    error = WriteRgbPng(command.text, kScreenWidth, kScreenHeight, image);
  } else {
    error = WriteSurfacePng(command.text, *surface);
  }
  if (!error.empty()) ReportWriteFailure(command, error);
}

void ScriptRunner::WriteTextScreen(const ScriptCommand& command) {
  const DrawSurface* surface = platform_.surface();
  // Only text mode has cells to dump; in any other mode the command counts as a failed write.
  if (!surface || !surface->text_mode()) {
    return ReportWriteFailure(command, "the text screen is not shown");
  }
  const std::string error = WriteFileReplacing(command.text, TextScreenDump(surface->text_screen()));
  if (!error.empty()) ReportWriteFailure(command, error);
}

// A failed write does not stop the script: it is counted, and the message begins with the script's
// name and line, as in "demo:12: cannot write 'a.png': ...".
void ScriptRunner::ReportWriteFailure(const ScriptCommand& command, const std::string& why) {
  ++write_failures_;
  errors_ << name_ << ":" << command.line << ": cannot write " << Quoted(command.text) << ": "
          << why << "\n";
}

}  // namespace chromalo
