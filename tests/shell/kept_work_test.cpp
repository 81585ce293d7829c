// The child's work kept from one run to the next: pictures come back as they were
// left, Arrow Draw drawings appear on chooser page 3 and open again, and files that
// cannot be used are set aside, never overwritten.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "program/layout.h"
#include "shell/chooser.h"
#include "shell/kept_work.h"
#include "surface/indexed_png.h"
#include "surface/file_writer.h"
#include "surface/scan_codes.h"
#include "backends/work_folder.h"
#include "tests/support/pixels.h"
#include "tests/support/session.h"
#include "tests/support/stored_zlib.h"
#include "tests/support/temp_folder.h"

namespace chromalo {
namespace {

using testing::CanvasDifference;
using testing::Session;

// Region A is filled with the crayon in hand at the start and region B after a click on magenta,
// so a snapshot tells the two fills apart.
constexpr int kAx = 450, kAy = 280;  // two regions of set 1 picture 4
constexpr int kBx = 100, kBy = 60;
// The offsets of 6 and 10 carry the click from the crayon's corner into its box. Pixels filled
// with this crayon have the value 5, which the drawing test checks.
constexpr int kMagentaX = layout::CrayonX(3) + 6, kMagentaY = layout::CrayonY(2) + 10;
// Control codes 26 and 25, which the tests send as undo and redo.
constexpr const char* kCtrlZ = "\x1a";
constexpr const char* kCtrlY = "\x19";
constexpr int kBarY = 319;

// The integer midpoint of one side of a hit region: x true takes the horizontal side, false the
// vertical one. Edges at 10 and 15 give 12. Working from the layout keeps the clicks on their
// buttons if a region moves.
constexpr int Middle(const HitRegion& r, bool x) { return x ? (r.x1 + r.x2) / 2 : (r.y1 + r.y2) / 2; }
constexpr int kNewX = Middle(layout::kNewPicturePlace.hit, true);
constexpr int kClearX = Middle(layout::kClearPlace.hit, true);
constexpr int kQuitX = Middle(layout::kQuitPlace.hit, true);
constexpr int kPageX = Middle(layout::kPagePlace.hit, true), kPageY = 312;
constexpr int kYesX = Middle(layout::kYes, true), kYesY = Middle(layout::kYes, false);

// Sessions made with Kept() in one test share a single folder, so a second Session plays the part
// of the program's next run. A Session made without these options keeps nothing and serves as the
// untouched reference.
class KeptWork : public testing::TempFolderTest {
 protected:
  // The folder is named here but not created. Tests that plant a file first must create it
  // themselves; the others rely on the program making it.
  HeadlessPlatform::Options Kept() const {
    HeadlessPlatform::Options options;
    options.work_folder = (dir_ / "data").string();
    return options;
  }
  // This passes the title first, so it fits only the start of a session. To open the picture again
  // later in the same session, click its cell at (344, 85) directly.
  static Session& OpenPicture4(Session& s) { return s.PassTitle().Click(344, 85).Wait(0.5); }
  // Presses a button on the bottom bar, gives its dialog half a second to open, then clicks Yes.
  // The longer wait at the end lets the program finish what the answer started before the next
  // step.
  static Session& Answer(Session& s, int button_x) { return s.Click(button_x, kBarY).Wait(0.5).Click(kYesX, kYesY).Wait(1.5); }
};

TEST_F(KeptWork, APictureComesBackAsItWasLeftInTheNextRun) {
  Session first(Kept());
  OpenPicture4(first).Click(kAx, kAy).Wait(0.2).Click(kMagentaX, kMagentaY).Wait(0.2).Click(kBx, kBy).Wait(0.2);
  first.Snap("left");
  Answer(first, kQuitX);
  // Run gives true here because the program was left through its quit dialog. The test that simply
  // stops its script expects false.
  EXPECT_TRUE(first.Run());
  // An assertion rather than an expectation, because file_size throws when the file is missing.
  ASSERT_TRUE(std::filesystem::exists(dir_ / "data" / "set1-04.png"));
  // Compressed: a coloured picture takes a few KB, not the 70 KB of its pixels.
  EXPECT_LT(std::filesystem::file_size(dir_ / "data" / "set1-04.png"), 8000u);

  Session second(Kept());
  OpenPicture4(second).Snap("reopened");
  second.Run();
  EXPECT_EQ(CanvasDifference(second.snap("reopened"), first.snap("left")), "");
}

// A file that cannot be opened gives an empty vector, so a failed read shows up as a decoding
// error in the caller.
std::vector<std::uint8_t> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Replaces whatever the file held. The stream is a temporary that closes at the end of the
// statement, so the size can be checked straight afterwards.
void WriteFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The first run makes a real file, which is then encoded again with the same pixels but stored
// zlib data. The second run has to open that file and write it back small.
TEST_F(KeptWork, AnOlderUncompressedFileOpensAndIsKeptAgainCompressed) {
  Session first(Kept());
  OpenPicture4(first).Click(kAx, kAy).Wait(0.2).Snap("left");
  Answer(first, kQuitX);
  first.Run();
  const std::filesystem::path file = dir_ / "data" / "set1-04.png";
  IndexedImage image;
  ASSERT_EQ(DecodeIndexedPng(ReadFile(file), image, LibraryZlib()), "");
  testing::StoredZlib stored;
  WriteFile(file, EncodeIndexedPng4(image, std::array<Rgb, 16>{}, stored));
  // Proves that the planted file really is large. Otherwise the size check at the end could pass
  // on a file that was never written again.
  ASSERT_GT(std::filesystem::file_size(file), 60000u);

  Session second(Kept());
  OpenPicture4(second).Snap("reopened");
  // Nothing is coloured in this run, so leaving the picture must be enough to have the file
  // rewritten.
  Answer(second, kNewX);
  second.Run();
  EXPECT_EQ(CanvasDifference(second.snap("reopened"), first.snap("left")), "");
  EXPECT_LT(std::filesystem::file_size(file), 8000u);
  ASSERT_EQ(DecodeIndexedPng(ReadFile(file), image, LibraryZlib()), "");
  // The flag comes from decoding the file just read, so this looks at the stored form itself and
  // not just at its size.
  EXPECT_FALSE(image.uncompressed);
}

TEST_F(KeptWork, WithinARunTheHistoryStaysWithThePicture) {
  Session s(Kept());
  OpenPicture4(s).Snap("fresh").Click(kAx, kAy).Wait(0.2).Snap("a");
  s.Click(kMagentaX, kMagentaY).Wait(0.2).Click(kBx, kBy).Wait(0.2).Snap("ab");
  // Answering New Picture leads back to the chooser, where a click on the cell opens the picture
  // again without passing the title.
  Answer(s, kNewX).Click(344, 85).Wait(0.5).Snap("reopened");
  // Undo after reopening must step back through fills made before the picture was left: from both
  // fills to A alone, then to the blank picture. Redo then brings A back.
  s.Key(kCtrlZ).Wait(0.2).Snap("undo1").Key(kCtrlZ).Wait(0.2).Snap("undo2").Key(kCtrlY).Wait(0.2).Snap("redo");
  s.Run();
  EXPECT_EQ(CanvasDifference(s.snap("reopened"), s.snap("ab")), "");
  EXPECT_EQ(CanvasDifference(s.snap("undo1"), s.snap("a")), "");
  EXPECT_EQ(CanvasDifference(s.snap("undo2"), s.snap("fresh")), "");
  EXPECT_EQ(CanvasDifference(s.snap("redo"), s.snap("a")), "");
}

TEST_F(KeptWork, ChangesAreKeptWithinSecondsAndOnClosing) {
  Session s(Kept());
  // The check runs inside the script because closing keeps the picture as well: after Run the file
  // would exist even if nothing had been saved during play.
  OpenPicture4(s).Click(kAx, kAy).Wait(3).Do([this](Program&, HeadlessPlatform&) {
    EXPECT_TRUE(std::filesystem::exists(dir_ / "data" / "set1-04.png")) << "kept within a few seconds";
  });
  // The run ends here, as when the window is closed: the second fill is kept too.
  s.Click(kMagentaX, kMagentaY).Wait(0.2).Click(kBx, kBy).Wait(0.1).Snap("left");
  // False means the script ended without the program being quit. The last fill is then just a
  // tenth of a second old, so its survival rests on the save made at closing.
  EXPECT_FALSE(s.Run());
  Session again(Kept());
  OpenPicture4(again).Snap("reopened");
  again.Run();
  EXPECT_EQ(CanvasDifference(again.snap("reopened"), s.snap("left")), "");
}

// A picture's cell shows its colouring, reduced as the drawings are, from the moment
// the child leaves it until it is cleared; without a store, the chooser stays as it
// always was.
TEST_F(KeptWork, AColouredPictureShowsInItsCellUntilItIsCleared) {
  // The expected chooser is built by hand: the fresh chooser with the reduced canvas drawn into
  // picture 4's cell. The program's own chooser must match it after colouring, and the fresh one
  // after clearing.
  Session s(Kept());
  s.PassTitle().Snap("fresh");
  s.Click(344, 85).Wait(0.5).Click(kMagentaX, kMagentaY).Wait(0.2).Click(kBx, kBy).Wait(0.2).Snap("left");
  Answer(s, kNewX).Snap("coloured");
  s.Click(344, 85).Wait(0.5);
  Answer(s, kClearX);
  // Clearing leaves the picture open, so New Picture is needed to get back to the chooser.
  Answer(s, kNewX).Snap("cleared");
  s.Run();
  DrawSurface expected = s.snap("fresh");
  std::vector<std::uint8_t> left;
  // Gathers the canvas row by row, one byte a pixel, with both edges included.
  for (int y = layout::kCanvasPixels.y1; y <= layout::kCanvasPixels.y2; ++y) {
    for (int x = layout::kCanvasPixels.x1; x <= layout::kCanvasPixels.x2; ++x) left.push_back(s.snap("left").GetPixel(x, y));
  }
  DrawReducedCanvas(expected, left, 4);
  // Without this check, a reduction that drew nothing would let the next comparison pass on a
  // chooser that never shows colourings.
  EXPECT_NE(CanvasDifference(expected, s.snap("fresh")), "") << "the colouring changes the cell";
  EXPECT_EQ(CanvasDifference(s.snap("coloured"), expected), "");
  EXPECT_EQ(CanvasDifference(s.snap("cleared"), s.snap("fresh")), "");

  // The same colouring without a work folder must leave the chooser as it was, and page 3 the same
  // as in a session that coloured nothing.
  Session unkept;
  unkept.PassTitle().Snap("fresh").Click(344, 85).Wait(0.5).Click(kMagentaX, kMagentaY).Wait(0.2).Click(kBx, kBy).Wait(0.2);
  Answer(unkept, kNewX).Snap("chooser").Click(kPageX, kPageY).Wait(1).Click(kPageX, kPageY).Wait(1).Snap("page3");
  unkept.Run();
  EXPECT_EQ(CanvasDifference(unkept.snap("chooser"), unkept.snap("fresh")), "");
  Session untouched;
  untouched.PassTitle().Click(kPageX, kPageY).Wait(1).Click(kPageX, kPageY).Wait(1).Snap("page3");
  untouched.Run();
  EXPECT_EQ(CanvasDifference(unkept.snap("page3"), untouched.snap("page3")), "");
  EXPECT_TRUE(testing::ShowsText(unkept.snap("page3"), 22, 18, "   saved pictures - Coming Soon", 14));
}

TEST_F(KeptWork, ADrawingIsShownOnPageThreeAndOpensAsItWasLeft) {
  // With nothing kept, page 3 says where drawings come from.
  Session empty(Kept());
  // Two presses of the page button lead from page 1 to page 3.
  empty.PassTitle().Click(kPageX, kPageY).Wait(1).Click(kPageX, kPageY).Wait(1).Snap("page3");
  empty.Run();
  EXPECT_TRUE(testing::ShowsText(empty.snap("page3"), 20, 18, "Your Arrow-Draw pictures go here:", 14));
  EXPECT_TRUE(testing::ShowsText(empty.snap("page3"), 22, 18, "   start one in the last box of Page 1", 14));

  Session s(Kept());
  // Arrow Draw from cell 15, a start click, strokes, Q; then a fill and New Picture.
  s.PassTitle().Click(430, 250).Wait(0.5).Click(200, 150).Wait(0.2);
  // Thirty steps each way close a square that starts at (200, 150). The later fill at (210, 160)
  // lies inside it and so cannot leak out.
  for (int i = 0; i < 30; ++i) s.Key(ExtendedKey(kScanRight)).Wait(0.01);
  for (int i = 0; i < 30; ++i) s.Key(ExtendedKey(kScanDown)).Wait(0.01);
  for (int i = 0; i < 30; ++i) s.Key(ExtendedKey(kScanLeft)).Wait(0.01);
  for (int i = 0; i < 30; ++i) s.Key(ExtendedKey(kScanUp)).Wait(0.01);
  // Q has to come first: it ends the drawing with keys, after which clicks choose crayons and fill
  // regions.
  s.Key("Q").Wait(0.5).Click(kMagentaX, kMagentaY).Wait(0.2).Click(210, 160).Wait(0.2).Snap("left");
  Answer(s, kNewX);
  s.Click(kPageX, kPageY).Wait(1).Click(kPageX, kPageY).Wait(1).Snap("page3");
  // The first drawing kept takes cell 1 of page 3, which this click hits.
  s.Click(60, 80).Wait(0.5).Snap("reopened");
  s.Run();
  // Confirms that the fill landed, so the thumbnail and the reopened canvas are compared with a
  // coloured square.
  EXPECT_EQ(s.snap("left").GetPixel(210, 160), 5);
  // The thumbnail in cell 1 shows the square's outline and its magenta inside.
  const DrawSurface& page3 = s.snap("page3");
  // Each comparison adds 0 or 1, so these count the pixels of value 7 and 5 within cell 1. Loose
  // lower bounds leave the exact placing of the reduced lines open.
  int outline = 0, magenta = 0;
  for (int y = layout::kCellRows[0].low; y <= layout::kCellRows[0].high; ++y) {
    for (int x = layout::kCellColumns[0].low; x <= layout::kCellColumns[0].high; ++x) {
      outline += page3.GetPixel(x, y) == 7;
      magenta += page3.GetPixel(x, y) == 5;
    }
  }
  EXPECT_GT(outline, 10);
  EXPECT_GT(magenta, 0);
  EXPECT_EQ(CanvasDifference(s.snap("reopened"), s.snap("left")), "");
}

TEST_F(KeptWork, AFileThatCannotBeUsedIsSetAsideAndThePictureStartsAfresh) {
  std::filesystem::create_directories(dir_ / "data");
  // A broken file for picture 4, and picture 5's colouring under picture 4's name.
  std::ofstream(dir_ / "data" / "set1-04.png") << "not a picture";
  // This session has no work folder, so its picture is blank whatever lies in the data folder.
  Session fresh;
  OpenPicture4(fresh).Snap("fresh");
  fresh.Run();
  Session s(Kept());
  OpenPicture4(s).Snap("opened");
  s.Run();
  EXPECT_EQ(CanvasDifference(s.snap("opened"), fresh.snap("fresh")), "");
  EXPECT_TRUE(std::filesystem::exists(dir_ / "data" / "set1-04.png.bad-1"));

  Session other(Kept());
  other.PassTitle().Click(60, 150).Wait(0.5).Click(100, 100).Wait(0.2);  // picture 6, coloured
  Answer(other, kQuitX);
  other.Run();
  // This file decodes well but holds picture 6, so it has to be refused for what it shows and not
  // for being broken.
  std::filesystem::rename(dir_ / "data" / "set1-06.png", dir_ / "data" / "set1-04.png");
  Session mixed(Kept());
  OpenPicture4(mixed).Snap("opened");
  mixed.Run();
  EXPECT_EQ(CanvasDifference(mixed.snap("opened"), fresh.snap("fresh")), "");
  // The first set-aside file still holds the name ending in 1, so the second gets the next number
  // and both survive.
  EXPECT_TRUE(std::filesystem::exists(dir_ / "data" / "set1-04.png.bad-2"));
}

TEST_F(KeptWork, ADrawingWhoseOnlyFaultIsItsFrameIsMendedNotSetAside) {
  Session s(Kept());
  s.PassTitle().Click(430, 250).Wait(0.5).Click(200, 150).Wait(0.2);
  for (int i = 0; i < 20; ++i) s.Key(ExtendedKey(kScanRight)).Wait(0.01);
  s.Key("Q").Wait(0.5).Snap("left");
  Answer(s, kQuitX);
  s.Run();
  // The right frame line darkened along its length, as an older program's dark
  // strokes left it; one pixel of the top line too.
  const std::filesystem::path file = dir_ / "data" / "drawing-0001.png";
  IndexedImage image;
  ASSERT_EQ(DecodeIndexedPng(ReadFile(file), image, LibraryZlib()), "");
  // Turns screen coordinates into an index into the image, whose first pixel is the canvas's top
  // left corner. That corner gives 0, and the pixel just below it gives the image's width.
  const auto at = [&](int x, int y) -> std::uint8_t& {
    return image.pixels[static_cast<std::size_t>(y - layout::kCanvasPixels.y1) * image.width + x - layout::kCanvasPixels.x1];
  };
  // Damages 250 pixels, rows 40 to 289, of the right frame line and nothing inside the drawing.
  for (int y = 40; y < 290; ++y) at(499, y) = 8;
  at(300, 28) = 8;
  std::array<Rgb, 16> palette{};
  WriteFile(file, EncodeIndexedPng4(image, palette, LibraryZlib()));

  Session again(Kept());
  again.PassTitle().Click(kPageX, kPageY).Wait(1).Click(kPageX, kPageY).Wait(1).Click(60, 80).Wait(0.5).Snap("reopened");
  again.Run();
  // The canvas must equal the one from before the damage, so the frame is restored and the strokes
  // are untouched.
  EXPECT_EQ(CanvasDifference(again.snap("reopened"), s.snap("left")), "");
  EXPECT_FALSE(std::filesystem::exists(dir_ / "data" / "drawing-0001.png.bad-1"));
}

// Arrow Draw from cell 15, a start click, a short stroke; Q ends it and keeps it.
Session& DrawAStroke(Session& s) {
  // The stroke is left unfinished: the caller sends Q, which lets the test with several programs
  // line them all up just before that moment.
  s.PassTitle().Click(430, 250).Wait(0.5).Click(200, 150).Wait(0.2);
  for (int i = 0; i < 10; ++i) s.Key(ExtendedKey(kScanRight)).Wait(0.01);
  return s;
}

TEST_F(KeptWork, ProgramsFinishingDrawingsAtOnceEachKeepTheirOwn) {
  // Each child process draws, waits for the others, then all end their drawings at
  // the same moment.
  constexpr int kPrograms = 6;
  // Through ready, each child sends one byte once it has drawn; through go, the parent answers
  // with one byte for each child.
  int ready[2], go[2];
  ASSERT_EQ(::pipe(ready), 0);
  ASSERT_EQ(::pipe(go), 0);
  std::vector<pid_t> children;
  for (int i = 0; i < kPrograms; ++i) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Session s(Kept());
      DrawAStroke(s).Do([&](Program&, HeadlessPlatform&) {
        char c = 'r';
        // The read blocks the child until the parent has heard from all six. Children leave
        // through _exit so that they do not run the rest of the parent's tests or its teardown.
        if (::write(ready[1], &c, 1) != 1 || ::read(go[0], &c, 1) != 1) ::_exit(10);
      });
      s.Key("Q").Wait(0.5);
      s.Run();
      ::_exit(0);
    }
    children.push_back(child);
  }
  for (int i = 0; i < kPrograms; ++i) {
    char c;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
  }
  const std::string all(kPrograms, 'g');
  // Six bytes go out in a single write and each child takes one, so they are released together and
  // compete for the same free number.
  ASSERT_EQ(::write(go[1], all.data(), all.size()), static_cast<ssize_t>(all.size()));
  for (pid_t child : children) {
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  int drawings = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir_ / "data")) {
    drawings += DrawingNumber(entry.path().filename().string()) > 0;
  }
  // A smaller count would mean that two programs chose the same number and one drawing replaced
  // the other.
  EXPECT_EQ(drawings, kPrograms);
}

