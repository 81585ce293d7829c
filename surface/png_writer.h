// PNG output: indexed pictures of page 0 (pixel value = colour number, palette = the
// current display palette) and plain RGB pictures.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "surface/draw_surface.h"

namespace chromalo {

// Writes an 8-bit indexed PNG; false (and errno set) when the file cannot be written.
bool WriteIndexedPng(const std::string& path, int width, int height,
                     std::span<const std::uint8_t> pixels, std::span<const Rgb> palette);
bool WriteRgbPng(const std::string& path, int width, int height, std::span<const Rgb> pixels);

// Page 0 of the graphics screen as an indexed PNG.
bool WriteSurfacePng(const std::string& path, const DrawSurface& surface);

// Reads an 8-bit indexed PNG back into colour numbers (for reference-image tests).
bool ReadIndexedPng(const std::string& path, int& width, int& height,
                    std::vector<std::uint8_t>& pixels);

}  // namespace chromalo
