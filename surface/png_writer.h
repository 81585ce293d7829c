// PNG output: indexed pictures of page 0 (pixel value = colour number, palette = the
// current display palette) and plain RGB pictures. Pictures are encoded in memory
// and written through the file writer, so a file is whole or absent.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "surface/draw_surface.h"

namespace chromalo {

// Encodes an 8-bit indexed or an RGB PNG into `out`; returns the error, empty on
// success.
std::string EncodeIndexedPng(int width, int height, std::span<const std::uint8_t> pixels,
                             std::span<const Rgb> palette, std::vector<std::uint8_t>& out);
std::string EncodeRgbPng(int width, int height, std::span<const Rgb> pixels,
                         std::vector<std::uint8_t>& out);

// Write the PNG as `path`, replacing it; each returns the error, empty on success.
std::string WriteIndexedPng(const std::string& path, int width, int height,
                            std::span<const std::uint8_t> pixels, std::span<const Rgb> palette);
std::string WriteRgbPng(const std::string& path, int width, int height,
                        std::span<const Rgb> pixels);
// Page 0 of the graphics screen as an indexed PNG.
std::string WriteSurfacePng(const std::string& path, const DrawSurface& surface);

// Reads an 8-bit indexed PNG back into colour numbers (for reference-image tests).
bool ReadIndexedPng(const std::string& path, int& width, int& height,
                    std::vector<std::uint8_t>& pixels);

}  // namespace chromalo
