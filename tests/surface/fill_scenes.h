// Outline pictures on which boundary fills are compared and timed: mazes of short
// spans where a fill meets the same rows again and again, and open regions.
#pragma once

#include "surface/draw_surface.h"

namespace chromalo::fill_scenes {

enum class Scene { kBricks, kComb, kSerpentine, kSpiral, kHoles, kScreen, kCanvas, kPicture };

struct Setup {
  DrawSurface surface;
  int x = 0, y = 0;  // a seed inside the region
};

// The walls of the brick maze: x mod 4 = 3 on even rows, x mod 4 = 1 on odd rows.
inline bool BrickWall(int x, int y) { return x % 4 == (y % 2 ? 1 : 3); }

// The picture in colour-7 outlines on a black page, with its seed.
Setup MakeScene(Scene scene);

}  // namespace chromalo::fill_scenes
