// Reading and playing the headless script.
#include "backends/headless/script.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <optional>
#include <ostream>
#include <utility>

#include "surface/cp437.h"
#include "surface/file_writer.h"
#include "surface/short_text.h"
#include "backends/image_decoder.h"
#include "backends/key_buffer.h"
#include "surface/png_writer.h"
#include "surface/screen_image.h"

namespace chromalo {

namespace {

// Turns script text into commands and plays them on the virtual clock. Bytes pass through
// LineReader as lines, ParseLine makes one or more commands of each, and LineSource hands them out
// singly. OpenScript runs this path twice for a file: once to refuse a malformed script before
// anything happens, then again, through ScriptFile, during the run. ScriptRunner pulls commands
// from inside the platform's poll hook, so the program's own polling drives the script. A wait
// stores a wake-up time, and an exhausted script ends the program by an exception thrown out of
// that hook.
constexpr std::string_view kBlanks = " \t";

std::string_view TrimLeft(std::string_view s) {
  const auto start = s.find_first_not_of(kBlanks);
  return start == std::string_view::npos ? std::string_view{} : s.substr(start);
}

// Returns a view into the caller's text, so the result lives no longer than that text. Only blanks
// and tabs are cut; text of nothing else gives an empty view.
std::string_view Trim(std::string_view s) {
  s = TrimLeft(s);
  const auto end = s.find_last_not_of(kBlanks);
  return end == std::string_view::npos ? std::string_view{} : s.substr(0, end + 1);
}

// The words are views into `s`, not copies. Runs of blanks count as one separator, so no word is
// ever empty, and blank text gives an empty list.
std::vector<std::string_view> Words(std::string_view s) {
  std::vector<std::string_view> words;
  for (;;) {
    s = TrimLeft(s);
    if (s.empty()) return words;
    // With no further blank, find_first_of gives npos, the largest size there is, so the minimum
    // falls back to the end of the text.
    const auto end = std::min(s.find_first_of(kBlanks), s.size());
    words.push_back(s.substr(0, end));
    s.remove_prefix(end);
  }
}

// from_chars takes no leading plus, so one is stepped over first. It reports overflow through
// `ec`, so a number beyond the range of int is refused and not wrapped.
std::optional<int> ParseInt(std::string_view s) {
  int value = 0;
  const char* first = s.data();
  if (!s.empty() && s.front() == '+') ++first;
  const auto [ptr, ec] = std::from_chars(first, s.data() + s.size(), value);
  // The whole text must be used up: "12x" stops at the x and is refused, and so are "" and a lone
  // "+".
  if (ec != std::errc{} || ptr != s.data() + s.size() || first == s.data() + s.size()) {
    return std::nullopt;
  }
  return value;
}

// A non-negative decimal number of seconds, to whole microseconds (further
// decimals are dropped).
std::optional<std::int64_t> ParseSeconds(std::string_view s) {
  // Nine digits keep the result far inside 64 bits: 999999999 seconds is just under 10^15
  // microseconds.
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
      // Digits after the sixth are still counted and checked but add nothing, so "0.0000019" gives
      // 1 microsecond.
      if (fraction_digits < 6) fraction = fraction * 10 + (s[i] - '0');
    }
  }
  // At least one digit is needed on either side of the point: "5." and ".5" pass, "." does not.
  // Anything left over, such as a sign or a unit, is refused.
  if (i != s.size() || whole_digits + fraction_digits == 0) return std::nullopt;
  // Scales a short fraction up to six digits: for "1.25" the fraction is 25 with two digits, four
  // rounds make it 250000, and the result is 1250000.
  for (int d = std::min(fraction_digits, 6); d < 6; ++d) fraction *= 10;
  return whole * 1000000 + fraction;
}

