// The desktop backend on SDL2: the window with its letterboxed, sharp 4:3 picture and
// the composed pointer, mouse and keys turned into the program's samples and key
// texts, square-wave tones on the audio device, the real clock, fullscreen toggling,
// screenshots and the pacing of the program's busy polls.
#include "backends/sdl/sdl_platform.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "surface/draw_surface.h"
#include "surface/scan_codes.h"
#include "backends/given_images.h"
#include "backends/image_decoder.h"
#include "backends/presentation.h"
#include "backends/work_folder.h"
#include "backends/sdl/display_wait.h"
#include "backends/print_page.h"
#include "backends/screenshot.h"
#include "backends/tone_synth.h"
#include "backends/window_core.h"

namespace chromalo {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::duration;
using std::chrono::milliseconds;

constexpr int kDefaultWindowWidth = 1280;
constexpr int kDefaultWindowHeight = 960;
// The poll points' pacing (window_core.h): bursts of 16 poll points per 4 ms step,
// the rest of the step slept (input ends the sleep): the program's loops poll as fast
// as they can and would otherwise keep a core busy. A burst lets a step that reads
// the clock and a key (the screen saver's steps) keep its pace; one burst a frame or
// so wakes the processor seldom. While no input comes for a while, the steps are
// 16 ms; tones are waited for in slices of 2 ms, so the window stays responsive.
constexpr PollPacing kPacing{.burst = 16, .interval_ms = 4.0, .idle_interval_ms = 16.0, .idle_after_ms = 250.0,
                             .tone_slice_ms = 2.0};
// The sound device is closed after this long without a sound and opened again for
// the next one: an open device keeps a thread waking about a hundred times a second,
// even when it only plays silence.
constexpr auto kSoundLinger = std::chrono::seconds(5);
constexpr double kMaxFramesPerSecond = 60.0;
constexpr char kWindowTitle[] = "Chromalo";
// How long the window title names a screenshot just saved.
constexpr auto kShotTitleTime = std::chrono::seconds(2);
// The camera click after a screenshot: two short high ticks.
constexpr Tone kShutterClick[] = {{2400, 3}, {0, 12}, {1600, 5}};
constexpr float kShutterAmplitude = 0.12f;

// ALSA prints its configuration errors (no sound card, for one) on the terminal
// through a handler of its own; this one keeps them quiet, since the program says
// in one line of its own when there is no sound.
extern "C" void QuietAlsaErrors(const char*, int, const char*, int, const char*, ...) {}

// Loads the ALSA library (when it is there, as SDL loads it for sound) and installs
// the quiet handler. The handle is kept until the window closes so that SDL finds
// the library with the handler in place.
void* QuietenAlsa() {
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (!alsa) return nullptr;
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  if (auto set = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"))) {
    set(&QuietAlsaErrors);
  }
  return alsa;
}

// Standard error sent to /dev/null while it lives: the sound servers' client
// libraries that SDL tries one after another print their own failures there.
class QuietStderr {
 public:
  QuietStderr() : saved_(dup(STDERR_FILENO)) {
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  ~QuietStderr() {
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_;
};


// The key text of a key that SDL reports only as a key press ("" for keys that come
// as text input or give nothing).
std::string KeyTextOf(const SDL_Keysym& key) {
  const bool num_lock = (key.mod & KMOD_NUM) != 0;
  switch (key.sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return "\r";
    case SDLK_BACKSPACE: return "\b";
    case SDLK_ESCAPE: return "\x1b";
    case SDLK_TAB: return "\t";
    case SDLK_HOME: return ExtendedKey(kScanHome);
    case SDLK_UP: return ExtendedKey(kScanUp);
    case SDLK_PAGEUP: return ExtendedKey(kScanPgUp);
    case SDLK_LEFT: return ExtendedKey(kScanLeft);
    case SDLK_RIGHT: return ExtendedKey(kScanRight);
    case SDLK_END: return ExtendedKey(kScanEnd);
    case SDLK_DOWN: return ExtendedKey(kScanDown);
    case SDLK_PAGEDOWN: return ExtendedKey(kScanPgDn);
    case SDLK_INSERT: return ExtendedKey(kScanInsert);
    case SDLK_DELETE: return ExtendedKey(kScanDelete);
    default: break;
  }
  if (key.sym >= SDLK_F1 && key.sym < SDLK_F1 + kFunctionKeyCount) return ExtendedKey(kScanF1 + (key.sym - SDLK_F1));
  // The keypad without Num Lock acts as the cursor block; with it, digits come as text.
  if (!num_lock) {
    switch (key.sym) {
      case SDLK_KP_7: return ExtendedKey(kScanHome);
      case SDLK_KP_8: return ExtendedKey(kScanUp);
      case SDLK_KP_9: return ExtendedKey(kScanPgUp);
      case SDLK_KP_4: return ExtendedKey(kScanLeft);
      case SDLK_KP_6: return ExtendedKey(kScanRight);
      case SDLK_KP_1: return ExtendedKey(kScanEnd);
      case SDLK_KP_2: return ExtendedKey(kScanDown);
      case SDLK_KP_3: return ExtendedKey(kScanPgDn);
      case SDLK_KP_0: return ExtendedKey(kScanInsert);
      case SDLK_KP_PERIOD: return ExtendedKey(kScanDelete);
      default: break;
    }
  }
  // Ctrl with a letter gives its control code; SDL sends no text for it.
  if ((key.mod & KMOD_CTRL) && !(key.mod & KMOD_ALT) && key.sym >= SDLK_a && key.sym <= SDLK_z) {
    return std::string(1, static_cast<char>(key.sym - SDLK_a + 1));
  }
  return {};
}

int ButtonBit(std::uint8_t button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return 1;
    case SDL_BUTTON_RIGHT: return 2;
    case SDL_BUTTON_MIDDLE: return 4;
    default: return 0;
  }
}

class SdlPlatform final : public WindowCore {
 public:
  explicit SdlPlatform(const DesktopOptions& options);
  ~SdlPlatform() override;

