// The browser backend: page events through emscripten's html5 callbacks, the canvas,
// the audio and the clock through small JavaScript functions, and the pacing of the
// program's busy polls by sleeping in the browser (the build uses asyncify, so a
// sleep returns control to the page and resumes the program afterwards).
#ifdef __EMSCRIPTEN__

#include "backends/web/web_platform.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

#include "backends/presentation.h"
#include "backends/quiet_polls.h"
#include "backends/tone_synth.h"
#include "backends/web/web_keys.h"
#include "backends/web/web_store.h"

// ---- The page side ----

// Sets up the canvas, its letterboxed repaint, and audio that starts with the first
// user gesture (browsers keep audio silent until then).
EM_JS(void, chromalo_js_init, (), {
  const canvas = document.getElementById('screen');
  const web = {
    canvas: canvas,
    source: document.createElement('canvas'),  // the 640 x 350 picture
    middle: document.createElement('canvas'),  // its enlargement by whole pixels
    middleStale: true,
    hasPicture: false,
    audio: null,
    audioAllowed: false,  // set once a user gesture has started the audio output
    noSound: false,       // set when sound is switched off: no audio is ever started
    audioEnd: 0,
    suspendTimer: 0,
    sounds: 0,  // sounds queued so far
  };
  web.source.width = 640;
  web.source.height = 350;
  Module.chromaloWeb = web;
  // The largest 4:3 rectangle centred in the area.
  web.letterbox = function(w, h) {
    let bw, bh;
    if (w * 3 > h * 4) { bh = h; bw = Math.floor(h * 4 / 3); } else { bw = w; bh = Math.floor(w * 3 / 4); }
    return { x: Math.floor((w - bw) / 2), y: Math.floor((h - bh) / 2), w: bw, h: bh };
  };
  // Sharp scaling: enlarge by whole pixels without smoothing, then smooth only the
  // remaining step, so every pixel keeps hard edges and rows come out evenly tall.
  // `rects` (surface pixels x, y, w, h), when given, are all that changed since the
  // last repaint: only the canvas over them is drawn again, which is the same as
  // drawing it all when the canvas and the enlargement are as they were.
  web.repaint = function(rects) {
    const dpr = window.devicePixelRatio || 1;
    const w = Math.max(1, Math.round(canvas.clientWidth * dpr));
    const h = Math.max(1, Math.round(canvas.clientHeight * dpr));
    const resized = canvas.width !== w || canvas.height !== h;
    if (resized) { canvas.width = w; canvas.height = h; }
    const ctx = canvas.getContext('2d', { alpha: false });
    const box = web.letterbox(w, h);
    const kx = Math.max(1, Math.floor(box.w / 640));
    const ky = Math.max(1, Math.floor(box.h / 350));
    const middle = web.middle;
    if (rects && !resized && web.hasPicture && !web.middleStale && middle.width === kx * 640 &&
        middle.height === ky * 350) {
      ctx.imageSmoothingEnabled = !(box.w === middle.width && box.h === middle.height);
      ctx.imageSmoothingQuality = 'low';
      for (const r of rects) {
        // Two canvas pixels around take in the smoothing across the rectangle's edges.
        const x0 = Math.floor(box.x + r[0] * box.w / 640) - 2, y0 = Math.floor(box.y + r[1] * box.h / 350) - 2;
        const x1 = Math.ceil(box.x + (r[0] + r[2]) * box.w / 640) + 2;
        const y1 = Math.ceil(box.y + (r[1] + r[3]) * box.h / 350) + 2;
        ctx.save();
        ctx.beginPath();
        ctx.rect(x0, y0, x1 - x0, y1 - y0);
        ctx.clip();
        ctx.drawImage(middle, box.x, box.y, box.w, box.h);
        ctx.restore();
      }
      return;
    }
    ctx.fillStyle = '#000';
    ctx.fillRect(0, 0, w, h);
    if (!web.hasPicture) return;
    if (web.middleStale || middle.width !== kx * 640 || middle.height !== ky * 350) {
      middle.width = kx * 640;
      middle.height = ky * 350;
      const mctx = middle.getContext('2d', { alpha: false });
      mctx.imageSmoothingEnabled = false;
      mctx.drawImage(web.source, 0, 0, middle.width, middle.height);
      web.middleStale = false;
    }
    ctx.imageSmoothingEnabled = !(box.w === middle.width && box.h === middle.height);
    ctx.imageSmoothingQuality = 'low';
    ctx.drawImage(middle, box.x, box.y, box.w, box.h);
  };
  window.addEventListener('resize', function() { web.repaint(); });
  if (window.ResizeObserver) new ResizeObserver(function() { web.repaint(); }).observe(canvas);
  window.addEventListener('contextmenu', function(e) { e.preventDefault(); });
  // Input waits here for the program's next poll point, as groups of six numbers:
  // kind, value, x and y in the canvas, and the canvas size then (the page's layout
  // may change before the program reads them).
  web.input = [];
  web.push = function(kind, value, e) {
    const r = canvas.getBoundingClientRect();
    web.input.push(kind, value, e ? e.clientX - r.left : 0, e ? e.clientY - r.top : 0, r.width, r.height);
    if (web.wake) web.wake();
  };
  // Set while the program waits for input or a moment (chromalo_js_wait).
  web.wake = null;
  web.pushKey = function(code) { web.push(5, code, null); };
  // The mouse through pointer events, with its buttons; touch and pen as the left
  // button at the touch point, one finger at a time. Compatibility mouse events,
  // which a tap also fires, are not listened to.
  const kMove = 1, kPress = 2, kRelease = 3, kLift = 4;
  const buttonBit = function(button) { return button === 0 ? 1 : button === 2 ? 2 : button === 1 ? 4 : 0; };
  web.touchId = null;
  canvas.addEventListener('pointerdown', function(e) {
    e.preventDefault();
    if (e.pointerType === 'mouse') {
      web.push(kPress, buttonBit(e.button), e);
      return;
    }
    if (web.touchId !== null) return;  // a second finger
    web.touchId = e.pointerId;
    if (canvas.setPointerCapture) { try { canvas.setPointerCapture(e.pointerId); } catch (x) {} }
    web.push(kPress, 1, e);
  });
  window.addEventListener('pointermove', function(e) {
    if (e.pointerType === 'mouse' || e.pointerId === web.touchId) web.push(kMove, 0, e);
  });
  const up = function(e) {
    if (e.pointerType === 'mouse') {
      if (e.type === 'pointerup') web.push(kRelease, buttonBit(e.button), e);
    } else if (e.pointerId === web.touchId) {
      web.touchId = null;
      web.push(kLift, 1, null);  // a finger's last point is where it pressed or moved to
    }
  };
  window.addEventListener('pointerup', up);
  window.addEventListener('pointercancel', up);
  // No scrolling, zooming, selection or long-press menu while playing.
  ['touchstart', 'touchmove', 'gesturestart', 'dblclick', 'selectstart'].forEach(function(type) {
    document.addEventListener(type, function(e) { if (e.cancelable) e.preventDefault(); }, { passive: false });
  });
  // A running audio output costs processor time even when silent, so it is
  // suspended a while after the last sound and resumed for the next one.
  web.suspendLater = function() {
    clearTimeout(web.suspendTimer);
    const audio = web.audio;
    const wait = Math.max(0, web.audioEnd - audio.currentTime) * 1000 + 2000;
    web.suspendTimer = setTimeout(function() {
      if (audio.currentTime >= web.audioEnd) audio.suspend().catch(function() {});
    }, wait);
  };
  const unlock = function() {
    const AudioContextClass = window.AudioContext || window.webkitAudioContext;
    if (!AudioContextClass || web.audioAllowed || web.noSound) return;
    // Keys such as Shift alone do not count as a gesture that allows sound.
    if (navigator.userActivation && !navigator.userActivation.isActive) return;
    if (!web.audio) {
      try { web.audio = new AudioContextClass(); } catch (e) { return; }
    }
    web.audio.resume().then(function() {
      web.audioAllowed = true;
      web.suspendLater();
    }).catch(function() {});
  };
  ['pointerdown', 'keydown', 'touchend'].forEach(function(type) {
    window.addEventListener(type, unlock, true);
  });
  canvas.dataset.state = 'running';
  const loading = document.getElementById('loading');
  if (loading) loading.hidden = true;
  web.repaint();
});