// The key text of a `key` argument: one character, or a key name.
std::optional<std::string> KeyText(std::string_view word) {
  std::size_t pos = 0;
  const int code = NextCp437Code(word, pos);
  // A single character wins over the names, so "f" is the letter and "f1" the function key. The
  // position test makes sure that the character is the whole word. The case of a single character
  // is kept; only names are compared in lower case.
  if (code >= 0 && pos == word.size()) return std::string(1, static_cast<char>(code));
  std::string name(word);
  for (char& c : name) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  for (const ExtendedKeyName& k : kExtendedKeyNames) {
    if (name == k.script_name) return ExtendedKey(k.scan);
  }
  // ctrl+LETTER gives the letter's control code; f1..f10 the function keys.
  if (name.size() == 6 && name.starts_with("ctrl+") && name[5] >= 'a' && name[5] <= 'z') {
    // The letter's place in the alphabet is its code: ctrl+a gives 1 and ctrl+z gives 26. So
    // ctrl+m gives 13, the same key text as enter.
    return std::string(1, static_cast<char>(name[5] - 'a' + 1));
  }
  if (name.size() >= 2 && name.size() <= 3 && name[0] == 'f') {
    int n = 0;
    // The end pointer must reach the end of the name, which refuses "f1x". "f0" parses as a number
    // but fails the range test.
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

// These helpers leave `line` at 0; the `add` step in ParseLine fills it in, so commands for the
// script should go through that.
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

// Reads one command line into `out`; returns the error message, empty when fine.
std::string ParseLine(std::string_view line, int number, std::vector<ScriptCommand>& out) {
  // The line must hold at least one word, since front() of an empty list is undefined. LineSource
  // skips blank lines and # lines before it calls this. On an error `out` may already hold
  // commands from the start of the line, which the caller must throw away.
  const std::vector<std::string_view> words = Words(line);
  const std::string_view command = words.front();
  // The text after the command word and the one blank that ends it.
  std::string_view rest = TrimLeft(line).substr(command.size());
  // Only one blank is dropped, so that `type` can send leading blanks: "type  hi" with two blanks
  // queues a blank, then h, then i.
  if (!rest.empty()) rest.remove_prefix(1);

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
  if (command == "mouse" || command == "click" || command == "tap") {
    if (words.size() != 3 && words.size() != 4) return std::string(command) + " needs X Y [B]";
    const auto x = ParseInt(words[1]);
    const auto y = ParseInt(words[2]);
    if (!x) return "bad number " + Quoted(words[1]);
    if (!y) return "bad number " + Quoted(words[2]);
    // Without a third number, `mouse` moves with all buttons up, while `click` and `tap` use
    // button bits 1.
    int buttons = command == "mouse" ? 0 : 1;
    if (words.size() == 4) {
      const auto b = ParseInt(words[3]);
      if (!b || *b < 0 || *b > 7) return "button bits must be 0..7, not " + Quoted(words[3]);
      buttons = *b;
    }
    if (command == "tap") {
      ScriptCommand tap = MouseCommand(*x, *y, buttons);
      tap.kind = ScriptCommand::Kind::kTap;
      add(std::move(tap));
      return {};
    }
    add(MouseCommand(*x, *y, buttons));
    if (command == "click") {
      // A click is press, 0.1 seconds of virtual time, release. The wait gives the program polls
      // in which to see the button held: 400 of them at 250 microseconds each, if no tones play. A
      // tap has no such gap.
      add(WaitCommand(100000));
      add(MouseCommand(*x, *y, 0));
    }
    return {};
  }
  if (command == "key") {
    if (words.size() != 2) return "key needs one character or key name";
    // ctrl+shift+LETTER: the letter's control code typed with Shift held.
    std::string_view name = words[1];
    // The prefix is 11 characters, so a 12-character word leaves exactly one for the letter.
    // substr cuts short words without an error, and the size test below then rules them out.
    std::string prefix(name.substr(0, 11));
    for (char& c : prefix) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    const bool shift = name.size() == 12 && prefix == "ctrl+shift+";
    // Rewrites the name so that KeyText needs to know nothing of Shift: "ctrl+shift+a" is looked
    // up as "ctrl+a", giving code 1, and Shift travels in `buttons`.
    const std::string plain = shift ? "ctrl+" + std::string(name.substr(11)) : std::string(name);
    auto key = KeyText(plain);
    // With Shift the key text must be a single byte, a control code, so a name that leads to a
    // longer key text is refused.
    if (!key || (shift && key->size() != 1)) return "unknown key " + Quoted(words[1]);
    ScriptCommand typed = TextCommand(ScriptCommand::Kind::kKey, std::move(*key));
    typed.buttons = shift ? 1 : 0;
    add(std::move(typed));
    return {};
  }
  if (command == "shift") {
    if (words.size() != 2 || (words[1] != "down" && words[1] != "up")) return "shift needs down or up";
    ScriptCommand shift = Command(ScriptCommand::Kind::kShift);
    shift.buttons = words[1] == "down" ? 1 : 0;
    add(std::move(shift));
    return {};
  }
  if (command == "type") {
    if (rest.empty()) return "type needs text";
    // NextCp437Code moves `pos` past the character it read, which may be several UTF-8 bytes. Each
    // character becomes its own key command, and all of them carry the same line number.
    for (std::size_t pos = 0; pos < rest.size();) {
      const int code = NextCp437Code(rest, pos);
      if (code < 0) return "type: a character that code page 437 does not hold";
      add(TextCommand(ScriptCommand::Kind::kKey, std::string(1, static_cast<char>(code))));
    }
    return {};
  }
  if (command == "screenshot" || command == "textscreen" || command == "give") {
    // The name is the rest of the line and not the second word, so it may hold blanks inside;
    // those around it are dropped.
    const std::string_view file = Trim(rest);
    if (file.empty()) return std::string(command) + " needs a file name";
    for (const char c : file) {
      // The cast matters where char is signed: the bytes of UTF-8 characters beyond ASCII would be
      // negative there and count as control characters.
      if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
        return "a control character in the file name " + QuotedPath(file);
      }
    }
    add(TextCommand(command == "screenshot"   ? ScriptCommand::Kind::kScreenshot
                    : command == "textscreen" ? ScriptCommand::Kind::kTextScreen
                                              : ScriptCommand::Kind::kGive,
                    std::string(file)));
    return {};
  }
  return "unknown command " + Quoted(command);
}

// Splits bytes from a file descriptor or from memory into lines of at most
// kLongestScriptLine bytes, holding no more than one line and one block at a time.
class LineReader {
 public:
  // kTooLong: a line is longer than kLongestScriptLine; kError: the bytes cannot
  // be read.
  enum class Result { kLine, kEnd, kTooLong, kError };

  // The descriptor is only borrowed: whoever opened it must keep it open while this reads, and
  // close it afterwards. The memory form likewise keeps just a view of the caller's bytes.
  explicit LineReader(int fd) : fd_(fd) {}
  explicit LineReader(std::string_view memory) : memory_(memory) {}

  // Keeps a copy of every byte read in `held`, up to kLongestHeldScript.
  void HoldInto(std::string* held) { held_ = held; }

  // The next line, without its newline; valid until the next call. On kError,
  // `error` says why.
  Result Next(std::string_view& line, std::string& error) {
    for (;;) {
      const char* data = buffer_.data() + begin_;
      const std::size_t available = end_ - begin_;
      // The search resumes after the bytes already known to hold no newline, so a line that
      // arrives in many small reads is not scanned from its start each time.
      const void* newline = std::memchr(data + scanned_, '\n', available - scanned_);
      // At the end of the input a last line without a newline still counts. A script that ends in
      // a newline gives no extra empty line.
      if (newline || (eof_ && available > 0)) {
        const std::size_t length = newline ? static_cast<const char*>(newline) - data : available;
        if (length > kLongestScriptLine) return TooLong(error);
        line = std::string_view(data, length);
        begin_ += newline ? length + 1 : length;
        scanned_ = 0;
        return Result::kLine;
      }
      if (eof_) return Result::kEnd;
      // Exactly kLongestScriptLine bytes without a newline may still be a valid line whose newline
      // has not been read, so only one byte more is too long.
      if (available > kLongestScriptLine) return TooLong(error);
      scanned_ = available;
      // Moves the unfinished line to the front to make room for a whole block. This overwrites the
      // bytes of the line returned before, which is why that view ends with the next call.
      std::memmove(buffer_.data(), data, available);
      begin_ = 0;
      end_ = available;
      // At most kLongestScriptLine bytes are pending here, so there is room for kBlock + 1 more.
      // The size asked for is never zero, so a result of 0 can only mean the end of the input.
      const ssize_t n = Read(buffer_.data() + end_, buffer_.size() - end_);
      if (n < 0) {
        error = std::strerror(errno);
        return Result::kError;
      }
      if (n == 0) eof_ = true;
      if (held_) {
        // Checked before the append, so the held copy never grows past its limit.
        if (held_->size() + static_cast<std::size_t>(n) > kLongestHeldScript) {
          error = "longer than " + std::to_string(kLongestHeldScript >> 20) +
                  " MiB, which is all that is kept of a script that is not a regular file";
          return Result::kError;
        }
        held_->append(buffer_.data() + end_, static_cast<std::size_t>(n));
      }
      end_ += static_cast<std::size_t>(n);
    }
  }

 private:
  static constexpr std::size_t kBlock = 64 * 1024;

  Result TooLong(std::string& error) const {
    error = "a line longer than " + std::to_string(kLongestScriptLine) + " bytes";
    return Result::kTooLong;
  }
  ssize_t Read(char* to, std::size_t size) {
    if (fd_ < 0) {
      const std::size_t n = std::min(size, memory_.size());
      std::memcpy(to, memory_.data(), n);
      memory_.remove_prefix(n);
      return static_cast<ssize_t>(n);
    }
    for (;;) {
      const ssize_t n = ::read(fd_, to, size);
      // A read broken off by a signal is tried again; any other failure returns at once, with
      // errno still set for the caller's message.
      if (n >= 0 || errno != EINTR) return n;
    }
  }

  int fd_ = -1;
  std::string_view memory_;
  std::string* held_ = nullptr;
  // Room for the longest line, its newline and one block: 65536 + 1 + 65536 = 131073 bytes.
  std::vector<char> buffer_ = std::vector<char>(kLongestScriptLine + 1 + kBlock);
  std::size_t begin_ = 0, end_ = 0;
  std::size_t scanned_ = 0;  // bytes after begin_ known to hold no newline
  bool eof_ = false;
};

// The commands of a script, read from its lines one line at a time.
class LineSource : public ScriptSource {
 public:
  explicit LineSource(std::unique_ptr<LineReader> reader) : reader_(std::move(reader)) {}

  bool Next(ScriptCommand& command) override {
    // Runs only when the commands of the last line are used up. One line may give several, as
    // `click` gives three; blank lines and # lines give none, so the loop goes on to the next.
    while (next_ == line_commands_.size()) {
      // An error is final: later calls return false again and read no further.
      if (!error_.empty()) return false;
      line_commands_.clear();
      next_ = 0;
      std::string_view line;
      std::string why;
      const LineReader::Result result = reader_->Next(line, why);
      if (result == LineReader::Result::kEnd) return false;
      if (result == LineReader::Result::kError) {
        // A read failure belongs to no line, so error_line_ stays 0 and message_ stays empty,
        // unlike in Fail.
        error_ = "chromalo: cannot read script " + QuotedPath(path_) + ": " + why;
        return false;
      }
      // Counted before the line is looked at, so a line that is too long is reported under its own
      // number, and skipped lines count too.
      ++number_;
      if (result == LineReader::Result::kTooLong) return Fail(why);
      if (number_ == 1 && line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);  // byte order mark
      // Drops the carriage return of a CR LF line ending, which would otherwise become part of the
      // last word, the typed text or the file name.
      if (line.ends_with('\r')) line.remove_suffix(1);
      const std::string_view content = TrimLeft(line);
      if (content.empty() || content.front() == '#') continue;
      if (std::string error = ParseLine(content, number_, line_commands_); !error.empty()) {
        return Fail(error);
      }
    }
    command = std::move(line_commands_[next_++]);
    return true;
  }
  const std::string& error() const override { return error_; }
  int error_line() const { return error_line_; }
  const std::string& message() const { return message_; }
  // The script's file, for the messages ("FILE:LINE: ...").
  void SetPath(const std::string& path) {
    path_ = path;
    name_ = Printable(path, kShownPathCharacters);
  }

 private:
  bool Fail(std::string message) {
    // Drops what the bad line gave before its error, so that no part of a malformed line is handed
    // out.
    line_commands_.clear();
    next_ = 0;
    error_line_ = number_;
    message_ = std::move(message);
    error_ = name_ + ":" + std::to_string(number_) + ": " + message_;
    return false;
  }

  std::unique_ptr<LineReader> reader_;
  std::vector<ScriptCommand> line_commands_;
  std::size_t next_ = 0;
  int number_ = 0;
  int error_line_ = 0;
  std::string path_;
  std::string name_;
  std::string message_;
  std::string error_;
};

// A script file: a regular file is read again from its start for the run; anything
// else is run from the copy held while it was checked.
class ScriptFile : public ScriptSource {
 public:
  // Takes over `fd` and closes it in the destructor; -1 means that the script runs from `held`.
  ScriptFile(int fd, std::string held, const std::string& path)
      : fd_(fd), held_(std::move(held)),
        lines_(fd >= 0 ? std::make_unique<LineReader>(fd) : std::make_unique<LineReader>(held_)) {
    lines_.SetPath(path);
  }
  ~ScriptFile() override {
    if (fd_ >= 0) ::close(fd_);
  }
  bool Next(ScriptCommand& command) override { return lines_.Next(command); }
  const std::string& error() const override { return lines_.error(); }

 private:
  int fd_;
  // Must be declared before lines_: members are built in this order, and the reader in lines_
  // keeps a view of this string.
  std::string held_;
  LineSource lines_;
};

// Serves commands that are already parsed. Its error stays empty, so the runner takes the end of
// the list for a normal end of the script.
class VectorSource : public ScriptSource {
 public:
  explicit VectorSource(std::vector<ScriptCommand> commands) : commands_(std::move(commands)) {}
  bool Next(ScriptCommand& command) override {
    if (next_ == commands_.size()) return false;
    command = commands_[next_++];
    return true;
  }
  const std::string& error() const override { return error_; }

 private:
  std::vector<ScriptCommand> commands_;
  std::size_t next_ = 0;
  std::string error_;
};

}  // namespace

