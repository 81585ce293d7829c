// The real chromalo binary against scripts and output files that cannot be read or
// written: it refuses with a reason and status 2 before anything runs, keeps its
// memory bounded, keeps its messages short, never leaves a partial file and ends
// with a non-zero status when an output was lost.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace chromalo {
namespace {

namespace fs = std::filesystem;

struct Outcome {
  int status = -1;          // exit status; -1 when killed by a signal
  std::string err;          // standard error
  long peak_kilobytes = 0;  // largest resident size
};

class IoFailures : public testing::TempFolderTest {
 protected:
  void WriteScript(const std::string& name, const std::string& text) const {
    std::ofstream(Path(name), std::ios::binary) << text;
  }
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  // Runs the binary in the test's folder with `args`. `file_size_limit` > 0 makes
  // every write past that many bytes fail as on a full disk.
  Outcome Run(const std::vector<std::string>& args, long file_size_limit = 0) const {
    const std::string err_path = Path("stderr.txt");
    const pid_t pid = ::fork();
    if (pid == 0) {
      if (::chdir(dir_.c_str()) != 0) ::_exit(127);
      const int err = ::open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      ::dup2(err, STDERR_FILENO);
      const int null = ::open("/dev/null", O_RDWR);
      ::dup2(null, STDIN_FILENO);
      ::dup2(null, STDOUT_FILENO);
      // A sanitizer build keeps freed memory aside for a while; keep that small so that
      // the peak shows what the program holds.
      std::string asan = std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "";
      ::setenv("ASAN_OPTIONS", (asan + ":quarantine_size_mb=4").c_str(), 1);
      if (file_size_limit > 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{static_cast<rlim_t>(file_size_limit), static_cast<rlim_t>(file_size_limit)};
        ::setrlimit(RLIMIT_FSIZE, &limit);
      }
      std::vector<char*> argv{const_cast<char*>(CHROMALO_BINARY)};
      for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      ::execv(CHROMALO_BINARY, argv.data());
      ::_exit(127);
    }
    Outcome outcome;
    int raw = 0;
    rusage usage{};
    if (::wait4(pid, &raw, 0, &usage) != pid) return outcome;
    outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    outcome.peak_kilobytes = usage.ru_maxrss;
    std::ifstream in(err_path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    outcome.err = text.str();
    fs::remove(err_path);
    return outcome;
  }
};

// A script that cannot be read is refused with the system's reason.
TEST_F(IoFailures, UnreadableScriptsAreRefusedWithTheReason) {
  fs::create_directories(dir_ / "folder");
  struct Case {
    std::string script;
    std::string reason;
  } const cases[] = {
      {Path("folder"), "cannot read script '" + Path("folder") + "': Is a directory"},
      {Path("none.txt"), "cannot read script '" + Path("none.txt") + "': No such file or directory"},
      {Path("folder") + "/", "Is a directory"},
  };
  for (const Case& c : cases) {
    const Outcome run = Run({"--headless", "--script", c.script});
    EXPECT_EQ(run.status, 2) << c.script;
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
  }
}

// Memory stays bounded whatever the script's size; a device that never ends and a
// pipe that goes on too long are refused before anything runs.
TEST_F(IoFailures, ScriptsOfAnySizeAreReadInBoundedMemory) {
  std::string big;
  for (int i = 0; i < 2'000'000; ++i) big += "key a\n";  // 12 MB, 2 million commands
  big += "screenshot end.png\n";
  WriteScript("big.txt", big);
  const Outcome large = Run({"--headless", "--script", Path("big.txt")});
  EXPECT_EQ(large.status, 0) << large.err;
  EXPECT_TRUE(fs::exists(Path("end.png")));
  // Read whole into commands, this script takes hundreds of megabytes.
  EXPECT_LT(large.peak_kilobytes, 120 * 1024);

  const Outcome zero = Run({"--headless", "--script", "/dev/zero"});
  EXPECT_EQ(zero.status, 2);
  EXPECT_NE(zero.err.find("/dev/zero:1: a line longer than 65536 bytes"), std::string::npos)
      << zero.err.substr(0, 200);

  // A pipe: held while it is checked, up to a limit.
  ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0600), 0);
  const pid_t writer = ::fork();
  if (writer == 0) {
    const int fd = ::open(Path("pipe").c_str(), O_WRONLY);
    const std::string lines = "wait 0\nwait 0\nwait 0\nwait 0\n";
    while (::write(fd, lines.data(), lines.size()) > 0) {
    }
    ::_exit(0);
  }
  const Outcome endless = Run({"--headless", "--script", Path("pipe")});
  ::kill(writer, SIGKILL);
  ::waitpid(writer, nullptr, 0);
  EXPECT_EQ(endless.status, 2);
  EXPECT_NE(endless.err.find("longer than 16 MiB"), std::string::npos) << endless.err;
}

