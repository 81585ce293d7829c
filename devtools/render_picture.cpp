// Development tool: draws a picture or a chooser page of thumbnails into a cleared
// canvas and writes it as a PNG. With --regions every closed black region of the
// canvas is filled with its own colour, which shows outlines that leak.
//
//   chromalo_render FOLDER N out.png [--regions]   picture N of pictures/FOLDER/
//   chromalo_render pageN out.png                   the thumbnails of chooser page N
#include <cstdio>
#include <cstdlib>
#include <string>

#include "pictures/chooser_pages.h"
#include "program/text_grid.h"
#include "shell/chooser.h"
#include "surface/fill.h"
#include "surface/png_writer.h"

using namespace chromalo;

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: chromalo_render FOLDER N out.png [--regions] | pageN out.png\n");
    return 2;
  }
  const std::string what = argv[1];
  DrawSurface s;
  ClearCanvas(s);
  std::string out;
  bool regions = false;
  if (what.starts_with("page")) {
    const int page = std::atoi(what.c_str() + 4);
    if (page < 1 || page > static_cast<int>(ChooserPages().size())) return 2;
    DrawChooserGrid(s);
    DrawThumbnails(s, ChooserPages()[static_cast<std::size_t>(page) - 1]);
    out = argv[2];
  } else {
    if (argc < 4) return 2;
    const int n = std::atoi(argv[2]);
    if (PictureOps(what, n).empty()) {
      std::fprintf(stderr, "chromalo_render: pictures/%s/ has no picture %d\n", what.c_str(), n);
      return 2;
    }
    DrawPicture(s, what, n);
    out = argv[3];
    regions = argc > 4 && std::string(argv[4]) == "--regions";
  }
  if (regions) {
    // Fill each black region inside the canvas frame with the next of 13 colours.
    const int colours[] = {1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14, 8};
    int next = 0;
    int count = 0;
    for (int y = 29; y <= 297; ++y) {
      for (int x = 15; x <= 497; ++x) {
        if (s.GetPixel(x, y) == 0) {
          FillRegion(s, PointArg::At(x, y), colours[next++ % 13], 7);
          ++count;
        }
      }
    }
    std::printf("%d regions\n", count);
  }
  if (const std::string error = WriteSurfacePng(out, s); !error.empty()) {
    std::fprintf(stderr, "cannot write '%s': %s\n", out.c_str(), error.c_str());
    return 1;
  }
  return 0;
}