// Reading from memory cannot fail, so an error here comes from a malformed or overlong line and
// error_line is then above 0, which ok() relies on. The commands before the bad line are dropped
// as well.
ParsedScript ParseScript(std::string_view text) {
  ParsedScript script;
  LineSource source(std::make_unique<LineReader>(text));
  ScriptCommand command;
  while (source.Next(command)) script.commands.push_back(std::move(command));
  if (!source.error().empty()) {
    script.commands.clear();
    script.error_line = source.error_line();
    script.error = source.message();
  }
  return script;
}

std::unique_ptr<ScriptSource> OpenScript(const std::string& path, std::string& error) {
  const auto cannot_read = [&](const std::string& why) -> std::unique_ptr<ScriptSource> {
    error = "chromalo: cannot read script " + QuotedPath(path) + ": " + why;
    return nullptr;
  };
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return cannot_read(std::strerror(errno));
  struct stat info {};
  // A directory can be opened for reading, so it is turned away here with its own reason before
  // any read is tried.
  if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
    // Saved before close(), which may change errno.
    const int why = S_ISDIR(info.st_mode) ? EISDIR : errno;
    ::close(fd);
    return cannot_read(std::strerror(why));
  }
  const bool rereadable = S_ISREG(info.st_mode);

  // First pass: every line must be well formed before anything runs.
  std::string held;
  {
    auto reader = std::make_unique<LineReader>(fd);
    // A pipe or device gives its bytes only once, so the check has to keep them for the run.
    if (!rereadable) reader->HoldInto(&held);
    LineSource check(std::move(reader));
    check.SetPath(path);
    ScriptCommand command;
    // The commands are thrown away; this pass only looks for an error. Files named in `give` are
    // not opened here, so a missing one does not show until the command runs.
    while (check.Next(command)) {
    }
    if (!check.error().empty()) {
      ::close(fd);
      error = check.error();
      return nullptr;
    }
  }
  if (!rereadable) {
    ::close(fd);
    return std::make_unique<ScriptFile>(-1, std::move(held), path);
  }
  // The check left the file offset at the end. Without going back, the run would find no commands
  // and end at its first poll.
  if (::lseek(fd, 0, SEEK_SET) != 0) {
    const int why = errno;
    ::close(fd);
    return cannot_read(std::strerror(why));
  }
  return std::make_unique<ScriptFile>(fd, std::string(), path);
}

