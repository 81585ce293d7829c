// Pictures of one's own: made from an image, shown on pages of their own after the
// given pages, opened, coloured and kept like any picture, and back to their outline
// on Clear.
#include "shell/own_pictures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "backends/image_decoder.h"
#include "backends/work_folder.h"
#include "pictures/chooser_pages.h"
#include "program/layout.h"
#include "shell/kept_work.h"
#include "surface/png_writer.h"
#include "tests/support/pixels.h"
#include "tests/support/session.h"
#include "tests/support/temp_folder.h"

namespace chromalo {
namespace {

using testing::CanvasDifference;
using testing::Session;

constexpr int Middle(const Band& b) { return (b.low + b.high) / 2; }
constexpr int Middle(const HitRegion& r, bool x) { return x ? (r.x1 + r.x2) / 2 : (r.y1 + r.y2) / 2; }
constexpr int kPageX = Middle(layout::kPagePlace.hit, true), kPageY = 312;
constexpr int kQuitX = Middle(layout::kQuitPlace.hit, true), kClearX = Middle(layout::kClearPlace.hit, true);
constexpr int kNewX = Middle(layout::kNewPicturePlace.hit, true);
constexpr int kBarY = 319;
constexpr int kYesX = Middle(layout::kYes, true), kYesY = Middle(layout::kYes, false);
constexpr int kCrayonX = layout::CrayonX(3) + 6, kCrayonY = layout::CrayonY(2) + 10;

// Shapes of flat colours: a house with a door, a sun and a ball on grass under the sky.
RgbaImage Shapes(int shift = 0) {
  RgbaImage image{800, 600, std::vector<std::uint8_t>(800 * 600 * 4, 255)};
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
      int r = 90, g = 160, b = 220;                                                  // sky
      if (y > 400) r = 80, g = 170, b = 60;                                           // grass
      if ((x - 650 - shift) * (x - 650 - shift) + (y - 120) * (y - 120) < 60 * 60) r = 250, g = 220, b = 40;
      if (x > 150 && x < 400 && y > 220 && y < 450) r = 200, g = 40, b = 40;           // house
      if (x > 240 && x < 310 && y > 330 && y < 450) r = 60, g = 30, b = 10;            // door
      if ((x - 580) * (x - 580) + (y - 480) * (y - 480) < 80 * 80) r = 250, g = 250, b = 250;  // ball
      p[0] = static_cast<std::uint8_t>(r), p[1] = static_cast<std::uint8_t>(g), p[2] = static_cast<std::uint8_t>(b);
    }
  }
  return image;
}

class OwnPictureRuns : public testing::TempFolderTest {
 protected:
  std::string Data() const { return (dir_ / "data").string(); }
  HeadlessPlatform::Options Kept() const {
    HeadlessPlatform::Options options;
    options.work_folder = Data();
    return options;
  }
  // From the title to the first page of one's own pictures: after the given pages.
  static Session& ToOwnPage(Session& s) {
    s.PassTitle();
    for (int turn = 0; turn < GivenPageCount(); ++turn) s.Click(kPageX, kPageY).Wait(1.0);
    return s;
  }
  static Session& OpenCell(Session& s, int cell) {
    const int column = (cell - 1) % layout::kCellsPerRow, row = (cell - 1) / layout::kCellsPerRow;
    return s.Click(Middle(layout::kCellColumns[column]), Middle(layout::kCellRows[row])).Wait(0.5);
  }
  static Session& Answer(Session& s, int button_x) {
    return s.Click(button_x, kBarY).Wait(0.5).Click(kYesX, kYesY).Wait(1.5);
  }
};

// A point of the canvas that is paper in the outline: inside the house.
std::pair<int, int> PaperPoint(const std::vector<std::uint8_t>& outline) {
  const HitRegion& area = layout::kCanvasPixels;
  const int width = area.x2 - area.x1 + 1;
  for (int y = 200; y < 260; ++y) {
    for (int x = 120; x < 200; ++x) {
      if (outline[static_cast<std::size_t>(y - area.y1) * width + x - area.x1] == kOutlinePaper) return {x, y};
    }
  }
  return {0, 0};
}

