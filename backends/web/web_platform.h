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

#include "backends/given_images.h"
#include "backends/web/web_store.h"
#include "backends/presentation.h"
#include "backends/window_core.h"

namespace chromalo {

// Shows size x size RGBA pixels as the page's icon.
void SetPageIcon(std::span<const std::uint8_t> rgba, int size);
// Puts the how-to-play text into the page's help panel.
void SetPageHelp(const std::string& text);
// Gives the page's touch layout the places its controls stand for (page_controls.h).
void SetPageControls(const std::string& json);

struct WebOptions {
  bool no_mouse = false;  // `?nomouse` in the page's address
  bool keep = true;       // not with `?nosave`
};
// The options in the page's address.
WebOptions WebPageOptions();

class WebPlatform final : public WindowCore {
 public:
  explicit WebPlatform(const WebOptions& options);
  ~WebPlatform() override;
  WebPlatform(const WebPlatform&) = delete;
  WebPlatform& operator=(const WebPlatform&) = delete;

  bool ShiftHeld() const override;
  void Print(const PrintPicture& picture) override;
  // Without sound the page's audio is never started.
  void SetSound(bool on);
  void SetActivity(Activity activity) override;
  void Finish() override;
  // Kept in the page's database, or nothing with `?nosave` in the page's address.
  WorkStore* Work() override { return work_.get(); }

  // The program has ended: shows the last picture, marks the page as ended and stops
  // listening to the page's events. `error` is shown over the canvas when not empty.
  void End(int status, const std::string& error);

  // Event handlers, called from the page's event callbacks (pointer events, the
  // on-screen keypad's keys and the keyboard's keys wait in the page's input queue
  // until TakeEvents).
  void OnFocusLost() {
    TakeEvents();
    PointerReleased(7);
  }
  // True when the key gave a key text (the browser's own action is then suppressed).
  bool OnKey(const std::string& text, bool shift);

  // An image file given through the page (its control or a drop), decoded by the
  // page, waits here for the program.
  void GiveImage(GivenImage image) { given_.Give(std::move(image)); }
  std::optional<GivenImage> TakeGivenImage() override { return given_.Take(); }
  // A picture of one's own the page's help panel asked to remove waits here.
  void AskRemoval(int number) { removals_.Give(number); }
  std::optional<int> TakeRemoval() override { return removals_.Take(); }
  // Shown in the page's message line and the console.
  void Tell(const std::string& message) override;

  // The page shows the picture in a canvas of w x h device pixels (0 x 0: not, the
  // page draws it from the picture's own pixels): the picture scaled to that size,
  // as RGBA bytes, which presents then keep up to date. Null without a picture yet.
  const std::uint8_t* ShowScaled(int w, int h);
  // The shown picture as 640 x 350 RGBA bytes.
  const std::uint8_t* ShownRgba();

 private:
  // What the window core leaves to the backend.
  double NowMs() const override;
  TimeOfDay LocalTime() const override;
  double MsToNextHundredth() const override;
  // Applies the pointer events and keys that have come in.
  void TakeEvents() override;
  void Sleep(double ms) override;
  void WaitForInput(double ms) override;
  // Sends what changed on screen to the canvas.
  void Present(bool redraw) override;
  void QueueTones(std::span<const Tone> tones) override;
  // Tells the touch layout how many keys still wait.
  void KeyRead(int waiting) override;

  bool listening_ = false;
  std::unique_ptr<WebStore> work_;
  // Converts the rectangles of the shown picture to RGBA bytes, one after another.
  void ToRgba(const std::vector<Rect>& rects, std::vector<std::uint8_t>& out);

  std::vector<std::uint8_t> rgba_;
  std::vector<std::uint8_t> whole_rgba_;  // the whole picture, for the page to read
  std::vector<int> rects_;
  SharpScaler scaler_;              // to the page's picture canvas, when it has one
  std::vector<std::uint32_t> scaled_;
  bool presented_ = false;          // the first present has been made
  Activity activity_ = Activity::kWholeScreen;
  GivenImages given_;
  Removals removals_;
};

}  // namespace chromalo
