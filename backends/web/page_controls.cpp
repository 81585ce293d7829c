#include "backends/web/page_controls.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "program/layout.h"
#include "shell/buttons.h"

namespace chromalo {

namespace {

std::string Box(const HitRegion& r) {
  return "[" + std::to_string(r.x1) + "," + std::to_string(r.x2) + "," + std::to_string(r.y1) + "," +
         std::to_string(r.y2) + "]";
}

// The middle of a box, where a control's tap lands.
std::string Middle(const HitRegion& r) {
  return "[" + std::to_string((r.x1 + r.x2) / 2) + "," + std::to_string((r.y1 + r.y2) / 2) + "]";
}

// A control: its accessible name, the activities it shows in, where it taps.
std::string Control(std::string_view name, std::string_view shown, const HitRegion& tap) {
  return "{\"name\":\"" + std::string(name) + "\",\"in\":\"" + std::string(shown) + "\",\"tap\":" + Middle(tap) +
         ",\"box\":" + Box(tap) + "}";
}

}  // namespace

std::string PageControlsJson() {
  namespace l = layout;
  std::string crayons;
  for (int row = 1; row <= l::kSwatchRows; ++row) {
    for (int column = 1; column <= l::kSwatchColumns; ++column) {
      const int x = l::CrayonX(column), y = l::CrayonY(row);
      if (!crayons.empty()) crayons += ",";
      // The tap lands on the body's fill point; the body lies between the outline's
      // sides and above its foot band.
      crayons += "{\"name\":\"crayon " + std::to_string((row - 1) * l::kSwatchColumns + column) +
                 "\",\"tap\":[" + std::to_string(l::kCrayonFillX[column - 1]) + "," +
                 std::to_string(l::kCrayonFillY[row - 1]) + "],\"body\":" + Box({x + 1, x + 11, y + 1, y + 23}) +
                 ",\"outline\":[" + std::to_string(x) + "," + std::to_string(y + 12) + "]}";
    }
  }
  // A button standing in both the chooser and the canvas loops taps where both bands
  // meet, so one place serves.
  const HitRegion& quit = kQuitButton.place.hit;
  const HitRegion& quit_chooser = kQuitButton.place.chooser_hit;
  const HitRegion quit_both{quit.x1, quit.x2, std::max(quit.y1, quit_chooser.y1), std::min(quit.y2, quit_chooser.y2)};
  const std::string buttons = "[" + Control("S", "colouring", l::kSaverBox) + "," +
                              Control("Clear", "colouring", kClearButton.place.hit) + "," +
                              Control("New Picture", "colouring", kNewPictureButton.place.hit) + "," +
                              Control("Page", "chooser", kPageButton.place.chooser_hit) + "," +
                              Control("Timer", "chooser", l::kTimerBox) + "," +
                              Control("Quit", "chooser colouring", quit_both) + "," +
                              Control("YES", "dialog", l::kYes) + "," + Control("NO", "dialog", l::kNo) + "]";
  return "{\"canvas\":" + Box(l::kCanvasPixels) + ",\"canvasHit\":" + Box(l::kCanvas) +
         ",\"swatchPanel\":" + Box(l::kSwatchPanel) + ",\"timerBox\":" + Box(l::kTimerBox) +
         ",\"penLimits\":" + Box(l::kArrowDrawPenLimits) + ",\"crayons\":[" + crayons + "],\"buttons\":" + buttons +
         "}";
}

}  // namespace chromalo
