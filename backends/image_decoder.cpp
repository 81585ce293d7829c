#include "backends/image_decoder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gif_lib.h>
#include <libexif/exif-data.h>
#include <png.h>
#include <webp/decode.h>
#include <webp/demux.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string_view>
#include <utility>

#include "surface/image_size.h"

namespace chromalo {

namespace {

// Nothing decoded, and why.
DecodedImage Refused(std::string why) { return DecodedImage{{}, std::move(why)}; }

// PNG files are read by libpng's own simplified reader, which gives any kind (palette,
// grey, 16 bits, transparency) as 8-bit RGBA and says its errors to the caller rather
// than on standard error.
DecodedImage DecodePng(std::span<const std::uint8_t> bytes) {
  DecodedImage out;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    return Refused(std::string("it is not a PNG image that can be read (") + image.message + ")");
  }
  image.format = PNG_FORMAT_RGBA;
  out.image.width = static_cast<int>(image.width);
  out.image.height = static_cast<int>(image.height);
  out.image.rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, out.image.rgba.data(), 0, nullptr)) {
    out.error = std::string("it is not a PNG image that can be read (") + image.message + ")";
    out.image = {};
  }
  png_image_free(&image);
  return out;
}

// A GIF's first frame, composed on a transparent screen of the size its header
// declares (which the size rule has already judged); giflib reads it record by record,
// so the frames after the first are never decoded.
struct GifReader {
  std::span<const std::uint8_t> bytes;
  std::size_t at = 0;
};

int ReadGifBytes(GifFileType* gif, GifByteType* into, int wanted) {
  GifReader& reader = *static_cast<GifReader*>(gif->UserData);
  const std::size_t n = std::min(static_cast<std::size_t>(std::max(wanted, 0)), reader.bytes.size() - reader.at);
  std::memcpy(into, reader.bytes.data() + reader.at, n);
  reader.at += n;
  return static_cast<int>(n);
}

DecodedImage DecodeGif(std::span<const std::uint8_t> bytes) {
  DecodedImage out;
  GifReader reader{bytes};
  int error = 0;
  using Gif = std::unique_ptr<GifFileType, void (*)(GifFileType*)>;
  Gif gif(DGifOpen(&reader, ReadGifBytes, &error), [](GifFileType* g) { DGifCloseFile(g, nullptr); });
  const auto refuse = [](int code) {
    // Reading past the end is the only way a read fails here: the file is cut short.
    return Refused(std::string("it is not a GIF image that can be read (") +
                   (code == D_GIF_ERR_READ_FAILED ? "it is cut short" : GifErrorString(code)) + ")");
  };
  if (!gif) return refuse(error);
  RgbaImage& image = out.image;
  image.width = gif->SWidth;
  image.height = gif->SHeight;
  if (std::string problem = ImageSizeProblem({image.width, image.height}); !problem.empty()) {
    return Refused(std::move(problem));
  }
  int transparent = NO_TRANSPARENT_COLOR;
  for (;;) {
    GifRecordType record;
    if (DGifGetRecordType(gif.get(), &record) == GIF_ERROR) return refuse(gif->Error);
    if (record == TERMINATE_RECORD_TYPE) return Refused("it is a GIF file without any image in it");
    if (record == EXTENSION_RECORD_TYPE) {
      int code = 0;
      GifByteType* block = nullptr;
      if (DGifGetExtension(gif.get(), &code, &block) == GIF_ERROR) return refuse(gif->Error);
      if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4) {
        GraphicsControlBlock control;
        DGifExtensionToGCB(block[0], block + 1, &control);
        transparent = control.TransparentColor;
      }
      while (block) {
        if (DGifGetExtensionNext(gif.get(), &block) == GIF_ERROR) return refuse(gif->Error);
      }
      continue;
    }
    if (record != IMAGE_DESC_RECORD_TYPE) continue;
    if (DGifGetImageDesc(gif.get()) == GIF_ERROR) return refuse(gif->Error);
    break;
  }
  const GifImageDesc& frame = gif->Image;
  const ColorMapObject* colours = frame.ColorMap ? frame.ColorMap : gif->SColorMap;
  if (!colours) return refuse(D_GIF_ERR_NO_COLOR_MAP);
  // A frame may reach beyond the screen, where it is cut off, but it is decoded whole:
  // it is held to the same size rule as the screen.
  if (std::string problem = ImageSizeProblem({frame.Width, frame.Height}); !problem.empty()) {
    return Refused("its first frame " + problem.substr(3));
  }
  // Outside the frame, and where it is transparent, the screen stays clear (paper).
  image.rgba.assign(static_cast<std::size_t>(image.width) * image.height * 4, 0);
  std::vector<GifPixelType> line(static_cast<std::size_t>(frame.Width));
  // An interlaced frame's rows come every 8th from 0, every 8th from 4, every 4th from
  // 2, then every 2nd from 1.
  static constexpr int kPassStart[4] = {0, 4, 2, 1}, kPassStep[4] = {8, 8, 4, 2};
  const int passes = frame.Interlace ? 4 : 1;
  for (int pass = 0; pass < passes; ++pass) {
    const int step = frame.Interlace ? kPassStep[pass] : 1;
    for (int row = frame.Interlace ? kPassStart[pass] : 0; row < frame.Height; row += step) {
      if (DGifGetLine(gif.get(), line.data(), frame.Width) == GIF_ERROR) return refuse(gif->Error);
      const int y = frame.Top + row;
      if (y >= image.height) {
        if (frame.Interlace) continue;
        return out;  // the rest of the frame is below the screen
      }
      for (int column = 0; column < frame.Width && frame.Left + column < image.width; ++column) {
        const int index = line[static_cast<std::size_t>(column)];
        if (index == transparent || index >= colours->ColorCount) continue;
        const GifColorType& c = colours->Colors[index];
        std::uint8_t* p = image.rgba.data() + (static_cast<std::size_t>(y) * image.width + frame.Left + column) * 4;
        p[0] = c.Red, p[1] = c.Green, p[2] = c.Blue, p[3] = 255;
      }
    }
  }
  return out;
}