  bool ShiftHeld() const override { return (SDL_GetModState() & KMOD_SHIFT) != 0; }
  void Finish() override;
  WorkStore* Work() override { return work_.get(); }
  void Print(const PrintPicture& picture) override;
  std::optional<GivenImage> TakeGivenImage() override { return given_.Take(); }
  void Tell(const std::string& message) override;

 private:
  // What the window core leaves to the backend.
  double NowMs() const override { return MsOf(Clock::now()); }
  TimeOfDay LocalTime() const override;
  double MsToNextHundredth() const override;
  void TakeEvents() override;
  void Sleep(double ms) override;
  void WaitForInput(double ms) override;
  void Present(bool redraw) override;
  void QueueTones(std::span<const Tone> tones) override { QueueSound(tones, SynthOptions{}); }
  void StopTones() override {
    if (audio_) SDL_ClearQueuedAudio(audio_);
  }
  void PointerPlaced() override;
  // The window title to restore, the sound device to close.
  std::optional<double> NextDeadlineMs() const override;

  static double MsOf(Clock::time_point t) { return duration<double, std::milli>(t.time_since_epoch()).count(); }
  void HandleEvent(const SDL_Event& event);
  void HandleKeyDown(const SDL_KeyboardEvent& key);
  void HandleText(const char* utf8);
  void MovePointerTo(double window_x, double window_y);
  void HandleFinger(const SDL_TouchFingerEvent& finger);
  Rect WindowBox() const;
  void Compose(std::vector<Rgb>& out) const;

  void ToggleFullscreen();
  void TakeScreenshot();
  // Opens the sound device; false (with SDL's reason in SDL_GetError) when none opens.
  bool OpenAudio();
  // Plays the tones on the sound device, opening it when it was closed for quiet;
  // nothing when there is no sound.
  void QueueSound(std::span<const Tone> tones, SynthOptions synth);
  // Closes the sound device once everything queued has played and kSoundLinger has
  // passed since.
  void CloseAudioWhenQuiet();
  // Puts the plain window title back once a screenshot's name has stood long enough.
  void RestoreTitleWhenDue();
  // Shows the text after the program's name in the title for a moment.
  void ShowInTitle(const std::string& text);
  // The plain title, with the kept work's notice while it cannot be kept.
  std::string PlainTitle() const;
  // Shows a new notice of the kept work in the title.
  void ShowWorkNotice();

  DesktopOptions options_;
  SDL_Window* window_ = nullptr;
  // The picture is scaled on the processor into the window's own pixels, and only the
  // part that changed is sent: cheap where the display has no graphics acceleration
  // (a virtual X server) and when the program keeps changing a small area.
  SharpScaler scaler_;
  Rect box_;                             // where the picture lies in the window surface
  int surface_w_ = 0, surface_h_ = 0;    // window surface size the scaler is set up for
  std::vector<std::uint32_t> frame_;     // the scaled picture, box-sized

