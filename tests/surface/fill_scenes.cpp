#include "tests/surface/fill_scenes.h"

#include <algorithm>

#include "pictures/chooser_pages.h"
#include "program/text_grid.h"

namespace chromalo::fill_scenes {
namespace {

constexpr int kOutline = 7;

void Wall(DrawSurface& s, int x, int y) { s.PutPixel(x, y, kOutline); }

// A square spiral corridor one pixel wide between walls one pixel wide, carved
// out of a screen of walls from the top-left corner inwards.
void DrawSpiral(DrawSurface& s) {
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x) Wall(s, x, y);
  const auto carve = [&s](int x1, int y1, int x2, int y2) {
    for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y)
      for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x) s.PutPixel(x, y, 0);
  };
  // Each leg runs along one side of the box still open, which then shrinks by
  // two pixels on that side: one for the corridor, one for the wall beside it.
  int l = 1, t = 1, r = kScreenWidth - 2, b = kScreenHeight - 2;
  while (l <= r && t <= b) {
    carve(l == 1 ? l : l - 1, t, r, t);  // joins the left leg before it
    t += 2;
    if (t > b) break;
    carve(r, t - 1, r, b);
    r -= 2;
    if (l > r) break;
    carve(r + 1, b, l, b);
    b -= 2;
    if (t > b) break;
    carve(l, b + 1, l, t);
    l += 2;
  }
}

}  // namespace

Setup MakeScene(Scene scene) {
  Setup set;
  DrawSurface& s = set.surface;
  switch (scene) {
    case Scene::kBricks:
      for (int y = 0; y < kScreenHeight; ++y)
        for (int x = y % 2 ? 1 : 3; x < kScreenWidth; x += 4) Wall(s, x, y);
      break;
    case Scene::kComb:  // one-pixel channels hanging from the top row
      for (int x = 1; x < kScreenWidth; x += 2)
        for (int y = 1; y < kScreenHeight; ++y) Wall(s, x, y);
      break;
    case Scene::kSerpentine:  // one-pixel corridors joined at alternate ends
      for (int y = 1; y < kScreenHeight; y += 2)
        for (int x = 0; x < kScreenWidth; ++x)
          if (x != ((y / 2) % 2 ? 0 : kScreenWidth - 1)) Wall(s, x, y);
      break;
    case Scene::kSpiral:
      DrawSpiral(s);
      set.x = 1;
      set.y = 1;
      break;
    case Scene::kHoles:  // a one-pixel hole at every other pixel of every other row
      for (int y = 0; y < kScreenHeight; y += 2)
        for (int x = 0; x < kScreenWidth; x += 2) Wall(s, x, y);
      set.x = 1;
      break;
    case Scene::kScreen:
      set.x = 320;
      set.y = 175;
      break;
    case Scene::kCanvas:
      ClearCanvas(s);
      set.x = 200;
      set.y = 150;
      break;
    case Scene::kPicture:  // the sky around the figure of picture 1
      ClearCanvas(s);
      DrawPicture(s, "set1", 1);
      set.x = 20;
      set.y = 35;
      break;
  }
  return set;
}

}  // namespace chromalo::fill_scenes
