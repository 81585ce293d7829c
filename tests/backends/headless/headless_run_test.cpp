// End to end: the real chromalo binary in headless mode, run from a script, and its
// answers to bad command lines and scripts.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "surface/png_writer.h"
#include "tests/support/temp_folder.h"

namespace chromalo {
namespace {

// Scripts, pictures, sound and captured output all go in the test's temporary folder, reached
// through Path. The binary runs as a separate process, so only its exit status and the files it
// leaves can be checked.
class HeadlessRun : public testing::TempFolderTest {
 protected:
  void WriteScript(const std::string& name, const std::string& text) const {
    std::ofstream(Path(name)) << text;
  }

  // Runs the binary with `args`; returns its exit status, its standard error in `err`.
  int Run(const std::string& args, std::string& err) const {
    // `args` goes to the shell as it stands, so callers quote their own paths and may add
    // redirections. Standard error goes to a file because std::system returns only a status.
    const std::string command =
        std::string("'") + CHROMALO_BINARY + "' " + args + " 2>'" + Path("stderr.txt") + "'";
    const int raw = std::system(command.c_str());
    std::ifstream in(Path("stderr.txt"));
    std::stringstream text;
    text << in.rdbuf();
    err = text.str();
    // std::system returns a wait status that has to be decoded. A run that did not end by exiting
    // gives -1, which is outside the exit statuses 0 to 255.
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }

  std::filesystem::path dir_;
};

TEST_F(HeadlessRun, ScriptTakesAScreenshotAndEndsWithStatusZero) {
  WriteScript("s.txt", "# start up, then look\nwait 1\nclick 320 175\nscreenshot " +
                           Path("shot.png") + "\n");
  std::string err;
  EXPECT_EQ(Run("--headless --script '" + Path("s.txt") + "' --start-time 09:30:00.00 --wav '" +
                    Path("out.wav") + "'",
                err),
            0)
      << err;
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;
  ASSERT_TRUE(ReadIndexedPng(Path("shot.png"), width, height, pixels)) << err;
  EXPECT_EQ(width, 640);
  EXPECT_EQ(height, 350);
  // The WAV covers the whole run of about 1.1 virtual seconds.
  const auto wav_bytes = std::filesystem::file_size(Path("out.wav"));
  // The bound is 88244 bytes: a 44-byte header and one second of two-byte samples at 44100 a
  // second.
  EXPECT_GT(wav_bytes, 44 + 2 * 44100u);
}

TEST_F(HeadlessRun, BadCommandLinesAndScriptsAreRefused) {
  WriteScript("bad.txt", "wait 1\n# fine so far\njump 3 4\n");
  struct Case {
    std::string args;
    std::string message;
  };
  const Case cases[] = {
      {"--headless --script '" + Path("bad.txt") + "'",
       Path("bad.txt") + ":3: unknown command 'jump'"},
      {"--headless --script '" + Path("none.txt") + "'", "cannot read script"},
      {"--headless", "--headless needs --script"},
      {"--frobnicate", "unknown option '--frobnicate'"},
      {"--headless --script '" + Path("bad.txt") + "' --start-time 25:00:00.00", "--start-time"},
  };
  for (const Case& c : cases) {
    std::string err;
    EXPECT_NE(Run(c.args, err), 0) << c.args;
    // A part of the output is enough, so the program may print more around the message.
    EXPECT_NE(err.find(c.message), std::string::npos) << c.args << "\n" << err;
  }
}

TEST_F(HeadlessRun, VersionAndHelp) {
  std::string err;
  const std::string out = Path("stdout.txt");
  // Run captures only standard error, so the redirection of standard output is passed along in the
  // arguments.
  EXPECT_EQ(Run("--version >'" + out + "'", err), 0);
  std::ifstream version(out);
  std::string line;
  std::getline(version, line);
  EXPECT_EQ(line, "chromalo 1.0");
  // The shell empties the file before writing, so the size below counts the help text alone.
  EXPECT_EQ(Run("--help >'" + out + "'", err), 0);
  EXPECT_GT(std::filesystem::file_size(out), 0u);
}

}  // namespace
}  // namespace chromalo