  void* alsa_ = nullptr;
  SDL_AudioDeviceID audio_ = 0;  // 0 while closed
  bool sound_ = false;           // a sound device opened, so sounds are played
  int audio_rate_ = 48000;
  Clock::time_point audio_idle_at_{};  // when the open device may be closed
  bool told_no_pictures_folder_ = false;
  std::optional<Clock::time_point> title_restore_at_;
  GivenImages given_;  // image files dropped onto the window, decoded

  std::unique_ptr<WorkFolder> work_;
  std::string title_notice_;  // the kept work's notice the title shows
  std::uint16_t last_key_mod_ = 0;
  int key_presses_ = 0;  // keys pressed so far, for Finish()
  int clicks_ = 0;       // button presses so far, for Finish()

  // Touches become left clicks only where SDL does not turn them into mouse events
  // itself; the first finger down is the one followed, others are ignored.
  bool touch_as_mouse_ = false;
  int display_fd_ = -1;
  SDL_FingerID finger_ = 0;
  bool finger_down_ = false;

  // The window's place before it went fullscreen.
  Rect windowed_{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kDefaultWindowWidth,
                 kDefaultWindowHeight};
  std::vector<SDL_Rect> update_rects_;
};

SdlPlatform::SdlPlatform(const DesktopOptions& options)
    : WindowCore(kPacing, options.no_mouse), options_(options) {
  if (options.work_folder) work_ = std::make_unique<WorkFolder>(*options.work_folder);
  // Clicking into an inactive window counts as a click.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Locked, a close request is a window event of its own, not a quit; SDL_QUIT then
  // comes only from the signals that end the program.
  if (options.quit_lock) SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  // The window's pixels go straight to the display server (shared memory on X11)
  // rather than through a 3D renderer, which is a heavy software one on machines
  // without graphics acceleration. SDL_FRAMEBUFFER_ACCELERATION in the environment
  // still decides otherwise.
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    throw NoDisplayError(std::string("cannot open a display: ") + SDL_GetError());
  }
  // With no display SDL falls back to drawing into memory; that is no window unless
  // asked for by name in SDL_VIDEODRIVER.
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* requested = std::getenv("SDL_VIDEODRIVER");
  if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) &&
      !(requested && std::strstr(requested, driver))) {
    SDL_Quit();
    throw NoDisplayError("no display found (DISPLAY and WAYLAND_DISPLAY are not usable)");
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             kDefaultWindowWidth, kDefaultWindowHeight, flags);
  if (!window_) {
    std::string message = std::string("cannot open a window: ") + SDL_GetError();
    SDL_Quit();
    throw NoDisplayError(message);
  }
  display_fd_ = DisplayConnectionFd(window_);
  SDL_ShowCursor(SDL_DISABLE);
  touch_as_mouse_ = SDL_GetHintBoolean(SDL_HINT_TOUCH_MOUSE_EVENTS, SDL_TRUE);
  SDL_StartTextInput();

  double rate = kMaxFramesPerSecond;
  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
    rate = std::min(rate, static_cast<double>(mode.refresh_rate));
  }
  SetFrameInterval(1000.0 / rate);
  if (options.sound) {
    alsa_ = QuietenAlsa();
    const QuietStderr quiet;
    sound_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  }
  sound_ = sound_ && OpenAudio();
  if (!sound_ && options.sound) {
    std::fprintf(stderr, "chromalo: no sound device could be opened, playing without sound (%s)\n",
                 SDL_GetError());
  }
}

SdlPlatform::~SdlPlatform() {
  if (audio_) SDL_CloseAudioDevice(audio_);
  SDL_DestroyWindow(window_);
  SDL_Quit();
  if (alsa_) dlclose(alsa_);
}

bool SdlPlatform::OpenAudio() {
  SDL_AudioSpec want{};
  want.freq = 48000;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 512;
  SDL_AudioSpec have{};
  {
    const QuietStderr quiet;
    audio_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  }
  if (!audio_) return false;
  audio_rate_ = have.freq;
  audio_idle_at_ = Clock::now() + kSoundLinger;
  SDL_PauseAudioDevice(audio_, 0);
  return true;
}

