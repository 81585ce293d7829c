// The file writer: files appear whole or not at all, failures say why, new names
// never replace a file.
#include "surface/file_writer.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace chromalo {
namespace {

namespace fs = std::filesystem;

// Exercises the two ways of publishing a file, replacing the target or taking a free name, in a
// folder made anew for each test. A PendingFile gathers the bytes in a temporary file beside the
// target, and publishing puts them under the final name. The tests therefore compare both the
// contents and the full list of names, so that a leftover temporary file shows up as a failure.
class FileWriter : public testing::TempFolderTest {
 protected:
  // A file that cannot be opened also gives an empty string, so the tests check Names() as well
  // where existence matters.
  static std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename());
    // Directory order is unspecified; sorting makes the lists comparable.
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(FileWriter, ReplacesAFileWholeAndLeavesNothingElse) {
  // The old text is longer than the new, so a write over it in place would leave a tail behind.
  std::ofstream(Path("a.txt")) << "old contents that are longer";
  ASSERT_EQ(WriteFileReplacing(Path("a.txt"), std::string_view("new")), "");
  EXPECT_EQ(Contents(Path("a.txt")), "new");
  EXPECT_EQ(Names(), std::vector<std::string>{"a.txt"});
}

TEST_F(FileWriter, TargetsThatCannotBeWrittenSayWhyAndLeaveNothing) {
  fs::create_directories(dir_ / "sub");
  struct Case {
    std::string path;
    std::string error;
  } const cases[] = {
      {Path("missing/a.txt"), "No such file or directory"},
      {Path("sub"), "Is a directory"},
      {Path("sub/"), "Is a directory"},
      {"/dev/null", "not a regular file"},
  };
  for (const Case& c : cases) {
    // The error is found on construction and stays: later writes are refused and publishing
    // returns the same text.
    PendingFile file(c.path);
    EXPECT_EQ(file.error(), c.error) << c.path;
    EXPECT_FALSE(file.Write(std::string_view("x")));
    EXPECT_EQ(file.PublishReplacing(), c.error) << c.path;
  }
  EXPECT_EQ(Names(), std::vector<std::string>{"sub"});
  EXPECT_TRUE(fs::is_empty(dir_ / "sub"));
}

TEST_F(FileWriter, ADiscardedOrUnpublishedFileLeavesNoTrace) {
  {
    PendingFile file(Path("a.txt"));
    ASSERT_TRUE(file.Write(std::string_view("half")));
    EXPECT_EQ(Names().size(), 1u);  // the temporary file, beside the target
  }
  EXPECT_TRUE(Names().empty());
}

// A disk that fills up part way (a file size limit gives the same write error): the
// old file stays as it was and no partial file is left.
TEST_F(FileWriter, AFullDiskKeepsTheOldFileAndSaysWhy) {
  std::ofstream(Path("a.bin")) << "old";
  // The size limit binds the whole process for good, so a child takes it and the test runner keeps
  // its own.
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    // The data is 100000 bytes, so the first 4096 fit and the failure comes part way through. With
    // SIGXFSZ ignored, the write returns an error instead of killing the child.
    const rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const std::vector<std::uint8_t> big(100000, 7);
    std::string published;
    const bool replaced_refused = WriteFileReplacing(Path("a.bin"), big) == "File too large";
    const bool new_refused = PublishNewFile(Path("b.bin"), big, published) == "File too large";
    ::_exit(replaced_refused && new_refused && published.empty() ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  // The child's exit code carries its result, since a check failing there would not be recorded in
  // the parent.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(Contents(Path("a.bin")), "old");
  EXPECT_EQ(Names(), std::vector<std::string>{"a.bin"});
}

TEST_F(FileWriter, NewNamesTakeTheNextFreeNumberAndNeverReplace) {
  std::ofstream(Path("shot.png")) << "mine";
  std::ofstream(Path("shot-3.png")) << "also mine";
  const std::vector<std::uint8_t> bytes = {1, 2, 3};
  std::string first, second, bare;
  ASSERT_EQ(PublishNewFile(Path("shot.png"), bytes, first), "");
  ASSERT_EQ(PublishNewFile(Path("shot.png"), bytes, second), "");
  ASSERT_EQ(PublishNewFile(Path("notes"), bytes, bare), "");
  EXPECT_EQ(first, Path("shot-2.png"));
  // Number 2 was taken by the first call and 3 by the existing file, so the next free one is 4.
  EXPECT_EQ(second, Path("shot-4.png"));
  EXPECT_EQ(bare, Path("notes"));
  EXPECT_EQ(Contents(Path("shot.png")), "mine");
  EXPECT_EQ(Contents(Path("shot-3.png")), "also mine");
  // A hyphen sorts before a dot, which puts shot.png last.
  EXPECT_EQ(Names(), (std::vector<std::string>{"notes", "shot-2.png", "shot-3.png", "shot-4.png",
                                               "shot.png"}));
}

}  // namespace
}  // namespace chromalo