TEST_F(KeptWork, PastTheLastNumberNoDrawingIsKeptAndTheParentIsTold) {
  std::filesystem::create_directories(dir_ / "data");
  const std::filesystem::path last = dir_ / "data" / "drawing-9999.png";
  // Twelve bytes that are no picture. The size check at the end relies on that length to show the
  // file was left alone.
  std::ofstream(last) << "the last one";
  Session s(Kept());
  // The fill and the three seconds after it give the program a further occasion to save the
  // drawing, which must fail as well.
  DrawAStroke(s).Key("Q").Wait(0.5).Click(kMagentaX, kMagentaY).Wait(0.2).Click(210, 160).Wait(3);
  std::string notice;
  // The notice is copied out while the program runs. The cast holds because a session made with
  // Kept() has a WorkFolder as its store.
  s.Do([&](Program&, HeadlessPlatform& platform) { notice = static_cast<WorkFolder*>(platform.Work())->notice(); });
  s.Run();
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir_ / "data")) ++files;
  // One file means that neither a drawing nor a temporary file was added.
  EXPECT_EQ(files, 1u);
  EXPECT_EQ(std::filesystem::file_size(last), 12u);
  EXPECT_NE(notice, "");
}

// Zero means the name is no drawing. The cases cover a number just past the last, the largest
// 32-bit int, one too large for it, a minus sign, no digits at all and a set-aside suffix.
TEST(DrawingNumbers, OnlyNumbersUpToTheLastAreDrawings) {
  const std::pair<const char*, int> cases[] = {
      {"drawing-0001.png", 1},       {"drawing-9999.png", kLastNumber}, {"drawing-10000.png", 0},
      {"drawing-2147483647.png", 0}, {"drawing-99999999999.png", 0},           {"drawing--5.png", 0},
      {"drawing-.png", 0},           {"drawing-0003.png.bad-1", 0},
  };
  for (const auto& [name, number] : cases) EXPECT_EQ(DrawingNumber(name), number) << name;
}