void SdlPlatform::QueueSound(std::span<const Tone> tones, SynthOptions synth) {
  if (!sound_) return;
  if (!audio_ && !OpenAudio()) {
    sound_ = false;
    std::fprintf(stderr, "chromalo: the sound device could not be opened again, playing without sound (%s)\n",
                 SDL_GetError());
    return;
  }
  synth.sample_rate = audio_rate_;
  const std::vector<float> samples = SynthesizeTones(tones, synth);
  SDL_QueueAudio(audio_, samples.data(), static_cast<Uint32>(samples.size() * sizeof(float)));
  const auto length = std::chrono::duration_cast<Clock::duration>(duration<double>(TonesSeconds(tones)));
  audio_idle_at_ = std::max(audio_idle_at_, Clock::now() + length + kSoundLinger);
}

void SdlPlatform::CloseAudioWhenQuiet() {
  if (!audio_ || Clock::now() < audio_idle_at_ || SDL_GetQueuedAudioSize(audio_) > 0) return;
  SDL_CloseAudioDevice(audio_);
  audio_ = 0;
}

std::optional<double> SdlPlatform::NextDeadlineMs() const {
  std::optional<Clock::time_point> next = title_restore_at_;
  if (audio_ && (!next || audio_idle_at_ < *next)) next = audio_idle_at_;
  if (!next) return std::nullopt;
  return MsOf(*next);
}

// ---- Sleeping and waiting ----

void SdlPlatform::Sleep(double ms) {
  const Clock::time_point end = Clock::now() + std::chrono::duration_cast<Clock::duration>(duration<double, std::milli>(ms));
  SDL_Event event;
  if (ms >= 1 && WaitForEvent(display_fd_, event, static_cast<int>(ms))) {
    HandleEvent(event);
    return;
  }
  const Clock::time_point now = Clock::now();
  if (now < end) std::this_thread::sleep_for(end - now);
}

void SdlPlatform::WaitForInput(double ms) {
  // Whole milliseconds, rounded up, so that the wait never ends just before the moment.
  SDL_Event event;
  if (WaitForEvent(display_fd_, event, static_cast<int>(std::ceil(ms)))) HandleEvent(event);
}

TimeOfDay SdlPlatform::LocalTime() const {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto since_second = now - std::chrono::system_clock::from_time_t(seconds);
  const int hundredths = static_cast<int>(
      std::chrono::duration_cast<std::chrono::milliseconds>(since_second).count() / 10);
  return TimeOfDay{local.tm_hour, local.tm_min, local.tm_sec, std::clamp(hundredths, 0, 99)};
}

// The clock's reading is the wall clock's milliseconds / 10.
double SdlPlatform::MsToNextHundredth() const {
  const auto wall = std::chrono::system_clock::now().time_since_epoch();
  const auto into = std::chrono::duration_cast<std::chrono::microseconds>(wall).count() % 10000;
  return (10000 - into) / 1000.0;
}

// ---- Pointer ----

// Brings the hidden system pointer along so the next motion continues from here.
void SdlPlatform::PointerPlaced() {
  if (SDL_GetMouseFocus() == window_) {
    double wx, wy;
    SurfaceToArea(WindowBox(), pointer().x(), pointer().y(), wx, wy);
    SDL_WarpMouseInWindow(window_, static_cast<int>(wx), static_cast<int>(wy));
  }
}

Rect SdlPlatform::WindowBox() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return Letterbox(w, h);
}

void SdlPlatform::MovePointerTo(double window_x, double window_y) {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  PointerMoved(w, h, window_x, window_y);
}

void SdlPlatform::HandleFinger(const SDL_TouchFingerEvent& finger) {
  if (touch_as_mouse_) return;  // SDL sends the matching mouse events
  if (finger.type == SDL_FINGERDOWN) {
    if (finger_down_) return;
    finger_down_ = true;
    finger_ = finger.fingerId;
  } else if (!finger_down_ || finger.fingerId != finger_) {
    return;
  }
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  MovePointerTo(finger.x * w, finger.y * h);
  if (finger.type == SDL_FINGERDOWN) {
    if (PointerPressed(1)) ++clicks_;
  } else if (finger.type == SDL_FINGERUP) {
    PointerReleased(1);
    finger_down_ = false;
  }
}

// ---- Events ----

void SdlPlatform::TakeEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) HandleEvent(event);
  RestoreTitleWhenDue();
  ShowWorkNotice();
  CloseAudioWhenQuiet();
}

