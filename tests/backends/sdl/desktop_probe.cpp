// A small program on the desktop backend for probe_test.sh: it shows a known picture
// with a known pointer image and reports on standard output what the backend gives
// it (mouse samples, key texts, clock readings around tones and the closing wait).
//
// Picture: 16 columns 40 pixels wide, column c in colour c. Pointer, hot spot (8, 0):
// in rows 0-7 the left half inverts (cursor mask 0xFF00), in rows 8-15 the left half
// is blanked to black (screen mask 0x00FF). Pointer window x 0..632, y 0..320.
//
// Keys typed act on it: "T" plays 1 s of tones, "P" moves the pointer to (380, 308),
// "H" hides the pointer, "X" shows the closing screen and ends after Finish().
// "F", "G" and "U" give the window a touch screen's finger events, as SDL delivers
// them: finger 1 down in the window's middle; finger 1 moved to a quarter of its
// width, with a second finger down and up meanwhile; finger 1 up. "D" drops the image
// file CHROMALO_PROBE_DROP onto the window and "E" a file that is no image; what the
// backend gives for it is reported.
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "surface/draw_surface.h"
#include "surface/platform.h"
#include "backends/sdl/sdl_platform.h"

#include <SDL.h>

namespace chromalo {
namespace {

double Seconds(const TimeOfDay& t) {
  return ((t.hours * 60 + t.minutes) * 60 + t.seconds) + t.hundredths / 100.0;
}

void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.type = type;
  event.tfinger.touchId = 1;
  event.tfinger.fingerId = finger;
  event.tfinger.x = x;
  event.tfinger.y = y;
  event.tfinger.pressure = 1;
  SDL_PushEvent(&event);
}

std::string Hex(const std::string& key) {
  std::string out;
  char buf[4];
  for (unsigned char c : key) {
    std::snprintf(buf, sizeof buf, out.empty() ? "%02X" : " %02X", c);
    out += buf;
  }
  return out;
}

int Run(Platform& platform) {
  DrawSurface surface;
  platform.Attach(surface);
  surface.EnterGraphicsMode();
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x) surface.PutPixel(x, y, static_cast<std::uint8_t>(x / 40));

  PointerShape shape;
  for (int row = 0; row < 16; ++row) {
    shape.screen_mask[row] = row < 8 ? 0xFFFF : 0x00FF;
    shape.cursor_mask[row] = row < 8 ? 0xFF00 : 0x0000;
  }
  shape.hot_x = 8;
  shape.hot_y = 0;
  platform.SetPointerWindow(0, 0, 632, 320);
  platform.SetPointerShape(shape);
  platform.SetPointerVisible(true);
  std::printf("ready\n");
  std::fflush(stdout);

  MouseSample last{-1, -1, -1};
  for (;;) {
    const MouseSample m = platform.ReadMouse();
    if (m.x != last.x || m.y != last.y || m.buttons != last.buttons) {
      std::printf("mouse %d %d %d\n", m.x, m.y, m.buttons);
      last = m;
    }
    const std::string key = platform.ReadKey();
    if (!key.empty()) {
      std::printf("key %s\n", Hex(key).c_str());
      std::fflush(stdout);
    }
    if (key == "T") {
      // 583 ticks are one second of the sound clock; two notes and a rest.
      const Tone tones[] = {{440, 233}, {0, 117}, {880, 233}};
      const double before = Seconds(platform.ReadClock());
      platform.PlayTones(tones);
      const double after = Seconds(platform.ReadClock());
      std::printf("tones %.2f\n", after - before);
    } else if (key == "P") {
      platform.SetPointerPosition(380, 308);
    } else if (key == "F") {
      PushFinger(SDL_FINGERDOWN, 1, 0.5f, 0.5f);
    } else if (key == "G") {
      PushFinger(SDL_FINGERDOWN, 2, 0.75f, 0.25f);
      PushFinger(SDL_FINGERMOTION, 2, 0.8f, 0.25f);
      PushFinger(SDL_FINGERMOTION, 1, 0.25f, 0.5f);
      PushFinger(SDL_FINGERUP, 2, 0.8f, 0.25f);
    } else if (key == "U") {
      PushFinger(SDL_FINGERUP, 1, 0.25f, 0.5f);
    } else if (key == "D" || key == "E") {
      // A file dropped onto the window, as SDL delivers it: CHROMALO_PROBE_DROP (D) or
      // a file that is no image (E).
      const char* file = key == "D" ? std::getenv("CHROMALO_PROBE_DROP") : "/etc/hostname";
      SDL_Event event{};
      event.type = SDL_DROPFILE;
      event.drop.file = SDL_strdup(file ? file : "");
      SDL_PushEvent(&event);
    }
    if (const std::optional<GivenImage> given = platform.TakeGivenImage()) {
      if (given->error.empty()) {
        std::printf("given %d %d\n", given->image.width, given->image.height);
      } else {
        std::printf("given not: %s\n", given->error.c_str());
      }
    } else if (key == "H") {
      platform.SetPointerVisible(false);
    } else if (key == "X") {
      surface.EnterTextMode();
      surface.SetTextPosition(4, 31);
      surface.SetForegroundColour(1, 7);
      surface.WriteText("  PROBE  ");
      const double before = Seconds(platform.ReadClock());
      platform.Finish();
      const double after = Seconds(platform.ReadClock());
      std::printf("finished %.2f\n", after - before);
      std::fflush(stdout);
      return 0;
    }
    std::fflush(stdout);
  }
}

}  // namespace
}  // namespace chromalo

int main() {
  std::unique_ptr<chromalo::Platform> platform;
  try {
    // CHROMALO_PROBE_FINISH_MS lengthens the closing wait, so that a test can show
    // that a click ends it however long the test takes to send the click.
    chromalo::DesktopOptions options;
    if (const char* ms = std::getenv("CHROMALO_PROBE_FINISH_MS")) options.finish_timeout_ms = std::atoi(ms);
    platform = chromalo::CreateDesktopPlatform(options);
  } catch (const chromalo::NoDisplayError& e) {
    std::fprintf(stderr, "no display: %s\n", e.what());
    return 3;
  }
  try {
    return chromalo::Run(*platform);
  } catch (const chromalo::ProgramExit& exit) {
    std::printf("exit %d\n", exit.status);
    return exit.status;
  }
}