TEST_F(OwnPictureRuns, AnAddedPictureIsOpenedColouredKeptAndClearedBackToItsOutline) {
  int number = 0;
  std::vector<std::uint8_t> outline;
  {
    WorkFolder store(Data());
    const AddedPicture added = AddOwnPicture(store, Shapes(), kDetailDefault);
    ASSERT_EQ(added.error, "");
    EXPECT_EQ(added.number, 1);
    EXPECT_GE(added.regions, kOutlineFewestRegions);
    number = added.number;
    outline = ReadOwnOutline(store, number).value();
  }
  const auto [x, y] = PaperPoint(outline);
  ASSERT_GT(x, 0);

  Session first(Kept());
  int own_page = -1;
  ToOwnPage(first).Do([&](Program& p, HeadlessPlatform&) { own_page = p.own_page; });
  OpenCell(first, 1).Snap("opened").Click(kCrayonX, kCrayonY).Wait(0.2).Click(x, y).Wait(0.3).Snap("coloured");
  Answer(first, kQuitX);
  EXPECT_TRUE(first.Run());

  // The first page of one's own; the picture opened as its outline.
  EXPECT_EQ(own_page, 0);
  DrawSurface fresh;
  PutCanvas(fresh, outline);
  EXPECT_EQ(CanvasDifference(first.snap("opened"), fresh), "");
  EXPECT_NE(CanvasDifference(first.snap("coloured"), fresh), "");
  EXPECT_TRUE(std::filesystem::exists(dir_ / "data" / OwnColouringName(number)));

  // The next run opens it coloured; Clear brings back the outline alone.
  Session second(Kept());
  ToOwnPage(second);
  OpenCell(second, 1).Snap("reopened");
  Answer(second, kClearX).Snap("cleared");
  second.Run();
  EXPECT_EQ(CanvasDifference(second.snap("reopened"), first.snap("coloured")), "");
  EXPECT_EQ(CanvasDifference(second.snap("cleared"), fresh), "");
}

TEST_F(OwnPictureRuns, WithoutAnyThePageButtonTurnsTheGivenPagesOnlyAndSixteenFillTwoPages) {
  const auto turns = [&](int count) {
    std::vector<std::pair<int, int>> pages;  // shown page and own page after each turn
    Session s(Kept());
    s.PassTitle();
    for (int turn = 0; turn < count; ++turn) {
      s.Click(kPageX, kPageY).Wait(1.0).Do([&](Program& p, HeadlessPlatform&) { pages.push_back({p.shown_page, p.own_page}); });
    }
    s.Run();
    return pages;
  };
  // Past the last given page comes page 1 again, as when there were no pictures of
  // one's own.
  const int given = GivenPageCount();
  std::vector<std::pair<int, int>> round;
  for (int page = 1; page < given; ++page) round.push_back({page, 0});
  EXPECT_EQ(turns(given), (round.push_back({0, 0}), round));
  {
    WorkFolder store(Data());
    for (int i = 0; i < 16; ++i) ASSERT_EQ(AddOwnPicture(store, Shapes(i * 4), kDetailSimplest).error, "");
    EXPECT_EQ(OwnPictures(store).front(), 16);  // newest first
  }
  round.pop_back();
  round.insert(round.end(), {{given, 0}, {given, 1}, {0, 0}});
  EXPECT_EQ(turns(given + 2), round);
}

TEST_F(OwnPictureRuns, AnImageGivenOnTheChooserIsKeptAndShownOnItsPageAndABadOneKeepsNothing) {
  // The scene as a PNG file, as a parent would drop it onto the window.
  const RgbaImage image = Shapes();
  std::vector<Rgb> rgb;
  for (std::size_t i = 0; i < image.rgba.size(); i += 4) rgb.push_back({image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]});
  const std::string png = (dir_ / "scene.png").string(), text = (dir_ / "notes.png").string();
  ASSERT_EQ(WriteRgbPng(png, image.width, image.height, rgb), "");
  std::ofstream(text) << "not a picture";
  int shown_page = -1;
  Session s(Kept());
  s.PassTitle()
      .Do([&](Program&, HeadlessPlatform& platform) { platform.GiveImage(ReadImageFile(text)); })
      .Wait(0.5)
      .Do([&](Program& p, HeadlessPlatform&) { shown_page = p.shown_page; })
      .Do([&](Program&, HeadlessPlatform& platform) { platform.GiveImage(ReadImageFile(png)); })
      .Wait(0.5)
      .Snap("shown");
  s.Run();
  EXPECT_EQ(shown_page, 0);  // the bad file changed nothing
  EXPECT_EQ(ChooserPages()[static_cast<std::size_t>(s.program().shown_page)].shows, PageShows::kOwnPictures);
  WorkFolder store(Data());
  EXPECT_EQ(OwnPictures(store), std::vector<int>{1});
}

TEST_F(OwnPictureRuns, AnOutlineFileThatIsNoOutlineIsSetAside) {
  WorkFolder store(Data());
  ASSERT_EQ(AddOwnPicture(store, Shapes(), kDetailDefault).error, "");
  // A kept colouring (colours other than the outline's) put where the outline was.
  std::vector<std::uint8_t> outline = ReadOwnOutline(store, 1).value();
  outline[outline.size() / 2] = 4;
  ASSERT_TRUE(store.Save(OwnOutlineName(1), EncodeCanvas(store, outline)));
  EXPECT_FALSE(ReadOwnOutline(store, 1));
  EXPECT_TRUE(std::filesystem::exists(dir_ / "data" / (OwnOutlineName(1) + ".bad-1")));
  EXPECT_TRUE(OwnPictures(store).empty());
}