void SdlPlatform::HandleEvent(const SDL_Event& event) {
  InputCame();
  switch (event.type) {
    case SDL_QUIT:
      EndRequested();
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          if (!options_.quit_lock || ShiftHeld()) EndRequested();
          break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: RedrawAll(); break;
        default: break;
      }
      break;
    case SDL_MOUSEMOTION:
      MovePointerTo(event.motion.x, event.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
      MovePointerTo(event.button.x, event.button.y);
      if (PointerPressed(ButtonBit(event.button.button))) ++clicks_;
      break;
    case SDL_MOUSEBUTTONUP:
      MovePointerTo(event.button.x, event.button.y);
      PointerReleased(ButtonBit(event.button.button));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      HandleFinger(event.tfinger);
      break;
    case SDL_KEYDOWN:
      HandleKeyDown(event.key);
      break;
    case SDL_TEXTINPUT:
      HandleText(event.text.text);
      break;
    case SDL_DROPFILE:
      // An image file dropped onto the window: decoded now, taken by the program when
      // it next looks (on the chooser).
      if (event.drop.file) {
        given_.Give(ReadImageFile(event.drop.file));
        SDL_free(event.drop.file);
      }
      break;
    default:
      break;
  }
}


void SdlPlatform::Tell(const std::string& message) {
  std::fprintf(stderr, "chromalo: %s\n", message.c_str());
  ShowInTitle(message);
}

void SdlPlatform::ShowInTitle(const std::string& text) {
  const std::string title = std::string(kWindowTitle) + " - " + text;
  SDL_SetWindowTitle(window_, title.c_str());
  title_restore_at_ = Clock::now() + kShotTitleTime;
}

void SdlPlatform::HandleKeyDown(const SDL_KeyboardEvent& key) {
  last_key_mod_ = key.keysym.mod;
  const SDL_Keycode sym = key.keysym.sym;
  const bool alt = (key.keysym.mod & KMOD_ALT) != 0;
  if (sym == SDLK_F11 || (alt && (sym == SDLK_RETURN || sym == SDLK_KP_ENTER))) {
    if (!key.repeat) ToggleFullscreen();
    return;
  }
  if (sym == SDLK_F12) {
    if (!key.repeat) TakeScreenshot();
    return;
  }
  ++key_presses_;
  KeyTyped(KeyTextOf(key.keysym), (key.keysym.mod & KMOD_SHIFT) != 0);
}

void SdlPlatform::HandleText(const char* utf8) {
  // Only plain ASCII reaches the key buffer; other characters have no key text here.
  const bool real_caps = (last_key_mod_ & KMOD_CAPS) != 0;
  for (const char* p = utf8; *p; ++p) {
    const unsigned char c = static_cast<unsigned char>(*p);
    if (c >= 0x20 && c < 0x7F) KeyTyped(std::string(1, WithCapsLockOn(static_cast<char>(c), real_caps)));
  }
}

// ---- Presenting ----

void SdlPlatform::Compose(std::vector<Rgb>& out) const {
  const ShownPointer shown_pointer = PointerShown();
  RenderShown(*surface(), shown_pointer.shape, shown_pointer.x, shown_pointer.y, out);
}

void SdlPlatform::Present(bool redraw) {
  SDL_Surface* target = (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) ? nullptr : SDL_GetWindowSurface(window_);
  if (!target) {
    if (redraw) RedrawAll();  // still wanted when the window can be drawn again
    return;
  }
  const bool full = redraw || target->w != surface_w_ || target->h != surface_h_;
  if (full) {
    surface_w_ = target->w;
    surface_h_ = target->h;
    box_ = Letterbox(surface_w_, surface_h_);
    scaler_.Configure(kScreenWidth, kScreenHeight, box_.w, box_.h);
    shown().Invalidate();
  }
  const std::vector<Rect> changed = shown().TakeChanged(*surface());
  if (changed.empty() || box_.w <= 0 || box_.h <= 0) return;
  if (full) SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));

  // Where the window's pixels are 32-bit RGB words, the picture is scaled straight
  // into them; otherwise through a buffer that the window surface converts.
  const bool direct = (target->format->format == SDL_PIXELFORMAT_RGB888 ||
                       target->format->format == SDL_PIXELFORMAT_ARGB8888) &&
                      !SDL_MUSTLOCK(target);
  SDL_Surface* source = nullptr;
  if (!direct) {
    frame_.resize(static_cast<std::size_t>(box_.w) * box_.h);
    source = SDL_CreateRGBSurfaceWithFormatFrom(frame_.data(), box_.w, box_.h, 32, box_.w * 4,
                                                SDL_PIXELFORMAT_ARGB8888);
    if (!source) return;
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
  }
  update_rects_.clear();
  for (const Rect& rect : changed) {
    Rect out;
    if (direct) {
      auto* pixels = static_cast<std::uint32_t*>(target->pixels) + box_.y * (target->pitch / 4) + box_.x;
      out = scaler_.Scale(shown().shown().data(), shown().colours(), rect, pixels, target->pitch / 4);
    } else {
      out = scaler_.Scale(shown().shown().data(), shown().colours(), rect, frame_.data(), box_.w);
    }
    if (out.w <= 0) continue;
    SDL_Rect to{box_.x + out.x, box_.y + out.y, out.w, out.h};
    if (!direct) {
      SDL_Rect from{out.x, out.y, out.w, out.h};
      SDL_BlitSurface(source, &from, target, &to);
    }
    update_rects_.push_back(to);
  }
  if (source) SDL_FreeSurface(source);
  if (full) {
    SDL_UpdateWindowSurface(window_);
  } else if (!update_rects_.empty()) {
    SDL_UpdateWindowSurfaceRects(window_, update_rects_.data(), static_cast<int>(update_rects_.size()));
  }
}