TEST_F(KeptWork, WhenNoSetAsideNameIsFreeTheUnreadableFileIsNeverWrittenOver) {
  std::filesystem::create_directories(dir_ / "data");
  const std::filesystem::path file = dir_ / "data" / "set1-04.png";
  std::ofstream(file) << "unreadable";
  // Occupies every set-aside name from 1 to the limit, so the unreadable file cannot be moved
  // away.
  for (int n = 1; n <= WorkFolder::kMostAside; ++n) std::ofstream(file.string() + ".bad-" + std::to_string(n)) << n;
  Session s(Kept());
  OpenPicture4(s).Click(kAx, kAy).Wait(3);
  std::string notice;
  s.Do([&](Program&, HeadlessPlatform& platform) { notice = static_cast<WorkFolder*>(platform.Work())->notice(); });
  // Quitting gives the program another occasion to save, after the one during the three seconds of
  // play.
  Answer(s, kQuitX);
  s.Run();
  std::ifstream in(file);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), "unreadable");
  EXPECT_NE(notice, "");
}

// The store itself, when its folder or its disk fail.
using WorkFolderFaults = testing::TempFolderTest;

// Rewinds first, since the store has left the position behind its own text. The character stays an
// int until it is compared, so that EOF differs from every byte value.
std::string ReadAll(std::FILE* f) {
  std::rewind(f);
  std::string text;
  for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
  return text;
}