std::string TextScreenDump(const TextScreen& screen) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (int row = 0; row < kTextScreenRows; ++row) {
    for (int col = 0; col < kTextColumns; ++col) {
      // Cells are stored row by row, so row 2, column 5 is at 2 * kTextColumns + 5.
      AppendCp437AsUtf8(screen[row * kTextColumns + col].ch, out);
    }
    out += '\n';
  }
  for (int row = 0; row < kTextScreenRows; ++row) {
    for (int col = 0; col < kTextColumns; ++col) {
      const TextCell& cell = screen[row * kTextColumns + col];
      // The mask keeps the index inside the 16 digits. A cell with background 1 and foreground 15
      // is written as 1F.
      out += kHex[cell.bg & 15];
      out += kHex[cell.fg & 15];
    }
    out += '\n';
  }
  return out;
}

ScriptRunner::ScriptRunner(HeadlessPlatform& platform, std::unique_ptr<ScriptSource> source,
                           std::string name, std::ostream& errors)
    : platform_(platform), source_(std::move(source)), name_(Printable(name, kShownPathCharacters)), errors_(errors) {
  // The hooks hold `this`, so the runner must stay where it is while they are set, and the
  // platform must outlive it because the destructor clears them there. `errors` is kept by
  // reference and must also outlive the runner.
  platform_.SetPollHook([this] { OnPoll(); });
  platform_.SetFinishHook([this] { ProgramEnded(); });
}