// A WebP image, still or animated, by its first frame: libwebp's demuxer finds the
// frame and checks it lies on the canvas, and the frame is decoded straight into its
// place on a transparent canvas, which is what it is composed on.
DecodedImage DecodeWebp(std::span<const std::uint8_t> bytes) {
  DecodedImage out;
  const WebPData data{bytes.data(), bytes.size()};
  using Demux = std::unique_ptr<WebPDemuxer, decltype(&WebPDemuxDelete)>;
  Demux demux(WebPDemux(&data), WebPDemuxDelete);
  WebPIterator frame{};
  if (!demux || !WebPDemuxGetFrame(demux.get(), 1, &frame)) return Refused("it is not a WebP image that can be read");
  RgbaImage& image = out.image;
  image.width = static_cast<int>(WebPDemuxGetI(demux.get(), WEBP_FF_CANVAS_WIDTH));
  image.height = static_cast<int>(WebPDemuxGetI(demux.get(), WEBP_FF_CANVAS_HEIGHT));
  if (std::string problem = ImageSizeProblem({image.width, image.height}); !problem.empty()) {
    WebPDemuxReleaseIterator(&frame);
    return Refused(std::move(problem));
  }
  image.rgba.assign(static_cast<std::size_t>(image.width) * image.height * 4, 0);
  const std::size_t stride = static_cast<std::size_t>(image.width) * 4;
  const std::size_t offset = static_cast<std::size_t>(frame.y_offset) * stride + static_cast<std::size_t>(frame.x_offset) * 4;
  const bool decoded = WebPDecodeRGBAInto(frame.fragment.bytes, frame.fragment.size, image.rgba.data() + offset,
                                          image.rgba.size() - offset, static_cast<int>(stride)) != nullptr;
  WebPDemuxReleaseIterator(&frame);
  if (!decoded) return Refused("it is not a WebP image that can be read");
  return out;
}

// The orientation a JPEG's EXIF data gives (1 upright when it has none), read by
// libexif; only the first directory is looked at, as image viewers do.
int JpegOrientation(std::span<const std::uint8_t> bytes) {
  using Exif = std::unique_ptr<ExifData, decltype(&exif_data_unref)>;
  Exif exif(exif_data_new(), exif_data_unref);
  if (!exif) return 1;
  // Read as it is: no entries added or dropped to suit the standard.
  exif_data_unset_option(exif.get(), EXIF_DATA_OPTION_FOLLOW_SPECIFICATION);
  exif_data_load_data(exif.get(), bytes.data(), static_cast<unsigned>(bytes.size()));
  const ExifEntry* entry = exif_content_get_entry(exif->ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION);
  if (!entry || entry->format != EXIF_FORMAT_SHORT || entry->components < 1 || entry->size < 2) return 1;
  const int orientation = exif_get_short(entry->data, exif_data_get_byte_order(exif.get()));
  return orientation >= 1 && orientation <= 8 ? orientation : 1;
}

