// The browser backend on the window core: page events through the page's input queue
// and emscripten's html5 callbacks, the canvas, the audio and the clock through the
// JavaScript functions of web_page.h, and the program's pauses as sleeps in the
// browser (the build uses asyncify, so a sleep returns control to the page and
// resumes the program afterwards).
#ifdef __EMSCRIPTEN__

#include "backends/web/web_platform.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "backends/presentation.h"
#include "backends/tone_synth.h"
#include "backends/web/web_keys.h"
#include "backends/web/web_page.h"
#include "backends/web/web_parents.h"
#include "backends/web/web_store.h"
#include "surface/image_size.h"

// The C++ letterbox for the page's drawing: x, y, w, h of the largest 4:3 box of a
// w x h canvas.
extern "C" EMSCRIPTEN_KEEPALIVE const int* chromalo_letterbox(int w, int h) {
  static int box[4];
  const chromalo::Rect r = chromalo::Letterbox(w, h);
  box[0] = r.x;
  box[1] = r.y;
  box[2] = r.w;
  box[3] = r.h;
  return box;
}

namespace {

// The running program's platform, which given images and the page's canvas go to.
chromalo::WebPlatform* g_platform = nullptr;
// Where the page puts a given file's bytes or a decoded image's parts.
std::vector<std::uint8_t> g_room;

}  // namespace

// Room for `size` bytes from the page; valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE std::uint8_t* chromalo_given_room(int size) {
  g_room.assign(static_cast<std::size_t>(std::max(size, 0)), 0);
  return g_room.data();
}

// The largest image file read, in bytes.
extern "C" EMSCRIPTEN_KEEPALIVE double chromalo_largest_image_file() {
  return static_cast<double>(chromalo::kLargestImageFile);
}

// Why the file of `file_size` bytes whose first `header_size` bytes are in the room
// is not taken, before the page decodes it; empty when it is.
extern "C" EMSCRIPTEN_KEEPALIVE const char* chromalo_image_problem(int header_size, double file_size) {
  static std::string problem;
  const std::size_t n = std::min(g_room.size(), static_cast<std::size_t>(std::max(header_size, 0)));
  problem = chromalo::ImageFileProblem(std::span(g_room.data(), n), static_cast<std::uint64_t>(file_size));
  return problem.c_str();
}

// Gives the program the image in the room: the name's UTF-8 bytes, the error's, then
// width x height RGBA pixels (none when the error is not empty), to be made into an
// outline at `detail` (1..5, 0 for the program's own).
extern "C" EMSCRIPTEN_KEEPALIVE void chromalo_give_image(int name_size, int error_size, int width, int height,
                                                         int detail) {
  const std::size_t pixels = static_cast<std::size_t>(std::max(width, 0)) * std::max(height, 0) * 4;
  if (!g_platform || name_size < 0 || error_size < 0 ||
      g_room.size() != static_cast<std::size_t>(name_size) + error_size + pixels) {
    return;
  }
  // The pixels stay where they are (the program's memory never shrinks, so a
  // second copy of a large photo would stay taken).
  std::vector<std::uint8_t> room = std::move(g_room);
  g_room = {};
  const char* at = reinterpret_cast<const char*>(room.data());
  chromalo::GivenImage given;
  given.name.assign(at, name_size);
  given.error.assign(at + name_size, error_size);
  given.detail = detail;
  if (given.error.empty()) {
    room.erase(room.begin(), room.begin() + name_size + error_size);
    given.image.width = width;
    given.image.height = height;
    given.image.rgba = std::move(room);
  }
  g_platform->GiveImage(std::move(given));
}

// Asks the program to remove picture `number` of one's own (and its colouring), as
// `--remove-picture` does; it does so once the chooser is on screen. False when no
// program runs.
extern "C" EMSCRIPTEN_KEEPALIVE int chromalo_remove_picture(int number) {
  if (!g_platform || number < 1) return 0;
  g_platform->AskRemoval(number);
  return 1;
}

