// The README, the manual page and `--help` list the same clicks and keys as the
// program's own table, in its order.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "pictures/chooser_pages.h"
#include "shell/how_to_play.h"

namespace chromalo {
namespace {

using Rows = std::vector<std::string>;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

Rows TableRows() {
  Rows rows;
  for (const HowToPlayEntry& e : kHowToPlay) {
    rows.push_back(std::string(e.screen) + " / " + std::string(e.input) + " / " + std::string(e.effect));
  }
  return rows;
}

// The rows of the README's "How to play" section: "### screen" headings, each with a
// table of "| input | effect |" lines under a header line and a separator.
Rows ReadmeRows(const std::string& readme) {
  std::istringstream in(readme);
  std::string line, screen;
  bool inside = false;
  Rows rows;
  while (std::getline(in, line)) {
    if (line.starts_with("## ")) inside = line == "## How to play";
    if (!inside) continue;
    if (line.starts_with("### ")) screen = line.substr(4);
    if (!line.starts_with("| ") || line.starts_with("| Click or key |")) continue;
    const std::size_t bar = line.find(" | ");
    if (bar == std::string::npos || !line.ends_with(" |")) continue;
    rows.push_back(screen + " / " + line.substr(2, bar - 2) + " / " +
                   line.substr(bar + 3, line.size() - bar - 5));
  }
  return rows;
}

// The rows of the manual page's HOW TO PLAY section: ".SS screen", then per entry
// ".TP", ".B input" and the effect on the next line.
Rows ManPageRows(const std::string& page) {
  auto plain = [](std::string s) {
    for (std::size_t at; (at = s.find("\\-")) != std::string::npos;) s.replace(at, 2, "-");
    return s;
  };
  std::istringstream in(page);
  std::string line, screen, input;
  bool inside = false, effect_next = false;
  Rows rows;
  while (std::getline(in, line)) {
    if (line.starts_with(".SH ")) inside = line == ".SH HOW TO PLAY";
    if (!inside) continue;
    if (effect_next) {
      rows.push_back(screen + " / " + input + " / " + plain(line));
      effect_next = false;
    } else if (line.starts_with(".SS ")) {
      screen = plain(line.substr(4));
    } else if (line.starts_with(".B ")) {
      input = plain(line.substr(3));
      effect_next = true;
    }
  }
  return rows;
}

TEST(HowToPlay, ReadmeAndManualPageListTheProgramsTable) {
  EXPECT_EQ(ReadmeRows(ReadFile(std::string(CHROMALO_SOURCE_DIR) + "/README.md")), TableRows());
  EXPECT_EQ(ManPageRows(ReadFile(std::string(CHROMALO_SOURCE_DIR) + "/packaging/chromalo.6")),
            TableRows());
}

TEST(HowToPlay, HelpPrintsEveryEntryUnderItsScreen) {
  FILE* out = popen((std::string("'") + CHROMALO_BINARY + "' --help").c_str(), "r");
  ASSERT_NE(out, nullptr);
  std::string help;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, out)) > 0;) help.append(buffer, n);
  ASSERT_EQ(pclose(out), 0);
  std::size_t at = help.find("How to play:");
  ASSERT_NE(at, std::string::npos) << help;
  std::string_view screen;
  for (const HowToPlayEntry& e : kHowToPlay) {
    if (e.screen != screen) {
      screen = e.screen;
      at = help.find("  " + std::string(screen) + ":\n", at);
      ASSERT_NE(at, std::string::npos) << "no heading " << screen;
    }
    at = help.find("    " + std::string(e.input), at);
    ASSERT_NE(at, std::string::npos) << e.input;
    const std::string line = help.substr(at, help.find('\n', at) - at);
    EXPECT_NE(line.find(e.effect), std::string::npos) << line;
  }
}

// The chooser's rows name the pages by their places in the table of pages.
TEST(HowToPlay, TheChooserRowsNameThePagesOfTheTable) {
  const auto pages = ChooserPages();
  std::string arrow_draw, drawings;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    const std::string name = "page " + std::to_string(i + 1);
    if (pages[i].arrow_draw) arrow_draw = "the last cell of " + name + " opens Arrow Draw";
    if (pages[i].shows == PageShows::kKeptDrawings) drawings = name + " shows your drawings";
  }
  const std::string turn = "(after page " + std::to_string(GivenPageCount()) + ", page 1)";
  std::string chooser;
  for (const HowToPlayEntry& e : kHowToPlay) {
    if (e.screen == "Chooser") chooser += std::string(e.effect) + "\n";
  }
  for (const std::string& phrase : {arrow_draw, drawings, turn}) {
    EXPECT_NE(chooser.find(phrase), std::string::npos) << phrase;
  }
}

}  // namespace
}  // namespace chromalo
