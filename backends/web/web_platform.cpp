// The browser backend: page events through emscripten's html5 callbacks, the canvas,
// the audio and the clock through the JavaScript functions of web_page.h, and the pacing of the
// program's busy polls by sleeping in the browser (the build uses asyncify, so a
// sleep returns control to the page and resumes the program afterwards).
#ifdef __EMSCRIPTEN__

#include "backends/web/web_platform.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

#include "backends/presentation.h"
#include "backends/quiet_polls.h"
#include "backends/tone_synth.h"
#include "backends/web/web_keys.h"
#include "backends/web/web_page.h"
#include "backends/web/web_store.h"

namespace chromalo {

namespace {

// Poll points closer together than this are spread out by sleeping, as on the
// desktop: the program's loops poll as fast as they can. The browser wakes a sleeper
// no sooner than about 4 ms, so polls run in short bursts that keep this average.
constexpr double kPollIntervalMs = 1.0;
// While nothing happens (no input, no change on screen) the polls are spaced wider,
// wider than on the desktop, since every wake of the page costs more.
constexpr double kIdlePollIntervalMs = 15.0;
constexpr double kIdleAfterMs = 250.0;
// A program that falls behind (long drawing) does not burst to catch up.
constexpr double kMaxLagMs = 20.0;
// The page gets the processor at least this often while the program polls.
constexpr double kMaxRunMs = 16.0;
// Longest sleep while tones play.
constexpr double kToneSliceMs = 10.0;
constexpr double kFrameIntervalMs = 1000.0 / 60.0;
// Even with nothing to wait for, a wait ends now and then.
constexpr double kLongestWaitMs = 1000.0;

WebPlatform* Self(void* user_data) { return static_cast<WebPlatform*>(user_data); }

EM_BOOL OnBlur(int, const EmscriptenFocusEvent*, void* user_data) {
  Self(user_data)->OnFocusLost();
  return EM_FALSE;
}

EM_BOOL OnKeyDown(int, const EmscriptenKeyboardEvent* e, void* user_data) {
  const std::string text = WebKeyText(WebKeyEvent{
      .key = e->key, .shift = e->shiftKey != 0, .ctrl = e->ctrlKey != 0, .alt = e->altKey != 0,
      .meta = e->metaKey != 0});
  const bool taken = Self(user_data)->OnKey(text);
  // Browser shortcuts with Ctrl or the system key keep working.
  return taken && !(e->ctrlKey && !e->altKey) && !e->metaKey;
}

void Listen(WebPlatform* self, bool on) {
  void* data = on ? self : nullptr;
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, data, EM_TRUE, on ? OnBlur : nullptr);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, data, EM_TRUE,
                                  on ? OnKeyDown : nullptr);
}

}  // namespace

void SetPageIcon(std::span<const std::uint8_t> rgba, int size) {
  if (size > 0 && rgba.size() == static_cast<std::size_t>(size) * size * 4) {
    chromalo_js_icon(rgba.data(), size);
  }
}

void SetPageHelp(const std::string& text) { chromalo_js_help(text.c_str()); }

WebPlatform::WebPlatform() {
  chromalo_js_init();
  Listen(this, true);
  listening_ = true;
  if (!WebKeepingOff()) work_ = OpenWebStore();
  next_poll_ = last_yield_ = last_activity_ = emscripten_get_now();
}

WebPlatform::~WebPlatform() {
  if (listening_) Listen(this, false);
}

// ---- Poll points ----

void WebPlatform::Poll() {
  if (quiet_.quiet()) WaitQuietly();
  quiet_.Polled();
  TakeInput();
  // What changed on screen is taken in when a frame is due or before the program is
  // taken for waiting, not at every poll point.
  if (surface_ && (quiet_.nearly_quiet() || emscripten_get_now() - last_present_ >= kFrameIntervalMs) &&
      shown_->Update(*surface_, DrawnPointer())) {
    quiet_.Changed();
  }
  const double now = emscripten_get_now();
  if (free_polls_ > 0) {
    // Just back from a wait: the polls that tell whether the program still only waits
    // run at once, so that a wait costs one wake of the page.
    --free_polls_;
    next_poll_ = now;
    return;
  }
  next_poll_ += now - last_activity_ > kIdleAfterMs ? kIdlePollIntervalMs : kPollIntervalMs;
  if (next_poll_ < now - kMaxLagMs) next_poll_ = now;
  if (next_poll_ > now) {
    Yield(next_poll_ - now);
  } else if (now - last_yield_ >= kMaxRunMs) {
    Yield(0);
  }
}

void WebPlatform::Yield(double ms) {
  if (surface_ && shown_->pending() && emscripten_get_now() - last_present_ >= kFrameIntervalMs) Present();
  chromalo_js_sleep(std::ceil(std::max(ms, 0.0)));
  last_yield_ = emscripten_get_now();
  // The page is going: the program ends as when a window is closed.
  if (chromalo_js_closing()) throw ProgramExit{0};
}

void WebPlatform::WaitQuietly() {
  quiet_.Woke();
  if (surface_ && shown_->Update(*surface_, DrawnPointer())) {
    quiet_.Changed();  // drawn since the last poll point: shown before any wait
    return;
  }
  double wait = kLongestWaitMs;
  if (quiet_.clock_matters()) {
    wait = std::min(wait, chromalo_js_next_hundredth_ms() + 10.0 * (quiet_.hundredths_to_wait() - 1));
  }
  const double now = emscripten_get_now();
  if (const std::int64_t press_end = pointer_.NextChangeMicros(); press_end >= 0) {
    wait = std::min(wait, std::max(0.0, press_end / 1000.0 - now));
  }
  if (wait <= 0) return;
  chromalo_js_sleep(wait);
  next_poll_ = last_yield_ = emscripten_get_now();
  free_polls_ = QuietPolls::kQuietPolls;
  // The page is going: the program ends as when a window is closed.
  if (chromalo_js_closing()) throw ProgramExit{0};
}