// Puts rectangles of RGBA pixels on the canvas: `rects` holds x, y, w, h for each,
// and their pixels follow one another in `rgba`.
EM_JS(void, chromalo_js_present, (const std::uint8_t* rgba, const int* rects, int count), {
  const web = Module.chromaloWeb;
  const source = web.source.getContext('2d', { alpha: false });
  const middle = web.middle;
  const kx = middle.width / 640, ky = middle.height / 350;
  const mctx = web.middleStale ? null : middle.getContext('2d', { alpha: false });
  let at = rgba;
  const changed = [];
  for (let i = 0; i < count; ++i) {
    const x = HEAP32[(rects >> 2) + 4 * i], y = HEAP32[(rects >> 2) + 4 * i + 1];
    const w = HEAP32[(rects >> 2) + 4 * i + 2], h = HEAP32[(rects >> 2) + 4 * i + 3];
    changed.push([x, y, w, h]);
    const pixels = new Uint8ClampedArray(HEAPU8.buffer, at, w * h * 4);
    source.putImageData(new ImageData(pixels, w, h), x, y);
    at += w * h * 4;
    // The enlargement by whole pixels is brought up to date where it changed.
    if (mctx) {
      mctx.imageSmoothingEnabled = false;
      mctx.drawImage(web.source, x, y, w, h, x * kx, y * ky, w * kx, h * ky);
    }
  }
  const first = !web.hasPicture;
  web.hasPicture = true;
  web.repaint(first || !mctx ? undefined : changed);
});

