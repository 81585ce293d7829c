// Fuzzes the drawing-command language: any input either draws or stops with its
// defined fatal error, and never reaches outside the surface.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "surface/commands.h"
#include "surface/errors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static chromalo::DrawSurface surface;
  surface.EnterGraphicsMode();
  // The first byte picks a viewport, as Arrow Draw and the clipped picture use one.
  if (size > 0 && (data[0] & 1)) surface.SetViewport(13, 28, 499, 298);
  try {
    chromalo::RunDrawCommands(surface, std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const chromalo::FatalError&) {
  }
  return 0;
}