ScriptRunner::ScriptRunner(HeadlessPlatform& platform, std::vector<ScriptCommand> commands,
                           std::string name, std::ostream& errors)
    : ScriptRunner(platform, std::make_unique<VectorSource>(std::move(commands)),
                   std::move(name), errors) {}

ScriptRunner::~ScriptRunner() {
  platform_.SetPollHook(nullptr);
  platform_.SetFinishHook(nullptr);
}

// A false result covers both the normal end and a failed read; read_failed_ tells them apart. The
// reason is written once, since later calls stop at the first test.
bool ScriptRunner::NextCommand(ScriptCommand& command) {
  if (read_failed_) return false;
  if (source_->Next(command)) return true;
  if (!source_->error().empty()) {
    // The script changed or could not be read after it was checked.
    read_failed_ = true;
    errors_ << source_->error() << "\n";
  }
  return false;
}

// Runs commands in a row, all at the same virtual instant, until a wait or the end of the script.
// The program gets no turn between two commands unless a wait stands between them.
void ScriptRunner::OnPoll() {
  if (ended_) return;
  if (waiting_ && platform_.elapsed_micros() < wait_until_micros_) return;
  waiting_ = false;
  ScriptCommand command;
  while (NextCommand(command)) {
    if (command.kind == ScriptCommand::Kind::kWait) {
      waiting_ = true;
      // Counted from the current poll, not from the end of the previous wait. At 1000
      // microseconds, "wait 0.001" aims at 2000 and goes on at the fourth poll of 250. "wait 0"
      // still returns, so the script goes on at the next poll.
      wait_until_micros_ = platform_.elapsed_micros() + command.micros;
      return;
    }
    Execute(command);
  }
  // Set before the throw, so that polls made while the program winds up do nothing. A read failure
  // also comes this way and exits with status 0; callers must ask read_failed().
  ended_ = true;
  throw ProgramExit{0};
}

