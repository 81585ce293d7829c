// The table of chooser pages agrees with the picture files in the tree and with the
// documents that count the pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "pictures/chooser_pages.h"

namespace chromalo {
namespace {

namespace fs = std::filesystem;

// The build must define this macro as the source tree's root, because the tests read the sources
// and documents from there at run time.
const fs::path kRoot = CHROMALO_SOURCE_DIR;

// A file that can't be opened gives an empty string and no error; the document test catches that
// through its check that at least one count was found.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(ChooserPages, EveryPictureFileInTheTreeIsOnAPageAndEveryPageHasItsPictures) {
  std::map<std::string, int> files;  // folder: picture files in it
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kRoot / "pictures")) {
    // The whole name must match with exactly two digits: picture_07.cpp counts, picture_7.cpp does
    // not. Files are counted under the bare name of their parent folder, so that name must equal
    // the page's folder.
    if (std::regex_match(entry.path().filename().string(), std::regex(R"(picture_\d\d\.cpp)"))) {
      ++files[entry.path().parent_path().filename().string()];
    }
  }
  std::map<std::string, int> listed;
  for (const ChooserPage& page : ChooserPages()) {
    if (page.shows != PageShows::kPictures) continue;
    listed[std::string(page.folder)] = page.pictures;
    for (int n = 1; n <= page.pictures; ++n) {
      EXPECT_FALSE(PictureOps(page.folder, n).empty()) << page.folder << " picture " << n;
      EXPECT_FALSE(ThumbnailOps(page.folder, n).empty()) << page.folder << " thumbnail " << n;
    }
    // Pictures are numbered from 1, so both 0 and one past the page's count must give nothing; the
    // second check catches a count that is set too low.
    EXPECT_TRUE(PictureOps(page.folder, page.pictures + 1).empty()) << page.folder;
    EXPECT_TRUE(PictureOps(page.folder, 0).empty()) << page.folder;
  }
  // Comparing whole maps works both ways: a folder without a page, a page without files and a
  // differing count all fail.
  EXPECT_EQ(files, listed);
  EXPECT_TRUE(PictureOps("no-such-folder", 1).empty());
}

// The Page button's round: every page in turn, or without the added pages the first
// three as they always were.
TEST(ChooserPages, ThePageButtonVisitsEveryPageOrOnlyTheFirstThree) {
  for (const bool added : {true, false}) {
    std::string round;
    int page = 0;
    // The round ends only when NextPage comes back to page 0, so page 0 must be part of the cycle:
    // 0, 1, 2, 3, 0 with the added pages and 0, 1, 2, 0 without them.
    do {
      round += std::string(ChooserPages()[static_cast<std::size_t>(page)].label) + ", ";
      page = NextPage(page, added);
    } while (page != 0);
    EXPECT_EQ(round, added ? "Page 1, Page 2, Page 3, Page 4, " : "Page 1, Page 2, Page 3, ") << added;
  }
}

TEST(ChooserPages, TheDocumentsCountThePicturesOfTheTable) {
  const std::string total = std::to_string(PictureTotal());
  const std::regex count(R"((\d+) line pictures|All (\d+) pictures)");
  for (const char* document : {"README.md", "packaging/chromalo.6", "packaging/org.example.chromalo.metainfo.xml",
                               "CMakeLists.txt"}) {
    const std::string text = ReadFile(kRoot / document);
    int found = 0;
    for (auto m = std::sregex_iterator(text.begin(), text.end(), count); m != std::sregex_iterator(); ++m, ++found) {
      // Only one side of the pattern matches at a time, so the number is in group 1 for "N line
      // pictures" and in group 2 for "All N pictures".
      EXPECT_EQ((*m)[1].matched ? (*m)[1].str() : (*m)[2].str(), total) << document << ": " << m->str();
    }
    // Without this check, a document whose wording no longer fits the pattern would pass with
    // nothing compared.
    EXPECT_GT(found, 0) << document << " does not count the pictures";
  }
}

}  // namespace
}  // namespace chromalo
