// The how-to-play table as the plain text that `--help` prints.
#include "shell/how_to_play.h"

#include <algorithm>

namespace chromalo {

std::string HowToPlayText() {
  std::size_t width = 0;
  for (const HowToPlayEntry& e : kHowToPlay) width = std::max(width, e.input.size());
  std::string out;
  std::string_view screen;
  for (const HowToPlayEntry& e : kHowToPlay) {
    if (e.screen != screen) {
      screen = e.screen;
      out.append("  ").append(screen).append(":\n");
    }
    out.append("    ").append(e.input).append(width + 2 - e.input.size(), ' ').append(e.effect).append("\n");
  }
  return out;
}

}  // namespace chromalo