// The text of the page's help panel.
EM_JS(void, chromalo_js_help, (const char* text), {
  const panel = document.getElementById('help-text');
  if (panel) panel.textContent = UTF8ToString(text);
});

// Returns once input comes in or `ms` milliseconds have passed; the page has the
// processor meanwhile.
EM_ASYNC_JS(void, chromalo_js_wait, (double ms), {
  const web = Module.chromaloWeb;
  // A page about to be left or hidden keeps its waiting change first (see chromalo_js_sleep).
  if (performance.now() < (web.hurryUntil || 0) && Module.chromaloStore && Module.chromaloStore.keepWanted) return;
  await new Promise(function(resolve) {
    let timer = 0;
    const done = function() {
      clearTimeout(timer);
      web.wake = null;
      resolve();
    };
    timer = setTimeout(done, ms);
    web.wake = done;
  });
});

// Ends a wait early (a key came in through the program's own handler). The handler
// runs inside the program's code, where a sleeper must not be woken and resumed at
// once: the wake runs just after the handler has returned.
EM_JS(void, chromalo_js_wake, (), {
  const web = Module.chromaloWeb;
  queueMicrotask(function() { if (web.wake) web.wake(); });
});

// Milliseconds until the clock's hundredths next change.
EM_JS(double, chromalo_js_next_hundredth_ms, (), {
  return 10 - Date.now() % 10;
});

// The canvas's place in the page and its size, in CSS pixels.
EM_JS(void, chromalo_js_canvas_box, (double* out), {
  const r = Module.chromaloWeb.canvas.getBoundingClientRect();
  HEAPF64[out >> 3] = r.left;
  HEAPF64[(out >> 3) + 1] = r.top;
  HEAPF64[(out >> 3) + 2] = r.width;
  HEAPF64[(out >> 3) + 3] = r.height;
});

// Moves up to `max` waiting input groups into `out`; returns how many.
EM_JS(int, chromalo_js_take_input, (double* out, int max), {
  const input = Module.chromaloWeb.input;
  const n = Math.min(max, Math.floor(input.length / 6));
  for (let i = 0; i < n * 6; ++i) HEAPF64[(out >> 3) + i] = input[i];
  input.splice(0, n * 6);
  return n;
});

// Local time of day: hours, minutes, seconds, hundredths.
EM_JS(void, chromalo_js_clock, (int* out), {
  const d = new Date();
  HEAP32[out >> 2] = d.getHours();
  HEAP32[(out >> 2) + 1] = d.getMinutes();
  HEAP32[(out >> 2) + 2] = d.getSeconds();
  HEAP32[(out >> 2) + 3] = Math.floor(d.getMilliseconds() / 10);
});

// The sample rate of the audio output, 0 while no user gesture has allowed it.
EM_JS(void, chromalo_js_no_sound, (), { Module.chromaloWeb.noSound = true; });