void ScriptRunner::ProgramEnded() {
  ended_ = true;
  ScriptCommand command;
  // Waits are skipped here along with the input commands, since the program no longer moves the
  // clock. The files therefore show the screen as the program left it.
  while (NextCommand(command)) {
    if (command.kind == ScriptCommand::Kind::kScreenshot ||
        command.kind == ScriptCommand::Kind::kTextScreen) {
      Execute(command);
    }
  }
}

void ScriptRunner::Execute(const ScriptCommand& command) {
  switch (command.kind) {
    case ScriptCommand::Kind::kWait:
      // OnPoll handles waits itself and ProgramEnded passes over them, so none arrives here.
      break;
    case ScriptCommand::Kind::kMouse:
      platform_.SetMouse(command.x, command.y, command.buttons);
      break;
    case ScriptCommand::Kind::kTap:
      platform_.Tap(command.x, command.y, command.buttons);
      break;
    case ScriptCommand::Kind::kKey:
      platform_.PushKey(command.text, command.buttons != 0);  // a full buffer drops the key, as a keyboard does
      break;
    case ScriptCommand::Kind::kShift:
      platform_.SetShift(command.buttons != 0);
      break;
    case ScriptCommand::Kind::kScreenshot:
      WriteScreenshot(command);
      break;
    case ScriptCommand::Kind::kTextScreen:
      WriteTextScreen(command);
      break;
    case ScriptCommand::Kind::kGive:
      // The image file is read at this moment of the run, so the script sees what the file holds
      // now and not at the check.
      platform_.GiveImage(ReadImageFile(command.text));
      break;
  }
}

void ScriptRunner::WriteScreenshot(const ScriptCommand& command) {
  const DrawSurface* surface = platform_.surface();
  if (!surface) return ReportWriteFailure(command, "no screen is shown yet");
  std::string error;
  // A text screen holds character cells, so it is first drawn into RGB pixels; a graphics surface
  // goes to the PNG writer directly.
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
  // Graphics mode has no cells to dump, so the command counts as a write failure and no file is
  // written.
  if (!surface || !surface->text_mode()) {
    return ReportWriteFailure(command, "the text screen is not shown");
  }
  const std::string error = WriteFileReplacing(command.text, TextScreenDump(surface->text_screen()));
  if (!error.empty()) ReportWriteFailure(command, error);
}

// Counts and reports the failure but does not stop the script: the commands after it still run,
// and the total is left to write_failures().
void ScriptRunner::ReportWriteFailure(const ScriptCommand& command, const std::string& why) {
  ++write_failures_;
  errors_ << name_ << ":" << command.line << ": cannot write " << QuotedPath(command.text) << ": "
          << why << "\n";
}

}  // namespace chromalo