// The page shows the picture in a canvas of w x h device pixels (0 x 0: no longer):
// the picture's RGBA pixels at that size, null while there is none yet.
extern "C" EMSCRIPTEN_KEEPALIVE const std::uint8_t* chromalo_show_scaled(int w, int h) {
  return g_platform ? g_platform->ShowScaled(w, h) : nullptr;
}

// The shown picture's 640 x 350 RGBA pixels, valid until the next present.
extern "C" EMSCRIPTEN_KEEPALIVE const std::uint8_t* chromalo_shown_rgba() {
  return g_platform ? g_platform->ShownRgba() : nullptr;
}

namespace chromalo {

namespace {

// The poll points' pacing (window_core.h): bursts of 4 poll points per 4 ms step,
// the rest of the step slept, as on the desktop: the program's loops poll as fast as
// they can, and the browser wakes a sleeper no sooner than about 4 ms. A burst's polls
// come at once, so that a loop that reads the clock while it waits (a countdown) is
// seen to wait and the page can sleep until its answer can change. A program that
// falls behind (long drawing) does not burst to catch up by more than 20 ms. While
// nothing happens (no input, no change on screen) the steps are 60 ms, wider than on
// the desktop, since every wake of the page costs more. The page gets the processor
// at least every 16 ms while the program polls, and every 10 ms while tones play.
// A program that only waits (for input, or for the clock to reach a moment it named,
// such as a countdown's next minute) sleeps until then, up to 10 s, rather than
// waking every second: input and the page's closing end the sleep at once.
constexpr PollPacing kPacing{.burst = 4, .interval_ms = 4.0, .idle_interval_ms = 60.0, .idle_after_ms = 250.0,
                             .max_lag_ms = 20.0, .max_run_ms = 16.0,
                             .free_polls_after_wait = QuietPolls::kQuietPolls, .tone_slice_ms = 10.0,
                             .present_is_activity = true, .longest_wait_ms = 10000.0};
constexpr double kFrameIntervalMs = 1000.0 / 60.0;

WebPlatform* Self(void* user_data) { return static_cast<WebPlatform*>(user_data); }

EM_BOOL OnBlur(int, const EmscriptenFocusEvent*, void* user_data) {
  Self(user_data)->OnFocusLost();
  return EM_FALSE;
}

EM_BOOL OnKeyDown(int, const EmscriptenKeyboardEvent* e, void* user_data) {
  const std::string text = WebKeyText(WebKeyEvent{
      .key = e->key, .shift = e->shiftKey != 0, .ctrl = e->ctrlKey != 0, .alt = e->altKey != 0,
      .meta = e->metaKey != 0});
  const bool taken = Self(user_data)->OnKey(text, e->shiftKey != 0);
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

void SetPageControls(const std::string& json) { chromalo_js_touch_controls(json.c_str()); }

bool WebPlatform::ShiftHeld() const { return PageShiftHeld(); }

void WebPlatform::Print(const PrintPicture& picture) { PrintInPage(picture); }

void WebPlatform::SetActivity(Activity activity) {
  if (activity == activity_) return;
  activity_ = activity;
  chromalo_js_touch_activity(static_cast<int>(activity));
}

void WebPlatform::SetSound(bool on) {
  if (!on) chromalo_js_no_sound();
}

void WebPlatform::KeyRead(int waiting) { chromalo_js_touch_key_taken(waiting); }

WebOptions WebPageOptions() {
  return WebOptions{.no_mouse = chromalo_js_page_flag("nomouse") != 0, .keep = chromalo_js_page_flag("nosave") == 0};
}

WebPlatform::WebPlatform(const WebOptions& options) : WindowCore(kPacing, options.no_mouse) {
  SetFrameInterval(kFrameIntervalMs);
  g_platform = this;  // the page's canvas asks for the picture from its first layout on
  chromalo_js_init();
  Listen(this, true);
  listening_ = true;
  if (options.keep) work_ = OpenWebStore();
}

WebPlatform::~WebPlatform() {
  if (listening_) Listen(this, false);
  if (g_platform == this) g_platform = nullptr;
}


void WebPlatform::Tell(const std::string& message) { chromalo_js_tell(message.c_str()); }


// ---- Clocks, sleeps and waits ----

double WebPlatform::NowMs() const { return emscripten_get_now(); }

TimeOfDay WebPlatform::LocalTime() const {
  int t[4] = {};
  chromalo_js_clock(t);
  return TimeOfDay{t[0], t[1], t[2], std::clamp(t[3], 0, 99)};
}

double WebPlatform::MsToNextHundredth() const { return chromalo_js_next_hundredth_ms(); }

void WebPlatform::Sleep(double ms) {
  chromalo_js_sleep(std::ceil(std::max(ms, 0.0)));
  // The page is going: the program ends as when a window is closed.
  if (chromalo_js_closing()) EndRequested();
}

void WebPlatform::WaitForInput(double ms) {
  chromalo_js_sleep(ms);
  if (chromalo_js_closing()) EndRequested();
}

void WebPlatform::QueueTones(std::span<const Tone> tones) {
  if (const int rate = chromalo_js_audio_rate(); rate > 0) {
    SynthOptions synth;
    synth.sample_rate = rate;
    const std::vector<float> samples = SynthesizeTones(tones, synth);
    chromalo_js_play(samples.data(), static_cast<int>(samples.size()), rate);
  }
}

// ---- Events ----

void WebPlatform::TakeEvents() {
  enum Kind { kMove = 1, kPress, kRelease, kLift, kKey, kTouchLast };
  constexpr int kGroup = 6, kMaxGroups = 64;
  double in[kGroup * kMaxGroups];
  for (int n; (n = chromalo_js_take_input(in, kMaxGroups)) > 0;) {
    for (int i = 0; i < n; ++i) {
      const double* g = &in[i * kGroup];
      const int kind = static_cast<int>(g[0]), value = static_cast<int>(g[1]);
      if (kind == kMove || kind == kPress || kind == kRelease) {
        PointerMoved(static_cast<int>(g[4]), static_cast<int>(g[5]), g[2], g[3]);
      }
      if (kind == kPress) PointerPressed(value);
      if (kind == kRelease || kind == kLift) PointerReleased(value);
      // The touch layout hides the program's pointer while the last input was a
      // touch: it would stand where the finger last was, over what the child looks at.
      if (kind == kTouchLast) SetPointerDrawn(value == 0);
      if (kind == kKey) KeyTyped(WebKeyTextOf(value % kWebKeyShift), value >= kWebKeyShift);
    }
    InputCame();
  }
}

// The key joins the page's input queue behind the pointer events before it.
bool WebPlatform::OnKey(const std::string& text, bool shift) {
  if (text.empty()) return false;
  const int code = WebKeyCode(text);
  chromalo_js_queue_key(code >= 0 && shift ? code + kWebKeyShift : code);
  return true;
}

// ---- Presenting ----

namespace {

// Above this many changed rectangles one rectangle around them all is sent instead:
// the page's cost is mostly per rectangle (a palette change touches hundreds of
// tiles), and converting the pixels between them costs less than drawing each.
constexpr std::size_t kMostRectsSent = 12;

Rect Around(const std::vector<Rect>& rects) {
  int x0 = rects[0].x, y0 = rects[0].y, x1 = x0 + rects[0].w, y1 = y0 + rects[0].h;
  for (const Rect& r : rects) {
    x0 = std::min(x0, r.x);
    y0 = std::min(y0, r.y);
    x1 = std::max(x1, r.x + r.w);
    y1 = std::max(y1, r.y + r.h);
  }
  return Rect{x0, y0, x1 - x0, y1 - y0};
}

// The colours with red and blue swapped: the scaler's 0xAARRGGBB words then lie in
// memory as the page's R, G, B, A bytes.
ColourTable PageOrder(const ColourTable& colours) {
  ColourTable swapped = colours;
  for (Rgb& c : swapped) std::swap(c.r, c.b);
  return swapped;
}

}  // namespace

void WebPlatform::ToRgba(const std::vector<Rect>& rects, std::vector<std::uint8_t>& rgba_out) {
  const Page& page = shown().shown();
  const ColourTable& colours = shown().colours();
  std::array<std::uint32_t, 16> rgba{};  // each colour's RGBA bytes as they lie in memory
  for (std::size_t i = 0; i < rgba.size(); ++i) {
    const std::uint8_t bytes[4] = {colours[i].r, colours[i].g, colours[i].b, 255};
    std::memcpy(&rgba[i], bytes, 4);
  }
  std::size_t pixels = 0;
  for (const Rect& r : rects) pixels += static_cast<std::size_t>(r.w) * r.h;
  rgba_out.resize(pixels * 4);
  std::uint8_t* out = rgba_out.data();
  for (const Rect& r : rects) {
    for (int y = r.y; y < r.y + r.h; ++y) {
      const std::uint8_t* row = &page[DrawSurface::Index(r.x, y)];
      for (int x = 0; x < r.w; ++x, out += 4) std::memcpy(out, &rgba[row[x] & 15], 4);
    }
  }
}

// Scaled for the picture canvas while the page shows one (it asks for all of it
// again through ShowScaled when it is resized), else as the picture's own pixels.
void WebPlatform::Present(bool) {
  std::vector<Rect> changed = shown().TakeChanged(*surface());
  if (changed.empty()) return;
  presented_ = true;
  if (changed.size() > kMostRectsSent) changed = {Around(changed)};
  rects_.clear();
  if (scaler_.out_w() > 0) {
    const ColourTable colours = PageOrder(shown().colours());
    for (const Rect& r : changed) {
      const Rect o = scaler_.Scale(shown().shown().data(), colours, r, scaled_.data(), scaler_.out_w());
      rects_.insert(rects_.end(), {r.x, r.y, r.w, r.h, o.x, o.y, o.w, o.h});
    }
    chromalo_js_present_scaled(reinterpret_cast<const std::uint8_t*>(scaled_.data()), scaler_.out_w(),
                               scaler_.out_h(), rects_.data(), static_cast<int>(changed.size()));
    return;
  }
  for (const Rect& r : changed) rects_.insert(rects_.end(), {r.x, r.y, r.w, r.h});
  ToRgba(changed, rgba_);
  chromalo_js_present(rgba_.data(), rects_.data(), static_cast<int>(changed.size()));
}

const std::uint8_t* WebPlatform::ShowScaled(int w, int h) {
  w = std::max(w, 0);
  h = std::max(h, 0);
  if (w != scaler_.out_w() || h != scaler_.out_h()) {
    scaler_.Configure(kScreenWidth, kScreenHeight, w, h);
    scaled_.assign(static_cast<std::size_t>(w) * h, 0);
  }
  if (w == 0 || h == 0 || !presented_) return nullptr;
  scaler_.Scale(shown().shown().data(), PageOrder(shown().colours()), Rect{0, 0, kScreenWidth, kScreenHeight},
                scaled_.data(), w);
  return reinterpret_cast<const std::uint8_t*>(scaled_.data());
}

const std::uint8_t* WebPlatform::ShownRgba() {
  ToRgba({Rect{0, 0, kScreenWidth, kScreenHeight}}, whole_rgba_);
  return whole_rgba_.data();
}

// ---- The end ----

// The closing screen stays in the canvas; the page itself keeps it standing.
void WebPlatform::Finish() { PresentAll(); }

void WebPlatform::End(int status, const std::string& error) {
  if (!error.empty()) PresentAll();
  if (listening_) Listen(this, false);
  listening_ = false;
  chromalo_js_ended(status, error.c_str());
}

}  // namespace chromalo

#endif  // __EMSCRIPTEN__