// A removal asked for while the program runs is done on the chooser: the picture and
// its colouring go, and a page of them on screen is drawn again with what is left
// (the last page when it was past the end, the first given page when none is left).
TEST_F(OwnPictureRuns, APictureRemovedWhileTheChooserShowsItsPageGoesWithItsColouring) {
  {
    WorkFolder store(Data());
    for (int i = 0; i < 16; ++i) ASSERT_EQ(AddOwnPicture(store, Shapes(i * 4), kDetailSimplest).error, "");
    ASSERT_TRUE(store.Save(OwnColouringName(1), store.Load(OwnOutlineName(1)).value()));
  }
  std::vector<std::pair<int, int>> pages;  // own page shown and pictures left after each removal
  const auto note = [&](Program& p, HeadlessPlatform&) {
    pages.push_back({p.own_page, static_cast<int>(OwnPictures(*p.platform.Work()).size())});
  };
  const auto remove = [](int number) {
    return [number](Program&, HeadlessPlatform& platform) { platform.AskRemoval(number); };
  };
  Session s(Kept());
  ToOwnPage(s).Click(kPageX, kPageY).Wait(1.0).Do(note);  // the second page: picture 1 alone
  s.Do(remove(1)).Wait(0.5).Do(note).Snap("after");
  s.Do(remove(99)).Wait(0.5).Do(note);  // none such: nothing changes
  s.Run();
  EXPECT_EQ(pages, (std::vector<std::pair<int, int>>{{1, 16}, {0, 15}, {0, 15}}));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "data" / OwnColouringName(1)));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "data" / OwnOutlineName(1)));

  // The same page as the program's own turning shows it.
  Session turned(Kept());
  ToOwnPage(turned).Snap("turned");
  turned.Run();
  EXPECT_EQ(CanvasDifference(s.snap("after"), turned.snap("turned")), "");

  // The last one gone, the chooser goes on to the first given page.
  {
    WorkFolder store(Data());
    for (int number = 2; number <= 15; ++number) ASSERT_TRUE(RemoveOwnPicture(store, number).removed);
  }
  int shown_page = -1;
  Session last(Kept());
  ToOwnPage(last).Do(remove(16)).Wait(0.5).Do([&](Program& p, HeadlessPlatform&) { shown_page = p.shown_page; });
  last.Run();
  EXPECT_EQ(shown_page, 0);
}

// Asked for while the picture is being coloured, the removal waits for the chooser:
// the colouring kept on leaving goes with it.
TEST_F(OwnPictureRuns, ARemovalAskedWhileColouringWaitsForTheChooser) {
  std::vector<std::uint8_t> outline;
  {
    WorkFolder store(Data());
    ASSERT_EQ(AddOwnPicture(store, Shapes(), kDetailDefault).error, "");
    outline = ReadOwnOutline(store, 1).value();
  }
  const auto [x, y] = PaperPoint(outline);
  std::vector<bool> kept;
  const auto note = [&](Program& p, HeadlessPlatform&) { kept.push_back(!OwnPictures(*p.platform.Work()).empty()); };
  int shown_page = -1;
  Session s(Kept());
  OpenCell(ToOwnPage(s), 1).Click(kCrayonX, kCrayonY).Wait(0.2).Click(x, y).Wait(0.3);
  s.Do([](Program&, HeadlessPlatform& platform) { platform.AskRemoval(1); }).Wait(0.5).Do(note);
  Answer(s, kNewX).Do(note).Do([&](Program& p, HeadlessPlatform&) { shown_page = p.shown_page; });
  s.Run();
  EXPECT_EQ(kept, (std::vector<bool>{true, false}));
  EXPECT_EQ(shown_page, 0);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "data" / OwnColouringName(1)));
}

TEST_F(OwnPictureRuns, ANewPictureNeverTakesOverTheColouringOfARemovedOne) {
  WorkFolder store(Data());
  ASSERT_EQ(AddOwnPicture(store, Shapes(), kDetailDefault).error, "");
  const std::vector<std::uint8_t> outline = store.Load(OwnOutlineName(1)).value();
  ASSERT_TRUE(RemoveOwnPicture(store, 1).removed);
  // Another window still colouring picture 1 keeps its colouring after the removal.
  ASSERT_TRUE(store.Save(OwnColouringName(1), outline));
  EXPECT_EQ(AddOwnPicture(store, Shapes(8), kDetailDefault).number, 1);
  EXPECT_FALSE(store.Load(OwnColouringName(1)));
}

TEST_F(OwnPictureRuns, ARemovalThatFailsKeepsThePictureAndSaysWhy) {
  WorkFolder store(Data());
  ASSERT_EQ(AddOwnPicture(store, Shapes(), kDetailDefault).error, "");
  EXPECT_EQ(RemoveOwnPicture(store, 2).message, "there is no picture 2 of your own");
  // A colouring that cannot be removed (a folder with a file in it, even for root).
  std::filesystem::create_directories(dir_ / "data" / OwnColouringName(1));
  std::ofstream(dir_ / "data" / OwnColouringName(1) / "x") << "x";
  const RemovedPicture removed = RemoveOwnPicture(store, 1);
  EXPECT_FALSE(removed.removed);
  EXPECT_TRUE(removed.message.starts_with("your picture 1 was not removed: cannot remove ")) << removed.message;
  EXPECT_EQ(OwnPictures(store), std::vector<int>{1});
}

}  // namespace
}  // namespace chromalo