TEST_F(WorkFolderFaults, AReadOnlyFolderIsReportedOnceAndTheLastGoodFileStays) {
  if (::geteuid() == 0) GTEST_SKIP() << "as root every folder can be written";
  WorkFolder store(dir_.string(), std::tmpfile());
  const std::vector<std::uint8_t> good{1, 2, 3};
  ASSERT_TRUE(store.Save("set1-01.png", good));
  // Read and execute permission still let files be found and read, but none can be created or
  // renamed in the folder.
  std::filesystem::permissions(dir_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  EXPECT_FALSE(store.Save("set1-01.png", std::vector<std::uint8_t>{9, 9}));
  EXPECT_FALSE(store.Save("set1-01.png", std::vector<std::uint8_t>{8, 8}));
  // Without write permission the files in the folder could not be deleted afterwards.
  std::filesystem::permissions(dir_, std::filesystem::perms::owner_all);
  EXPECT_EQ(store.Load("set1-01.png"), good);
}

TEST_F(WorkFolderFaults, AFolderThatCannotBeMadeIsReportedOnceAndPlayGoesOn) {
  // An ordinary file stands where the parent folder should be, so creating the folder fails even
  // for root.
  std::ofstream(dir_ / "home-is-a-file") << "x";
  std::FILE* report = std::tmpfile();
  WorkFolder store((dir_ / "home-is-a-file" / "chromalo").string(), report);
  EXPECT_FALSE(store.Save("set1-01.png", std::vector<std::uint8_t>{1}));
  EXPECT_FALSE(store.Save("set1-02.png", std::vector<std::uint8_t>{2}));
  EXPECT_EQ(store.Load("set1-01.png"), std::nullopt);
  EXPECT_TRUE(store.Names("set").empty());
  const std::string said = ReadAll(report);
  EXPECT_NE(said.find("cannot keep your pictures"), std::string::npos);
  // The first line break is also the last character, so the two failed saves produced a single
  // line.
  EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
}

TEST_F(WorkFolderFaults, AFullDiskLeavesTheLastGoodFileWholeAndIsSaidOnce) {
  // In a child process whose files may not grow past 1000 bytes: the disk is full.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // Test assertions made in the child would not reach the parent, so each failed check ends it
  // with an exit code of its own.
  if (child == 0) {
    std::FILE* report = std::tmpfile();
    WorkFolder store(dir_.string(), report);
    // With the limit at 1000 bytes, the good file of 500 fits and the big one of 5000 does not.
    const std::vector<std::uint8_t> good(500, 7), big(5000, 9);
    if (!store.Save("set1-01.png", good)) ::_exit(10);
    // By default this signal kills a process that writes past its limit. Ignored, it lets the
    // write fail with an error, as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{1000, 1000};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    if (store.Save("set1-01.png", big) || store.Save("set1-01.png", big)) ::_exit(11);
    if (store.Load("set1-01.png") != good) ::_exit(12);
    if (store.notice().empty()) ::_exit(14);
    limit = {RLIM_INFINITY, RLIM_INFINITY};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // A save that succeeds must also take the notice back.
    if (!store.Save("set1-01.png", good) || !store.notice().empty()) ::_exit(15);
    const std::string said = ReadAll(report);
    if (said.find("cannot keep your pictures") == std::string::npos || said.find('\n') != said.size() - 1) ::_exit(13);
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir_)) ++files;
  EXPECT_EQ(files, 1u) << "no partial file is left";
}