// The image as shown under an EXIF orientation (2 to 8: mirrored, turned or both).
RgbaImage Oriented(const RgbaImage& image, int orientation) {
  const int w = image.width, h = image.height;
  const bool swapped = orientation >= 5;
  RgbaImage out{swapped ? h : w, swapped ? w : h, std::vector<std::uint8_t>(image.rgba.size())};
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) {
      // Where in the stored image the pixel shown at (x, y) is.
      int sx = x, sy = y;
      switch (orientation) {
        case 2: sx = w - 1 - x; break;                    // mirrored left to right
        case 3: sx = w - 1 - x, sy = h - 1 - y; break;    // upside down
        case 4: sy = h - 1 - y; break;                    // mirrored top to bottom
        case 5: sx = y, sy = x; break;                    // mirrored along the main diagonal
        case 6: sx = y, sy = h - 1 - x; break;            // to be turned a quarter clockwise
        case 7: sx = w - 1 - y, sy = h - 1 - x; break;    // mirrored along the other diagonal
        case 8: sx = w - 1 - y, sy = x; break;            // to be turned a quarter anticlockwise
      }
      std::memcpy(out.rgba.data() + (static_cast<std::size_t>(y) * out.width + x) * 4,
                  image.rgba.data() + (static_cast<std::size_t>(sy) * w + sx) * 4, 4);
    }
  }
  return out;
}

bool Starts(std::span<const std::uint8_t> bytes, std::string_view with, std::size_t at = 0) {
  return bytes.size() >= at + with.size() && std::memcmp(bytes.data() + at, with.data(), with.size()) == 0;
}

}  // namespace

DecodedImage DecodeImage(std::span<const std::uint8_t> bytes) {
  DecodedImage out;
  // The size the header declares is checked before any pixel is decoded. JPEG goes to
  // the image library; PNG, GIF and WebP each to their own format's library (the image
  // library's GIF reader crashes on some damaged files, and it refuses animated WebP).
  if (std::string problem = ImageFileProblem(bytes, bytes.size()); !problem.empty()) return Refused(std::move(problem));
  if (Starts(bytes, "\x89PNG\r\n\x1a\n")) return DecodePng(bytes);
  if (Starts(bytes, "GIF")) return DecodeGif(bytes);
  if (Starts(bytes, "RIFF") && Starts(bytes, "WEBP", 8)) return DecodeWebp(bytes);
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!source) return Refused("it cannot be read");
  using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
  Surface decoded(IMG_Load_RW(source, 1), SDL_FreeSurface);
  if (!decoded) return Refused(std::string("it is not an image that can be read (") + IMG_GetError() + ")");
  if (std::string problem = ImageSizeProblem({decoded->w, decoded->h}); !problem.empty()) {
    return Refused(std::move(problem));
  }
  Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  decoded.reset();
  if (!rgba) return Refused("there is not enough memory for it");
  out.image.width = rgba->w;
  out.image.height = rgba->h;
  out.image.rgba.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(out.image.rgba.data() + static_cast<std::size_t>(y) * rgba->w * 4,
                static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                static_cast<std::size_t>(rgba->w) * 4);
  }
  rgba.reset();
  // Only JPEG gets here: a photo taken sideways is turned as its camera said.
  if (const int orientation = JpegOrientation(bytes); orientation > 1) {
    out.image = Oriented(out.image, orientation);
  }
  return out;
}

GivenImage ReadImageFile(const std::string& path) {
  GivenImage given;
  given.name = path;
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) {
    given.error = ec.message();
  } else if (size > kLargestImageFile) {
    given.error = ImageFileProblem({}, size);
  } else {
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    if (in.bad()) {
      given.error = "it cannot be read";
    } else {
      DecodedImage decoded = DecodeImage(bytes);
      given.error = std::move(decoded.error);
      given.image = std::move(decoded.image);
    }
  }
  return given;
}

}  // namespace chromalo