EM_JS(int, chromalo_js_audio_rate, (), {
  const web = Module.chromaloWeb;
  return web.audioAllowed ? web.audio.sampleRate : 0;
});

// Queues mono samples after what is already queued.
EM_JS(void, chromalo_js_play, (const float* samples, int count, int rate), {
  const web = Module.chromaloWeb;
  const audio = web.audio;
  if (!web.audioAllowed || count <= 0) return;
  if (audio.state !== 'running') audio.resume().catch(function() {});
  const buffer = audio.createBuffer(1, count, rate);
  buffer.copyToChannel(HEAPF32.subarray(samples >> 2, (samples >> 2) + count), 0);
  const source = audio.createBufferSource();
  source.buffer = buffer;
  source.connect(audio.destination);
  const start = Math.max(audio.currentTime, web.audioEnd);
  source.start(start);
  web.audioEnd = start + count / rate;
  web.sounds++;
  web.suspendLater();
});

// Marks the page as ended (the system pointer comes back) and shows an error, if any.
EM_JS(void, chromalo_js_ended, (int status, const char* error), {
  const web = Module.chromaloWeb;
  const text = UTF8ToString(error);
  web.canvas.dataset.status = String(status);
  web.canvas.dataset.state = text ? 'failed' : 'ended';
  const message = document.getElementById('message');
  if (text && message) {
    message.textContent = text;
    message.hidden = false;
  }
});

// Sleeps about `ms` milliseconds in the browser. When the page is closed or left
// (pagehide), the sleeper wakes at once, still inside the page's handler, so that the
// program can keep the child's work before the page goes. Earlier, when the page is
// about to be left (beforeunload: its database writes then have the time the next
// page takes to load) or hidden (it may be discarded without a pagehide), the store
// is asked to keep what waits, and the program runs without sleeping for a moment,
// so that it gets there before a hidden page's slowed timers would let it.
// Listens for the page being left, hidden or closed (see chromalo_js_sleep).
EM_JS(void, chromalo_js_listen_close, (), {
  const web = Module.chromaloWeb;
  if (!web.closeListened) {
    web.closeListened = true;
    web.hurryUntil = 0;
    window.addEventListener('pagehide', function() {
      web.closing = true;
      if (web.wake) web.wake();
    });
    const keepNow = function(wanted) {
      const store = Module.chromaloStore;
      if (!store) return;
      store.keepWanted = wanted;
      if (!wanted) return;
      web.hurryUntil = performance.now() + 50;
      if (web.wake) web.wake();
    };
    window.addEventListener('beforeunload', function() { keepNow(true); });
    document.addEventListener('visibilitychange', function() { keepNow(document.visibilityState === 'hidden'); });
    // A page brought back from the browser's history after its program ended starts
    // again, with what it kept.
    window.addEventListener('pageshow', function(e) {
      if (e.persisted && web.closing) window.location.reload();
    });
  }
});

EM_JS(void, chromalo_js_sleep, (double ms), {
  const web = Module.chromaloWeb;
  Asyncify.handleSleep(function(wakeUp) {
    if (performance.now() < web.hurryUntil && Module.chromaloStore.keepWanted) {
      wakeUp();  // at once, without handing the processor to the page
      return;
    }
    const wake = function() {
      clearTimeout(timer);
      web.wake = null;
      wakeUp();
    };
    const timer = setTimeout(wake, ms);
    web.wake = wake;
  });
});

EM_JS(int, chromalo_js_closing, (), { return Module.chromaloWeb.closing ? 1 : 0; });

// Makes size x size RGBA pixels the page's icon.
EM_JS(void, chromalo_js_icon, (const std::uint8_t* rgba, int size), {
  const canvas = document.createElement('canvas');
  canvas.width = size;
  canvas.height = size;
  const pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, size * size * 4);
  canvas.getContext('2d').putImageData(new ImageData(pixels, size, size), 0, 0);
  let link = document.querySelector('link[rel="icon"]');
  if (!link) {
    link = document.createElement('link');
    link.rel = 'icon';
    document.head.appendChild(link);
  }
  link.type = 'image/png';
  link.href = canvas.toDataURL('image/png');
});