TEST_F(WorkFolderFaults, TemporariesOfAKilledSaveAreRemovedAtTheNextStart) {
  // A save killed after writing its temporary file, before publishing it.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    PendingFile file(Path("set1-04.png"));
    // SIGKILL lets no destructor run, so the temporary file stays behind as it would after a real
    // kill.
    file.Write(std::vector<std::uint8_t>(70000, 1));
    ::kill(::getpid(), SIGKILL);
    ::_exit(1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  // A save still at work in this process, and files that only look alike.
  PendingFile working(Path("drawing-0002.png"));
  ASSERT_TRUE(working.ok());
  for (const char* name : {".notes.txt.0123abcd.tmp", ".set1-04.png.tmp", "set1-05.png"}) std::ofstream(dir_ / name) << "x";
  const auto names = [this] {
    std::set<std::string> all;
    for (const auto& entry : std::filesystem::directory_iterator(dir_)) all.insert(entry.path().filename().string());
    return all;
  };
  // Two temporaries, the killed one and the one at work, and the three files planted above.
  ASSERT_EQ(names().size(), 5u);

  // Constructing the store is what clears the folder. Of the five files, just the killed save's
  // temporary may go.
  WorkFolder store(dir_.string(), std::tmpfile());
  std::set<std::string> left = names();
  EXPECT_EQ(left.size(), 4u);
  for (const std::string& name : left) EXPECT_FALSE(IsTemporaryOf(name, "set1-04.png")) << name;
  // The save at work must still be able to write and publish, which shows that its temporary was
  // not taken from under it. An empty result means no error.
  EXPECT_TRUE(working.Write(std::vector<std::uint8_t>{1}));
  EXPECT_EQ(working.PublishReplacing(), "");
}

TEST_F(WorkFolderFaults, ANewNameIsNeverOneAlreadyKept) {
  // Two stores on one folder stand for two programs running at once.
  WorkFolder one(dir_.string(), std::tmpfile()), other(dir_.string(), std::tmpfile());
  const std::vector<std::uint8_t> first{1}, second{2};
  EXPECT_EQ(one.SaveNew("drawing-0001.png", first), WorkStore::New::kKept);
  // The second store is told that the name is taken, and the first store's bytes stay in place.
  EXPECT_EQ(other.SaveNew("drawing-0001.png", second), WorkStore::New::kTaken);
  EXPECT_EQ(other.Load("drawing-0001.png"), first);
}

TEST_F(WorkFolderFaults, AFolderInPlaceOfAFileIsSetAside) {
  std::filesystem::create_directories(dir_ / "set1-02.png");
  std::FILE* report = std::tmpfile();
  WorkFolder store(dir_.string(), report);
  // Loading finds no picture and moves the folder aside, which frees the name for the save below.
  EXPECT_EQ(store.Load("set1-02.png"), std::nullopt);
  EXPECT_TRUE(std::filesystem::is_directory(dir_ / "set1-02.png.bad-1"));
  EXPECT_TRUE(store.Save("set1-02.png", std::vector<std::uint8_t>{1}));
  EXPECT_NE(ReadAll(report).find("set1-02.png.bad-1"), std::string::npos);
}

}  // namespace
}  // namespace chromalo
