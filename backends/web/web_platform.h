// The browser backend (WebAssembly): the surface drawn to the page's canvas at 4:3
// with the pointer composed on it, mouse and keys from the page's events, square-wave
// tones through the page's audio, the browser's clock, poll points that yield to
// the browser so that the page stays responsive, and the child's work kept in the
// page's database (see web_store.h).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "surface/draw_surface.h"
#include "backends/key_buffer.h"
#include "backends/presentation.h"
#include "backends/quiet_polls.h"
#include "backends/web/web_parents.h"
#include "backends/web/web_store.h"
#include "surface/platform.h"

namespace chromalo {

// Shows size x size RGBA pixels as the page's icon.
void SetPageIcon(std::span<const std::uint8_t> rgba, int size);
// Puts the how-to-play text into the page's help panel.
void SetPageHelp(const std::string& text);
// Gives the page's touch layout the places its controls stand for (page_controls.h).
void SetPageControls(const std::string& json);

class WebPlatform final : public Platform {
 public:
  WebPlatform();
  ~WebPlatform() override;
  WebPlatform(const WebPlatform&) = delete;
  WebPlatform& operator=(const WebPlatform&) = delete;

  void Attach(const DrawSurface& surface) override { surface_ = &surface; }
  MouseSample ReadMouse() override;
  std::string ReadKey() override;
  TimeOfDay ReadClock() override;
  void PlayTones(std::span<const Tone> tones) override;
  void ClockWaitUntil(int day_hundredths) override { quiet_.ClockHint(day_hundredths); }
  bool HasMouse() const override { return true; }
  bool ShiftHeld() const override { return PageShiftHeld(); }
  void Print(const PrintPicture& picture) override { PrintInPage(picture); }
  // Without sound the page's audio is never started.
  void SetSound(bool on);
  void FlushKeys() override { keys_.Clear(); }
  void SetKeysAside(bool aside) override { keys_.SetAside(aside); }
  void TakeCommandKeys(unsigned commands) override { keys_.TakeCommands(commands); }
  CommandKey ReadCommand() override { return keys_.PopCommand(); }
  void SetPointerWindow(int x1, int y1, int x2, int y2) override;
  void SetPointerPosition(int x, int y) override;
  void SetPointerShape(const PointerShape& shape) override { pointer_.shape = shape; }
  void SetPointerVisible(bool visible) override { pointer_.visible = visible; }
  void ForgetReleasedPresses() override;
  void ForgetPresses() override;
  void SetClickKey(std::string key) override;
  void SetActivity(Activity activity) override;
  void Finish() override;
  // Kept in the page's database, or nothing with `?nosave` in the page's address.
  WorkStore* Work() override { return work_.get(); }

  // The program has ended: shows the last picture, marks the page as ended and stops
  // listening to the page's events. `error` is shown over the canvas when not empty.
  void End(int status, const std::string& error);

  // Event handlers, called from the page's event callbacks (pointer events and the
  // on-screen keypad's keys wait in the page until TakeInput).
  void OnFocusLost() {
    TakeInput();
    pointer_.Release(7);
  }
  // True when the key gave a key text (the browser's own action is then suppressed).
  bool OnKey(const std::string& text, bool shift = false);

 private:
  void Poll();
  // Applies the pointer events and keypad keys that have come in.
  void TakeInput();
  // Hands the processor to the browser for about `ms` milliseconds, presenting first.
  void Yield(double ms);

  // Hands the processor to the page until input comes or an answer can differ.
  void WaitQuietly();
  // The pointer as it is drawn over the picture now.
  ShownPointer DrawnPointer() const;
  // Sends what changed on screen to the canvas.
  void Present();

  const DrawSurface* surface_ = nullptr;
  KeyBuffer keys_;
  PointerRecord pointer_;
  bool listening_ = false;

  double next_poll_ = 0;      // when the next poll point is due (ms of the page clock)
  double last_yield_ = 0;
  double last_activity_ = 0;  // last input event or change on screen
  double last_present_ = -1e9;

  std::unique_ptr<WebStore> work_;
  std::unique_ptr<ShownTiles> shown_ = std::make_unique<ShownTiles>();
  std::vector<std::uint8_t> rgba_;
  std::vector<int> rects_;

  QuietPolls quiet_;
  int free_polls_ = 0;
  Activity activity_ = Activity::kWholeScreen;
  bool touch_last_ = false;  // set by the touch layout: the pointer is not drawn  // polls after a wait that are not paced
};

}  // namespace chromalo