// ---- Keys that act on the window ----

void SdlPlatform::ToggleFullscreen() {
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  if (!full) {
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
  }
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  // Without a window manager the window keeps the screen's size; give it back its own.
  if (full && windowed_.w > 0) {
    SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
  }
  RedrawAll();
}

void SdlPlatform::TakeScreenshot() {
  if (!surface()) return;
  const std::optional<std::string> folder = PicturesFolder();
  if (!folder) {
    if (!told_no_pictures_folder_) {
      std::fprintf(stderr,
                   "chromalo: no pictures folder can be used (set XDG_PICTURES_DIR or HOME);"
                   " F12 saves no screenshots\n");
      told_no_pictures_folder_ = true;
    }
    return;
  }
  std::vector<Rgb> shown;
  Compose(shown);
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::string path;
  if (const std::string error = SaveScreenshot(*folder, local, shown, path); !error.empty()) {
    std::fprintf(stderr, "chromalo: cannot write a screenshot in %s: %s\n", folder->c_str(), error.c_str());
    return;
  }
  std::printf("Screenshot saved to %s\n", path.c_str());
  std::fflush(stdout);
  // The window shows that it happened without touching the picture: its title names
  // the file for a moment, and a camera click sounds.
  ShowInTitle("saved " + path.substr(path.find_last_of('/') + 1));
  SynthOptions synth;
  synth.amplitude = kShutterAmplitude;
  synth.ramp_seconds = 0.0005;
  QueueSound(kShutterClick, synth);
}

void SdlPlatform::Print(const PrintPicture& picture) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  const PrintOutcome outcome = PrintOnPaper(picture, PicturesFolder(), local);
  std::fprintf(outcome.printed ? stdout : stderr, "chromalo: %s\n", outcome.message.c_str());
  std::fflush(outcome.printed ? stdout : stderr);
  ShowInTitle(outcome.title);
  // The time lp took is no time the program waited for the user.
  RestartPacing();
}

void SdlPlatform::RestoreTitleWhenDue() {
  if (!title_restore_at_ || Clock::now() < *title_restore_at_) return;
  SDL_SetWindowTitle(window_, PlainTitle().c_str());
  title_restore_at_.reset();
}

std::string SdlPlatform::PlainTitle() const {
  return title_notice_.empty() ? std::string(kWindowTitle) : std::string(kWindowTitle) + " - " + title_notice_;
}

void SdlPlatform::ShowWorkNotice() {
  const std::string& notice = work_ ? work_->notice() : options_.work_notice;
  if (notice == title_notice_) return;
  title_notice_ = notice;
  if (!title_restore_at_) SDL_SetWindowTitle(window_, PlainTitle().c_str());
}

// ---- The end ----

void SdlPlatform::Finish() {
  TakeEvents();
  if (surface() && !end_requested()) PresentNow();
  const int keys = key_presses_;
  const int clicks = clicks_;
  const Clock::time_point end = Clock::now() + std::chrono::milliseconds(options_.finish_timeout_ms);
  while (!end_requested() && key_presses_ == keys && clicks_ == clicks && Clock::now() < end) {
    std::this_thread::sleep_for(milliseconds(10));
    TakeEvents();
    if (surface() && redraw_wanted()) PresentNow();
  }
}

}  // namespace

std::unique_ptr<Platform> CreateDesktopPlatform(const DesktopOptions& options) {
  return std::make_unique<SdlPlatform>(options);
}

}  // namespace chromalo