MouseSample WebPlatform::ReadMouse() {
  Poll();
  TakeInput();  // what came in while the page had the processor
  const MouseSample sample = pointer_.Sample(static_cast<std::int64_t>(emscripten_get_now() * 1000.0));
  quiet_.Mouse(sample, shown_->pending());
  return sample;
}

std::string WebPlatform::ReadKey() {
  Poll();
  std::string key = keys_.Pop();
  quiet_.Key(key.empty(), shown_->pending());
  return key;
}

TimeOfDay WebPlatform::ReadClock() {
  Poll();
  int t[4] = {};
  chromalo_js_clock(t);
  const TimeOfDay clock{t[0], t[1], t[2], std::clamp(t[3], 0, 99)};
  quiet_.Clock(clock, shown_->pending());
  return clock;
}

void WebPlatform::PlayTones(std::span<const Tone> tones) {
  Poll();
  const double seconds = TonesSeconds(tones);
  if (seconds <= 0) return;
  if (const int rate = chromalo_js_audio_rate(); rate > 0) {
    SynthOptions synth;
    synth.sample_rate = rate;
    const std::vector<float> samples = SynthesizeTones(tones, synth);
    chromalo_js_play(samples.data(), static_cast<int>(samples.size()), rate);
  }
  // The tones take their time whether or not they can be heard.
  const double end = emscripten_get_now() + seconds * 1000.0;
  for (double now = emscripten_get_now(); now < end; now = emscripten_get_now()) {
    Yield(std::min(end - now, kToneSliceMs));
  }
  next_poll_ = last_activity_ = emscripten_get_now();
}

// ---- Pointer ----

void WebPlatform::SetPointerWindow(int x1, int y1, int x2, int y2) {
  pointer_.SetWindow(x1, y1, x2, y2);
}

// A page cannot move the system pointer: the program's pointer stands here until the
// mouse moves again.
void WebPlatform::SetPointerPosition(int x, int y) {
  TakeInput();
  pointer_.MoveTo(x, y);
}

void WebPlatform::ForgetReleasedPresses() {
  TakeInput();
  pointer_.ForgetReleasedPresses();
}

void WebPlatform::SetClickKey(std::string key) {
  TakeInput();
  pointer_.SetClickKey(std::move(key));
}

// ---- Events ----

void WebPlatform::TakeInput() {
  enum Kind { kMove = 1, kPress, kRelease, kLift, kKey };
  constexpr int kGroup = 6, kMaxGroups = 64;
  double in[kGroup * kMaxGroups];
  for (int n; (n = chromalo_js_take_input(in, kMaxGroups)) > 0;) {
    for (int i = 0; i < n; ++i) {
      const double* g = &in[i * kGroup];
      const int kind = static_cast<int>(g[0]), value = static_cast<int>(g[1]);
      if (kind == kMove || kind == kPress || kind == kRelease) {
        MovePointerInArea(pointer_, static_cast<int>(g[4]), static_cast<int>(g[5]), g[2], g[3]);
      }
      if (kind == kPress) pointer_.Press(value, keys_);
      if (kind == kRelease || kind == kLift) pointer_.Release(value);
      if (kind == kKey) {
        keys_.Push(value < 256 ? std::string(1, static_cast<char>(value)) : ExtendedKey(value - 256));
      }
    }
    last_activity_ = emscripten_get_now();
    quiet_.Changed();
  }
}

bool WebPlatform::OnKey(const std::string& text) {
  last_activity_ = emscripten_get_now();
  quiet_.Changed();
  chromalo_js_wake();
  if (text.empty()) return false;
  keys_.Push(text);
  return true;
}

// ---- Presenting ----

ShownPointer WebPlatform::DrawnPointer() const { return chromalo::DrawnPointer(pointer_, *surface_); }

void WebPlatform::Present() {
  shown_->Update(*surface_, DrawnPointer());
  const std::vector<Rect> changed = shown_->TakeChanged(*surface_);
  const Page& shown = shown_->shown();
  const ColourTable& colours = shown_->colours();
  rgba_.clear();
  rects_.clear();
  for (const Rect& r : changed) {
    rects_.insert(rects_.end(), {r.x, r.y, r.w, r.h});
    for (int y = r.y; y < r.y + r.h; ++y) {
      const std::uint8_t* row = &shown[DrawSurface::Index(r.x, y)];
      for (int x = 0; x < r.w; ++x) {
        const Rgb& c = colours[row[x] & 15];
        rgba_.insert(rgba_.end(), {c.r, c.g, c.b, 255});
      }
    }
  }
  if (!changed.empty()) chromalo_js_present(rgba_.data(), rects_.data(), static_cast<int>(changed.size()));
  last_present_ = last_activity_ = emscripten_get_now();
}

// ---- The end ----

void WebPlatform::Finish() {
  // The closing screen stays in the canvas; the page itself keeps it standing.
  if (surface_) {
    shown_->Invalidate();
    Present();
  }
}

void WebPlatform::End(int status, const std::string& error) {
  if (surface_ && !error.empty()) {
    shown_->Invalidate();
    Present();
  }
  if (listening_) Listen(this, false);
  listening_ = false;
  chromalo_js_ended(status, error.c_str());
}

}  // namespace chromalo

#endif  // __EMSCRIPTEN__
