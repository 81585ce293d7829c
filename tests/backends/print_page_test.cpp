// The backends' printing pieces without a printer: which paper, and what happens
// to the page when no printing service can be run.
#include "backends/print_page.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/temp_folder.h"

namespace chromalo {
namespace {

// Checks how a paper size is chosen, how a page is kept as a PDF when it can't be printed, and how
// the outcome of running lp is reported. The tests steer the code through the process environment:
// PAPERSIZE names a paper, and PATH decides which lp, if one exists, is found. Both variables
// outlast a test, so the fixture saves them before each test and puts them back afterwards. Files
// and fake commands live in the fixture's temporary folder.
class PrintPage : public testing::TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    if (const char* p = std::getenv("PATH")) path_ = p;
    if (const char* p = std::getenv("PAPERSIZE")) paper_ = p;
  }
  void TearDown() override {
    setenv("PATH", path_.c_str(), 1);
    // An empty paper_ stands for a variable that was unset, so it is removed again rather than set
    // to an empty string.
    if (paper_.empty()) {
      unsetenv("PAPERSIZE");
    } else {
      setenv("PAPERSIZE", paper_.c_str(), 1);
    }
    TempFolderTest::TearDown();
  }
  std::string path_, paper_;
};

TEST_F(PrintPage, DefaultPaperComesFromTheEnvironmentThenCupsThenThePapersizeFile) {
  std::ofstream(Path("papersize")) << "# libpaper's file\nletter\n";
  // A size that is passed over: its case ends at A4, the same result as for the file that does not
  // exist.
  std::ofstream(Path("a5")) << "a5\n";
  struct Case {
    const char* env;
    std::optional<std::string> cups;
    std::string file;
    std::string expected;
  };
  const Case cases[] = {
      {"A4", "Letter", Path("papersize"), "A4"},
      {nullptr, "iso_a4_210x297mm", Path("papersize"), "A4"},
      {nullptr, std::nullopt, Path("papersize"), "Letter"},
      {"legal", "Custom.10x10", Path("papersize"), "Letter"},  // unknown sizes are passed over
      {nullptr, std::nullopt, Path("a5"), "A4"},
      {nullptr, std::nullopt, Path("none"), "A4"},
  };
  for (const Case& c : cases) {
    // A null env means unset; removing the variable also clears what an earlier case left behind.
    if (c.env) {
      setenv("PAPERSIZE", c.env, 1);
    } else {
      unsetenv("PAPERSIZE");
    }
    EXPECT_EQ(DefaultPaperSize(c.cups, c.file).name, c.expected) << (c.env ? c.env : "-") << " " << c.file;
  }
}

TEST_F(PrintPage, WithoutAPrintingServiceThePageIsKeptAndTheMessageSaysWhere) {
  // This folder is never created, so the search for lp ends in the "No such file or directory"
  // quoted in the message below.
  setenv("PATH", Path("empty").c_str(), 1);  // no lp, no lpoptions
  PrintPicture picture;
  picture.width = 2;
  picture.height = 1;
  picture.pixels = {0xFFFFFF, 0x202020};
  // tm_year counts from 1900 and tm_mon from 0, so 127 with the month left at zero gives 20270102
  // in the file name.
  std::tm time{};
  time.tm_year = 127;
  time.tm_mday = 2;
  time.tm_hour = 3;
  time.tm_min = 4;
  time.tm_sec = 5;
  const PrintOutcome kept = PrintOnPaper(picture, dir_.string(), time);
  const std::string file = Path("chromalo-20270102-030405.pdf");
  EXPECT_FALSE(kept.printed);
  EXPECT_EQ(kept.message, "not printed (no printing service (CUPS's lp) can be run: No such file or directory);"
                          " the page is kept as " + file);
  EXPECT_EQ(kept.title, "not printed, kept chromalo-20270102-030405.pdf");
  std::ifstream in(file, std::ios::binary);
  std::string head(5, '\0');
  in.read(head.data(), 5);
  EXPECT_EQ(head, "%PDF-");
  // A second page at the same second gets a name of its own.
  EXPECT_NE(PrintOnPaper(picture, dir_.string(), time).message.find("chromalo-20270102-030405-2.pdf"),
            std::string::npos);
}

// Puts a program called `name` doing `body` (shell) first on PATH.
void FakeCommand(const std::string& folder, const std::string& name, const std::string& body) {
  std::filesystem::create_directories(folder);
  const std::string path = folder + "/" + name;
  // The temporary stream closes at the end of the statement, so the script is complete before it
  // is run; a later call with the same name replaces it.
  std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
  std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}

TEST_F(PrintPage, WhatLpSaysIsPassedOnAndOneThatHangsIsGivenUp) {
  const std::string bin = Path("bin");
  // The old PATH stays behind the fake folder because the scripts themselves need cp and sleep.
  setenv("PATH", (bin + ":" + path_).c_str(), 1);
  // lp gets the file itself as its last argument, with no shell between.
  FakeCommand(bin, "lp", "for a; do last=$a; done; cp \"$last\" '" + Path("took.pdf") + "'");
  std::ofstream(Path("page.pdf")) << "%PDF-1.5 a page";
  EXPECT_EQ(SendToPrinter(Path("page.pdf")), "");
  EXPECT_TRUE(std::filesystem::exists(Path("took.pdf")));
  FakeCommand(bin, "lp", "echo 'lp: Error - No default destination.' >&2; exit 1");
  EXPECT_EQ(SendToPrinter(Path("page.pdf")), "lp: Error - No default destination.");
  // With nothing written by lp, the exit status has to serve as the message.
  FakeCommand(bin, "lp", "exit 3");
  EXPECT_EQ(SendToPrinter(Path("page.pdf")), "lp ended with status 3");
  // exec turns the shell itself into the sleep, so there is a single process to give up on.
  FakeCommand(bin, "lp", "exec sleep 30");
  // The 200 ms limit appears in the message as 1 s, not 0.
  EXPECT_EQ(SendToPrinter(Path("page.pdf"), 200), "the printing service did not answer within 1 s");
}

}  // namespace
}  // namespace chromalo