// ---- The touch layout's side (touch_layout.js; nothing happens without it) ----

// Hands the page the places of its touch controls (a JSON text).
EM_JS(void, chromalo_js_touch_controls, (const char* json), {
  if (window.ChromaloTouch) window.ChromaloTouch.start(Module.chromaloWeb, JSON.parse(UTF8ToString(json)));
});

// Tells the page what the program is doing (Activity's number).
EM_JS(void, chromalo_js_touch_activity, (int activity), {
  if (window.ChromaloTouch) window.ChromaloTouch.setActivity(activity);
});

// Tells the page that the program has read a key, and how many still wait.
EM_JS(void, chromalo_js_touch_key_taken, (int waiting), {
  if (window.ChromaloTouch) window.ChromaloTouch.keyTaken(waiting);
});

namespace chromalo {

namespace {

// The pointer record's clock: the page's clock in microseconds.
std::int64_t PointerMicros() { return static_cast<std::int64_t>(emscripten_get_now() * 1000.0); }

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

void WebPlatform::SetActivity(Activity activity) {
  if (activity == activity_) return;
  activity_ = activity;
  chromalo_js_touch_activity(static_cast<int>(activity));
}

WebPlatform::WebPlatform() {
  chromalo_js_init();
  chromalo_js_listen_close();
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
  chromalo_js_wait(wait);
  next_poll_ = last_yield_ = emscripten_get_now();
  free_polls_ = QuietPolls::kQuietPolls;
  // The page is going: the program ends as when a window is closed.
  if (chromalo_js_closing()) throw ProgramExit{0};
}

MouseSample WebPlatform::ReadMouse() {
  Poll();
  TakeInput();  // what came in while the page had the processor
  const MouseSample sample = pointer_.Sample(PointerMicros());
  quiet_.Mouse(sample, shown_->pending());
  return sample;
}

std::string WebPlatform::ReadKey() {
  Poll();
  std::string key = keys_.Pop();
  if (!key.empty()) chromalo_js_touch_key_taken(static_cast<int>(keys_.size()));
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

void WebPlatform::SetSound(bool on) {
  if (!on) chromalo_js_no_sound();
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

void WebPlatform::ForgetPresses() {
  TakeInput();
  pointer_.ForgetPresses();
}

void WebPlatform::SetClickKey(std::string key) {
  TakeInput();
  pointer_.SetClickKey(std::move(key));
}

// ---- Events ----

void WebPlatform::TakeInput() {
  enum Kind { kMove = 1, kPress, kRelease, kLift, kKey, kTouchLast };
  constexpr int kGroup = 6, kMaxGroups = 64;
  double in[kGroup * kMaxGroups];
  for (int n; (n = chromalo_js_take_input(in, kMaxGroups)) > 0;) {
    for (int i = 0; i < n; ++i) {
      const double* g = &in[i * kGroup];
      const int kind = static_cast<int>(g[0]), value = static_cast<int>(g[1]);
      if (kind == kMove || kind == kPress || kind == kRelease) {
        MovePointerInArea(pointer_, static_cast<int>(g[4]), static_cast<int>(g[5]), g[2], g[3]);
      }
      if (kind == kPress) pointer_.Press(value, keys_, PointerMicros());
      if (kind == kRelease || kind == kLift) pointer_.Release(value);
      if (kind == kTouchLast) touch_last_ = value != 0;
      if (kind == kKey) {
        // A code of 1024 and above is the key typed with Shift.
        const int code = value % 1024;
        keys_.Push(code < 256 ? std::string(1, static_cast<char>(code)) : ExtendedKey(code - 256), value >= 1024);
      }
    }
    last_activity_ = emscripten_get_now();
    quiet_.Changed();
  }
}

bool WebPlatform::OnKey(const std::string& text, bool shift) {
  last_activity_ = emscripten_get_now();
  quiet_.Changed();
  chromalo_js_wake();
  if (text.empty()) return false;
  keys_.Push(text, shift);
  return true;
}

// ---- Presenting ----

// The touch layout hides the program's pointer while the last input was a touch: it
// would stand where the finger last was, over what the child looks at.
ShownPointer WebPlatform::DrawnPointer() const {
  return touch_last_ ? ShownPointer{} : chromalo::DrawnPointer(pointer_, *surface_);
}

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