// Bad lines and options are echoed cut short, with control bytes escaped.
TEST_F(IoFailures, EchoedLinesAndOptionsAreShortAndPrintable) {
  WriteScript("nul.txt", std::string(60000, '\0') + "\n");
  WriteScript("wait.txt", "wait " + std::string(100000, '9') + "x\n");
  WriteScript("ctl.txt", "key \x1b[2J\n");
  const std::vector<std::string> runs[] = {
      {"--headless", "--script", Path("nul.txt")},
      {"--headless", "--script", Path("wait.txt")},
      {"--headless", "--script", Path("ctl.txt")},
      {"--" + std::string(100000, 'o')},
      {"--headless", "--script", Path("nul.txt"), "--start-time", std::string(5000, '\x01')},
  };
  for (const auto& args : runs) {
    const Outcome run = Run(args);
    EXPECT_EQ(run.status, 2);
    const std::string first_line = run.err.substr(0, run.err.find('\n'));
    EXPECT_LT(first_line.size(), Path("wait.txt").size() + 200) << first_line.substr(0, 300);
    EXPECT_TRUE(std::none_of(first_line.begin(), first_line.end(),
                             [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
        << first_line.substr(0, 300);
  }
  EXPECT_NE(Run(runs[0]).err.find("unknown command '\\x00\\x00\\x00"), std::string::npos);
  EXPECT_NE(Run(runs[2]).err.find("unknown key '\\x1b[2J'"), std::string::npos);
}

// A disk that fills up: no partial file, the reason said once per file, and a
// status that tells the caller that outputs are missing.
TEST_F(IoFailures, AFullDiskLeavesNoPartialFileAndAFailingStatus) {
  WriteScript("s.txt", "wait 8\nscreenshot shot.png\nwait 1\n");  // the title drawn: 2 kB
  const Outcome run = Run({"--headless", "--script", "s.txt", "--wav", "out.wav"}, 1024);
  EXPECT_EQ(run.status, 3) << run.err;
  EXPECT_EQ(Files(), std::vector<std::string>{"s.txt"});
  EXPECT_NE(run.err.find("s.txt:2: cannot write 'shot.png': File too large"), std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find("cannot write 'out.wav': File too large"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("libpng"), std::string::npos) << run.err;
}

// A WAV target that cannot be written stops the run before it starts, with the reason.
TEST_F(IoFailures, AnUnwritableWavIsFoundBeforeTheRun) {
  WriteScript("s.txt", "wait 0.5\nscreenshot shot.png\n");
  fs::create_directories(dir_ / "folder");
  struct Case {
    std::string wav;
    std::string reason;
  } const cases[] = {
      {"folder", "cannot write 'folder': Is a directory"},
      {"/dev/full", "cannot write '/dev/full': not a regular file"},
      {"missing/out.wav", "cannot write 'missing/out.wav': No such file or directory"},
  };
  for (const Case& c : cases) {
    const Outcome run = Run({"--headless", "--script", "s.txt", "--wav", c.wav});
    EXPECT_EQ(run.status, 2) << c.wav;
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(Path("shot.png"))) << c.wav << ": the run went ahead";
  }
}

// A file name with a NUL byte or another control character is a malformed line.
TEST_F(IoFailures, ControlCharactersInFileNamesAreMalformedLines) {
  const std::string names[] = {std::string("a\0b.png", 7), "a\tb.png", "a\x1b" "b.png",
                               "a\x7f" "b.png"};
  for (const std::string& name : names) {
    WriteScript("s.txt", "wait 0.5\nscreenshot " + name + "\ntextscreen " + name + "\n");
    const Outcome run = Run({"--headless", "--script", "s.txt"});
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_NE(run.err.find("s.txt:2: a control character in the file name"), std::string::npos)
        << run.err;
    EXPECT_EQ(Files(), std::vector<std::string>{"s.txt"});
  }
}

}  // namespace
}  // namespace chromalo
