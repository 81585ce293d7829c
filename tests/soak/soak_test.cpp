// Random use of the whole program on the headless backend: pointer moves, clicks of
// every button combination, drags and keys in every state, with checks of what must
// hold throughout. A few virtual minutes by default; CHROMALO_SOAK_LONG=1 runs an hour
// (CHROMALO_SOAK_HOURS more), CHROMALO_SOAK_SEED picks the seed.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "pictures/chooser_pages.h"
#include "program/text_grid.h"
#include "surface/commands.h"
#include "backends/key_buffer.h"
#include "surface/shapes.h"
#include "tests/support/session.h"
#include "tools/swatches.h"

#if defined(__SANITIZE_ADDRESS__)
#define CHROMALO_SOAK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CHROMALO_SOAK_ASAN 1
#endif
#endif

namespace chromalo {
namespace {

using testing::Session;
using testing::ShowsText;

// ---- The screen as the user meets it (pixel bounds, both ends included).

struct Rect {
  int x1, y1, x2, y2;
  bool Contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

constexpr Rect R(const HitRegion& h) { return {h.x1, h.y1, h.x2, h.y2}; }
// The pixels of a block of text cells.
constexpr Rect Cells(int top, int bottom, int left, int right) {
  return {8 * (left - 1), 8 * (top - 1), 8 * right - 1, 8 * bottom - 1};
}

constexpr Rect kSaverBox = R(layout::kSaverBox);
constexpr Rect kCanvas = R(layout::kCanvas);
constexpr Rect kSwatchPanel = R(layout::kSwatchPanel);
constexpr Rect kChooserQuit = R(layout::kQuitPlace.chooser_hit);
constexpr Rect kQuit = R(layout::kQuitPlace.hit);
constexpr Rect kClear = R(layout::kClearPlace.hit);
constexpr Rect kNewPicture = R(layout::kNewPicturePlace.hit);
constexpr Rect kPage = R(layout::kPagePlace.chooser_hit);
constexpr Rect kTimerBox = R(layout::kTimerBox);
constexpr Rect kYes = R(layout::kYes);
constexpr Rect kNo = R(layout::kNo);
// The canvas frame's cells: pictures, chooser pages and the dialog all stay inside.
constexpr Rect kCanvasCells =
    Cells(layout::kCanvasCells.top, layout::kCanvasCells.bottom, layout::kCanvasCells.left, layout::kCanvasCells.right);
// The eight cells where the timer writes, and the six of the page label.
constexpr Rect kTimerText =
    Cells(layout::kTimerEntry.row, layout::kTimerEntry.row, layout::kTimerEntry.column, layout::kTimerEntry.column + 7);
constexpr Rect kPageLabel =
    Cells(layout::kPageLabel.row, layout::kPageLabel.row, layout::kPageLabel.column, layout::kPageLabel.column + 5);
// Arrow Draw's clip with the frame's top line above it, and the limits of its pen.
constexpr Rect kArrowViewport{layout::kArrowDrawClip.x1, layout::kArrowDrawClip.y1 - 1, layout::kArrowDrawClip.x2,
                              layout::kArrowDrawClip.y2};
constexpr Rect kArrowLimits = R(layout::kArrowDrawPenLimits);
// The bottom bar's buttons, each with its shadow and bevel.
constexpr Rect kButtonLooks[] = {
    {8, 304, 80, 340}, {140, 304, 210, 340}, {228, 304, 356, 340}, {432, 304, 510, 340}};
enum Button { kQuitButton, kClearButton, kNewButton, kPageButton };

constexpr int kPointerMaxX = 632, kPointerMaxY = 320;
constexpr int kParkX = layout::kParkingPoint.x, kParkY = layout::kParkingPoint.y;

template <std::size_t N>
int BandAt(const Band (&bands)[N], int v) {
  return FindBand(bands, v);
}

int CellAt(int x, int y) { return layout::CellAt(x, y); }

using layout::kCellColumns;
using layout::kCellRows;
using layout::kCrayonColumns;
using layout::kCrayonRows;
using layout::kSwatchColumns;
using layout::kSwatchRows;
using layout::CrayonX;
using layout::CrayonY;

enum class Region { kNone, kSaver, kCanvas, kPanel, kQuit, kClear, kNew, kPage, kTimer };

Region RegionAt(bool chooser, int x, int y) {
  if (kSaverBox.Contains(x, y)) return Region::kSaver;
  if (kCanvas.Contains(x, y)) return Region::kCanvas;
  if (kSwatchPanel.Contains(x, y)) return Region::kPanel;
  if ((chooser ? kChooserQuit : kQuit).Contains(x, y)) return Region::kQuit;
  if (kClear.Contains(x, y)) return Region::kClear;
  if (kNewPicture.Contains(x, y)) return Region::kNew;
  if (kPage.Contains(x, y)) return Region::kPage;
  if (kTimerBox.Contains(x, y)) return Region::kTimer;
  return Region::kNone;
}

// ---- Keys.

struct ArrowMove {
  int scan, dx, dy;
};
constexpr ArrowMove kArrowMoves[] = {{kScanUp, 0, -1},    {kScanDown, 0, 1},  {kScanLeft, -1, 0},
                                     {kScanRight, 1, 0},  {kScanHome, -1, -1}, {kScanPgUp, 1, -1},
                                     {kScanEnd, -1, 1},   {kScanPgDn, 1, 1}};

const std::vector<std::string>& AnyKeys() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> k = {"0", "1", "2", "3", "4", "5", "6",  "7", "8", "9",    "A", "B",
                                  "E", "Q", "q", "X", "Z", " ", "\r", "-", ".", "\x1b", "+"};
    for (const ArrowMove& m : kArrowMoves) k.push_back(ExtendedKey(m.scan));
    k.push_back(ExtendedKey(kScanF1));
    k.push_back(ExtendedKey(kScanDelete));
    return k;
  }();
  return keys;
}

// The minutes a two-key timer entry gives: its leading decimal number after any
// blanks, rounded to the nearest whole number, halves to even.
int EntryMinutes(const std::string& first, const std::string& second) {
  std::string text = first + second;
  text.erase(0, text.find_first_not_of(' '));
  if (text.empty() || std::isspace(static_cast<unsigned char>(text[0]))) return 0;  // Enter is no blank
  return static_cast<int>(std::nearbyint(std::strtod(text.c_str(), nullptr)));
}

// ---- Measures of the process.

std::size_t HeapInUse() {
#if defined(__GLIBC__) && !defined(CHROMALO_SOAK_ASAN)
  const struct mallinfo2 m = mallinfo2();
  return m.uordblks + m.hblkhd;
#else
  return 0;
#endif
}

std::size_t ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  std::size_t pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// The backend keeps a record of every tone played; it grows by design.
std::size_t ToneRecordBytes(const HeadlessPlatform& h) {
  return h.tone_log().capacity() * sizeof(PlayedTone) + h.tones_played().capacity() * sizeof(Tone);
}

std::string Where(int x, int y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }

// Pixels of crayon outlines: one list per swatch and a mask of all of them.
struct CrayonOutlines {
  std::vector<std::vector<int>> pixels;
  std::vector<bool> any;
  CrayonOutlines() : pixels(kSwatchRows * kSwatchColumns), any(kScreenWidth * kScreenHeight) {
    for (int r = 1; r <= kSwatchRows; ++r) {
      for (int c = 1; c <= kSwatchColumns; ++c) {
        DrawSurface s;
        SetPoint(s, PointArg::At(CrayonX(c), CrayonY(r)), 15);
        RunDrawCommands(s, "c15");
        RunDrawCommands(s, kCrayonOutline);
        for (int i = 0; i < kScreenWidth * kScreenHeight; ++i) {
          if (s.page(0)[i] == 15) {
            pixels[(r - 1) * kSwatchColumns + c - 1].push_back(i);
            any[i] = true;
          }
        }
      }
    }
  }
};

// Stops the process when the program stops reaching its poll points.
class Watchdog {
 public:
  Watchdog(std::uint32_t seed, double limit_seconds)
      : seed_(seed), limit_(limit_seconds), thread_([this](std::stop_token stop) { Watch(stop); }) {}
  ~Watchdog() {
    thread_.request_stop();
    cv_.notify_all();
  }
  void Beat(const std::string& doing) {
    beats_.fetch_add(1, std::memory_order_relaxed);
    std::lock_guard lock(mutex_);
    doing_ = doing;
  }

 private:
  void Watch(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    std::uint64_t last = beats_.load();
    auto since = std::chrono::steady_clock::now();
    while (!stop.stop_requested()) {
      cv_.wait_for(lock, std::chrono::milliseconds(500));
      const std::uint64_t now = beats_.load();
      if (now != last) {
        last = now;
        since = std::chrono::steady_clock::now();
      } else if (std::chrono::steady_clock::now() - since > std::chrono::duration<double>(limit_)) {
        std::fprintf(stderr, "soak: the program stopped answering (seed %u) during: %s\n", seed_,
                     doing_.c_str());
        std::abort();
      }
    }
  }

  std::uint32_t seed_;
  double limit_;
  std::atomic<std::uint64_t> beats_{0};
  std::mutex mutex_;
  std::condition_variable_any cv_;
  std::string doing_;
  std::jthread thread_;
};

// ---- The soak: a model of where the program is, random actions chosen from it, and
// the checks each action makes.

enum class Mode { kChooser, kPicking, kColouring, kArrowDrawing, kArrowLoop };

using Pred = std::function<bool(Program&, HeadlessPlatform&)>;

class Soak {
 public:
  Soak(std::uint32_t seed, double virtual_seconds)
      : seed_(seed),
        rng_(seed),
        target_micros_(static_cast<std::int64_t>(virtual_seconds * 1e6)),
        watchdog_(seed, 120) {}

  void Run();
  void Report() const;

 private:
  // -- Random choices.
  int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
  double Real(double low, double high) { return std::uniform_real_distribution<double>(low, high)(rng_); }
  bool Chance(double p) { return std::bernoulli_distribution(p)(rng_); }
  template <typename T>
  const T& Pick(const std::vector<T>& v) {
    return v[static_cast<std::size_t>(Uniform(0, static_cast<int>(v.size()) - 1))];
  }
  std::pair<int, int> PointIn(const Rect& r) { return {Uniform(r.x1, r.x2), Uniform(r.y1, r.y2)}; }
  // Anywhere the pointer can go but the point where the program parks it.
  std::pair<int, int> AnyPoint() {
    const int x = Uniform(0, kPointerMaxX), y = Uniform(0, kPointerMaxY);
    return {x == kParkX && y == kParkY ? x + 1 : x, y};
  }
  int OtherButtons() {
    static const std::vector<int> others = {0, 2, 3, 4, 5, 6, 7};
    return Pick(others);
  }
  std::string RandomKey() { return Pick(AnyKeys()); }

  // -- Lives, failures, bookkeeping.
  void Life(std::uint32_t number);
  bool Next(Session& s);
  void Note(Session& s, std::string what);
  void Check(bool ok, const std::string& name, const std::string& detail = {});
  [[noreturn]] void Fail(const std::string& message);

  // -- Steps.
  void WaitFor(Session& s, std::string what, Pred done, double timeout = kAnswerSeconds);
  // Presses and holds until `done`, then lets go at that very poll point.
  void HoldUntil(Session& s, int x, int y, int buttons, std::string what, Pred done);
  void LetGo(Session& s);
  // A press held for a time; after every release the program gets a few passes to
  // see it, as a hand cannot press again at once.
  void Hold(Session& s, int x, int y, int buttons, double seconds) {
    s.Mouse(x, y, buttons).Wait(seconds).Release().Wait(kReleaseSeconds);
  }
  void Type(Session& s, std::vector<std::string> keys);
  void Settle(Session& s) {
    s.Wait(0.02).Do([this](Program& p, HeadlessPlatform& h) { CheckLoopScreen(p, h); });
  }

  // -- Actions by state.
  void ChooserAction(Session& s);
  void PickingAction(Session& s);
  void ColouringAction(Session& s);
  void ArrowDrawingAction(Session& s);
  void LeftClick(Session& s, int x, int y);
  void NothingHappens(Session& s, int x, int y, int buttons, double hold);
  void TurnPage(Session& s, int x, int y, bool hold_on);
  void SetUpTimer(Session& s, int x, int y);
  void SetMinutes(int minutes);  // the timer as a set-up leaves it
  void Pick(Session& s, int x, int y, int buttons);
  void FillAt(Session& s, int x, int y);
  void Fill(Session& s, int x, int y);
  void Drag(Session& s);
  void ChooseSwatch(Session& s, int x, int y);
  void Dialog(Session& s, int x, int y, Region button);
  void Saver(Session& s, int x, int y);
  void QuitFromChooser(Session& s, int x, int y);
  void TypeSome(Session& s) {
    std::vector<std::string> keys(static_cast<std::size_t>(Uniform(1, 4)));
    for (std::string& k : keys) k = RandomKey();
    Type(s, keys);
    Settle(s);
  }
  void Idle(Session& s) {
    s.Wait(Chance(0.1) ? Real(5, long_ ? 90 : 15) : Real(0.05, 2));
    Settle(s);
  }

  // -- Checks.
  void CheckLoopScreen(Program& p, HeadlessPlatform& h);
  void CheckFurniture(const DrawSurface& s);
  void CheckOutlinesKept(const DrawSurface& s);
  void KeepOutlines(const DrawSurface& s);
  void PressedLook(const DrawSurface& s, Button button);
  void CheckFreshPicture(const DrawSurface& s);
  void CheckCountdown(const DrawSurface& s, const HeadlessPlatform& h);
  void CheckChooserCanvas(const DrawSurface& s);
  static bool SameExceptTimer(const Page& a, const Page& b, std::string& where);

  // -- Arrow Draw's pen, from the keys it is given.
  void ArrowStart(int x, int y);
  void ConsumeArrowKeys();

  static constexpr double kAnswerSeconds = 8;  // an alarm can hold up the answer 4 s
  // A press counts as down for a minimum span once the program has seen it; a hand
  // that presses again sooner would only lengthen the same press.
  static constexpr double kReleaseSeconds = kMinimumPressMicros / 1e6 + 0.01;
  [[maybe_unused]] static constexpr long kHeapMargin = 128 * 1024;  // unused under the sanitizers

  std::uint32_t seed_;
  std::mt19937 rng_;
  std::int64_t target_micros_;
  std::int64_t done_micros_ = 0;  // virtual time of the lives before this one
  bool long_ = false;
  bool failed_ = false;
  std::uint32_t lives_ = 0;
  std::map<std::string, long> checks_;
  std::map<std::string, long> actions_;
  std::deque<std::string> history_;
  Watchdog watchdog_;
  std::int64_t last_next_micros_ = -1;
  std::size_t heap_start_ = 0, tones_start_ = 0;
  long alarm_tones_ = 0;
  long actions_in_life_ = 0;
  int timer_minutes_ = 0;
  std::int64_t armed_micros_ = 0;       // when the countdown was last set up
  std::int64_t alarm_end_micros_ = -1;  // when the last alarm tone ended
  std::size_t tones_seen_ = 0;
  std::set<int> swatches_used_, pictures_opened_;
  std::size_t first_rss_ = 0, last_rss_ = 0;

  // The model of the program.
  Mode mode_ = Mode::kChooser;
  int page_ = 1;
  int picture_ = 0;
  int swatch_ = 0;  // index of the current swatch, row-major from 0
  bool counting_ = false;
  bool quitting_ = false;
  std::deque<std::string> keys_;  // typed and not read yet
  int pen_x_ = 0, pen_y_ = 0, pen_pixel_ = 0, stroke_ = 7;
  bool drawing_ = false;        // Arrow Draw reads keys
  bool arrow_started_ = false;  // its start click was made
  bool on_outline_ = false;

  // References.
  const SwatchTable swatches_ = BuildSwatchTiles();
  const CrayonOutlines crayons_;
  Page first_startup_{};
  bool have_first_startup_ = false;
  Page furniture_{};               // what must stand outside the canvas
  std::array<Page, 4> chooser_{};  // canvas of each chooser page when first seen
  std::array<bool, 4> have_chooser_{};
  std::array<Page, 4> pressed_look_{};  // each button after its first press
  std::array<bool, 4> have_pressed_look_{};
  std::vector<bool> outline_;  // colour-7 pixels of the canvas cells while colouring
  Page before_{};              // the screen when a dialog or the screen saver opened
  Page scratch_{};
};

void Soak::Note(Session& s, std::string what) {
  ++actions_[what.substr(0, what.find(' '))];
  const double t = (done_micros_ + s.platform().elapsed_micros()) / 1e6;
  std::string line = std::to_string(t) + " s: " + what;
  watchdog_.Beat(line);
  history_.push_back(std::move(line));
  if (history_.size() > 25) history_.pop_front();
}

void Soak::Fail(const std::string& message) {
  std::string history;
  for (const std::string& line : history_) history += "  " + line + "\n";
  ADD_FAILURE() << message << "\nlife " << lives_ << ", last actions:\n" << history;
  failed_ = true;
  throw ProgramExit{1};
}

void Soak::Check(bool ok, const std::string& name, const std::string& detail) {
  ++checks_[name];
  if (!ok) Fail(name + (detail.empty() ? "" : ": " + detail));
}

void Soak::WaitFor(Session& s, std::string what, Pred done, double timeout) {
  std::int64_t deadline = -1;
  s.Generate([this, what, done, timeout, deadline](Session& s) mutable {
    HeadlessPlatform& h = s.platform();
    if (deadline < 0) deadline = h.elapsed_micros() + static_cast<std::int64_t>(timeout * 1e6);
    if (done(s.program(), h)) {
      ++checks_["answer within " + std::to_string(static_cast<int>(timeout)) + " s"];
      return false;
    }
    if (h.elapsed_micros() > deadline) Fail("no answer within " + std::to_string(timeout) + " s: " + what);
    return true;
  });
}

void Soak::HoldUntil(Session& s, int x, int y, int buttons, std::string what, Pred done) {
  s.Mouse(x, y, buttons);
  WaitFor(s, std::move(what), std::move(done));
  LetGo(s);
}

void Soak::LetGo(Session& s) { s.Release().Wait(kReleaseSeconds); }

// Keys go into the buffer as typed; the model reads them where the program does.
void Soak::Type(Session& s, std::vector<std::string> keys) {
  s.Do([this, keys](Program&, HeadlessPlatform& h) {
    for (const std::string& k : keys) {
      const bool room = keys_.size() < KeyBuffer::kCapacity;
      Check(h.PushKey(k) == room, "the key buffer holds 15 keys");
      if (room) keys_.push_back(k);
    }
    if (drawing_) ConsumeArrowKeys();
  });
}

// ---- Checks.

bool Soak::SameExceptTimer(const Page& a, const Page& b, std::string& where) {
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      const int i = DrawSurface::Index(x, y);
      if (a[i] != b[i] && !kTimerText.Contains(x, y)) {
        where = Where(x, y) + " " + std::to_string(a[i]) + " vs " + std::to_string(b[i]);
        return false;
      }
    }
  }
  return true;
}

// Outside the canvas everything stands as at start-up, but for the swatch marker, the
// timer's texts, the page label and the looks buttons take after their first press.
void Soak::CheckFurniture(const DrawSurface& s) {
  const Page& page = s.page(0);
  const std::vector<int>& marker = crayons_.pixels[static_cast<std::size_t>(swatch_)];
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      if (kCanvasCells.Contains(x, y) || kTimerText.Contains(x, y) || kPageLabel.Contains(x, y)) continue;
      const int i = DrawSurface::Index(x, y);
      int want = furniture_[i];
      if (crayons_.any[i]) want = std::find(marker.begin(), marker.end(), i) != marker.end() ? 15 : 7;
      // The pictures' pen-placing points may leave a pixel of colour 0 or 2 in the
      // screen's top corner and at (100, 0).
      if (y == 0 && (x == 0 || x == 100) && (page[i] == 0 || page[i] == 2)) continue;
      if (page[i] != want) {
        Fail("furniture outside the canvas changed at " + Where(x, y) + ": " + std::to_string(page[i]) +
             ", want " + std::to_string(want));
      }
    }
  }
  ++checks_["furniture unchanged"];
}

void Soak::KeepOutlines(const DrawSurface& s) {
  outline_.assign(static_cast<std::size_t>(kScreenWidth) * kScreenHeight, false);
  for (int y = kCanvasCells.y1; y <= kCanvasCells.y2; ++y) {
    for (int x = kCanvasCells.x1; x <= kCanvasCells.x2; ++x)
      outline_[DrawSurface::Index(x, y)] = s.GetPixel(x, y) == 7;
  }
}

// Fills stop at colour 7 and no swatch holds it: the canvas keeps exactly its outlines.
void Soak::CheckOutlinesKept(const DrawSurface& s) {
  for (int y = kCanvasCells.y1; y <= kCanvasCells.y2; ++y) {
    for (int x = kCanvasCells.x1; x <= kCanvasCells.x2; ++x) {
      if ((s.GetPixel(x, y) == 7) != outline_[DrawSurface::Index(x, y)]) {
        Fail("the canvas outlines changed at " + Where(x, y) + ": " + std::to_string(s.GetPixel(x, y)));
      }
    }
  }
  ++checks_["canvas outlines kept"];
}

void Soak::PressedLook(const DrawSurface& s, Button button) {
  const Rect& r = kButtonLooks[button];
  Page& look = pressed_look_[button];
  for (int y = r.y1; y <= r.y2; ++y) {
    for (int x = r.x1; x <= r.x2; ++x) {
      const int i = DrawSurface::Index(x, y);
      if (kTimerText.Contains(x, y) || kPageLabel.Contains(x, y)) continue;
      if (have_pressed_look_[button] && s.page(0)[i] != look[i]) {
        Fail("a button looks different after another press at " + Where(x, y));
      }
      look[i] = s.page(0)[i];
      furniture_[i] = s.page(0)[i];
    }
  }
  if (have_pressed_look_[button]) ++checks_["a button looks the same after every press"];
  have_pressed_look_[button] = true;
}

void Soak::CheckFreshPicture(const DrawSurface& s) {
  DrawSurface expected = s;
  ClearCanvas(expected);
  DrawPicture(expected, ChooserPages()[static_cast<std::size_t>(page_) - 1].folder, picture_);
  std::string where;
  Check(SameExceptTimer(s.page(0), expected.page(0), where), "a picture is drawn fresh into a cleared canvas",
        "page " + std::to_string(page_) + " picture " + std::to_string(picture_) + " at " + where);
}

void Soak::CheckChooserCanvas(const DrawSurface& s) {
  Page& ref = chooser_[page_];
  const bool have = have_chooser_[page_];
  for (int y = kCanvasCells.y1; y <= kCanvasCells.y2; ++y) {
    for (int x = kCanvasCells.x1; x <= kCanvasCells.x2; ++x) {
      const int i = DrawSurface::Index(x, y);
      if (!have)
        ref[i] = s.page(0)[i];
      else if (ref[i] != s.page(0)[i])
        Fail("chooser page " + std::to_string(page_) + " differs at " + Where(x, y));
    }
  }
  have_chooser_[page_] = true;
  ++checks_["chooser page the same at every visit"];
}

// A countdown shows the minutes left, never more than entered, and its alarm comes
// back at least once in every span of its minutes plus one (the minute it was armed
// in), since the loops keep running between actions. The alarm is the only tone.
void Soak::CheckCountdown(const DrawSurface& s, const HeadlessPlatform& h) {
  const std::vector<PlayedTone>& tones = h.tone_log();
  for (; tones_seen_ < tones.size(); ++tones_seen_) {
    const PlayedTone& t = tones[tones_seen_];
    if (t.tone.frequency_hz == 0) continue;
    ++alarm_tones_;
    alarm_end_micros_ =
        InstantMicros(t.start) + static_cast<std::int64_t>(t.tone.ticks / kSoundTicksPerSecond * 1e6);
  }
  bool shown = ShowsText(s, 40, 69, "Times Up", 10);
  for (int left = timer_minutes_; left >= -60 && !shown; --left) {
    shown = ShowsText(s, 40, 71, (left < 0 ? "-" : " ") + std::to_string(std::abs(left)) + " ", 13);
  }
  Check(shown, "the countdown shows the minutes left, at most those entered");
  const std::int64_t since = h.elapsed_micros() - std::max(armed_micros_, alarm_end_micros_);
  Check(since <= (timer_minutes_ + 1) * 60'000'000LL + 1'000'000, "the alarm comes back every countdown",
        std::to_string(since / 1e6) + " s since the last arming, " + std::to_string(timer_minutes_) + " min");
}

// What holds between actions in the chooser, colouring and Arrow Draw loops.
void Soak::CheckLoopScreen(Program& p, HeadlessPlatform& h) {
  const DrawSurface& s = p.surface;
  Check(!s.text_mode(), "still in graphics");
  Check(s.palette() == kDefaultPalette, "default palette");
  Check(h.pointer_visible() && p.mouse.level() == 0, "pointer shown, hide and show balanced",
        "level " + std::to_string(p.mouse.level()));
  Check(p.shown_page + 1 == page_, "chooser page as modelled",
        std::to_string(p.shown_page + 1) + " vs " + std::to_string(page_));
  Check(ShowsText(s, 41, 57, "Page " + std::to_string(page_), 11), "page label");
  Check(p.timer.counting == counting_, "timer state as entered");
  if (!counting_) Check(ShowsText(s, 40, 70, " Timer ", 13), "idle timer label");
  if (counting_) CheckCountdown(s, h);
  Check(p.current_tile == swatches_[static_cast<std::size_t>(swatch_)], "current swatch as clicked");
  CheckFurniture(s);
  switch (mode_) {
    case Mode::kChooser:
      Check(p.cursor_kind == 2 && !p.in_arrow_draw, "hand cursor in the chooser");
      CheckChooserCanvas(s);
      break;
    case Mode::kColouring:
      Check(p.cursor_kind == 1 && !p.in_arrow_draw && p.picture_number == picture_,
            "colouring the picture picked");
      CheckOutlinesKept(s);
      break;
    case Mode::kArrowLoop:
      Check(p.in_arrow_draw, "Arrow Draw flag while colouring a drawing");
      CheckOutlinesKept(s);
      break;
    default: break;
  }
}

// ---- Arrow Draw's model.

void Soak::ArrowStart(int x, int y) {
  pen_x_ = x;
  pen_y_ = y;
  pen_pixel_ = 7;
  if (!kArrowLimits.Contains(x, y)) {
    pen_x_ = std::clamp(x, kArrowLimits.x1, kArrowLimits.x2);
    pen_y_ = std::clamp(y, kArrowLimits.y1, kArrowLimits.y2);
    pen_pixel_ = 6;
  }
  stroke_ = 7;
  drawing_ = true;
}

void Soak::ConsumeArrowKeys() {
  while (drawing_ && !keys_.empty()) {
    const std::string k = keys_.front();
    keys_.pop_front();
    if (k == "Q") {
      drawing_ = false;
      break;
    }
    if (k == " ") stroke_ = stroke_ == 7 ? 8 : 7;
    for (const ArrowMove& m : kArrowMoves) {
      if (k != ExtendedKey(m.scan)) continue;
      const int x = pen_x_ + m.dx, y = pen_y_ + m.dy;
      pen_x_ = std::clamp(x, kArrowLimits.x1, kArrowLimits.x2);
      pen_y_ = std::clamp(y, kArrowLimits.y1, kArrowLimits.y2);
      pen_pixel_ = pen_x_ == x && pen_y_ == y ? stroke_ : 6;
    }
  }
}

// ---- Actions.

// Holds a press that must change nothing at all but the timer's texts.
void Soak::NothingHappens(Session& s, int x, int y, int buttons, double hold) {
  Note(s, "nothing " + Where(x, y) + " buttons " + std::to_string(buttons));
  s.Do([this](Program& p, HeadlessPlatform&) { scratch_ = p.surface.page(0); });
  Hold(s, x, y, buttons, hold);
  s.Wait(0.02).Do([this](Program& p, HeadlessPlatform&) {
    std::string where;
    Check(SameExceptTimer(p.surface.page(0), scratch_, where),
          "a press outside the active regions changes nothing", where);
  });
  Settle(s);
}

void Soak::TurnPage(Session& s, int x, int y, bool hold_on) {
  Note(s, std::string(hold_on ? "page-held " : "page ") + Where(x, y));
  const int before = page_;
  if (hold_on) {
    // One press animation takes about 0.6 s: one or two pages turn, none if an alarm
    // takes the time; a press under way when the button is let go still ends.
    Hold(s, x, y, 1, Real(0.3, 1.1));
    s.Wait(1);
  } else {
    HoldUntil(s, x, y, 1, "page turn",
              [before](Program& p, HeadlessPlatform&) { return p.shown_page + 1 != before; });
  }
  s.Wait(0.02).Do([this, before, hold_on](Program& p, HeadlessPlatform&) {
    const int shown = p.shown_page + 1;
    if (!hold_on) Check(shown == NextPage(before - 1) + 1, "the page button turns one page", std::to_string(shown));
    if (shown != before) PressedLook(p.surface, kPageButton);
    page_ = shown;
  });
  Settle(s);
}

void Soak::SetMinutes(int minutes) {
  counting_ = minutes >= 1 && minutes <= 45;
  if (counting_) ++actions_["timer-countdowns"];
  timer_minutes_ = minutes;
}

void Soak::SetUpTimer(Session& s, int x, int y) {
  std::vector<std::string> entry;
  switch (Uniform(0, 5)) {
    case 0: entry = {"1", "\r"}; break;
    case 1: entry = {"0", std::to_string(Uniform(1, 3))}; break;
    case 2: entry = {"0", "0"}; break;
    case 3: entry = {std::to_string(Uniform(4, 9)), std::to_string(Uniform(0, 9))}; break;
    default: entry = {RandomKey(), RandomKey()}; break;
  }
  Note(s, "timer " + Where(x, y) + " keys " + std::to_string(keys_.size()) + " waiting");
  s.Mouse(x, y, 1);
  WaitFor(s, "timer prompt", [](Program& p, HeadlessPlatform& h) {
    return !h.pointer_visible() && ShowsText(p.surface, 40, 69, "Time", 14);
  });
  s.Release();
  // The set-up ends at once on two keys typed ahead; the press, let go by then, is
  // forgotten with it and starts no other, so the entry typed next waits in the key
  // buffer. With fewer keys ahead the set-up waits for the entry.
  auto setup_waits = std::make_shared<bool>(true);
  s.Do([this, setup_waits](Program&, HeadlessPlatform&) {
    if (keys_.size() < 2) return;
    SetMinutes(EntryMinutes(keys_[0], keys_[1]));
    keys_.erase(keys_.begin(), keys_.begin() + 2);
    *setup_waits = false;
  });
  s.Wait(kMinimumPressMicros / 1e6);
  if (keys_.empty() && Chance(0.3)) {
    // Presses while the set-up waits for its keys do nothing, then or later.
    s.Do([this](Program& p, HeadlessPlatform&) { scratch_ = p.surface.page(0); });
    for (int i = Uniform(1, 3); i > 0; --i) {
      const auto [cx, cy] = AnyPoint();
      Hold(s, cx, cy, OtherButtons(), 0.05);
    }
    s.Do([this](Program& p, HeadlessPlatform&) {
      Check(p.surface.page(0) == scratch_, "clicks do nothing while the timer waits for keys");
    });
  }
  // The entry is typed once the press is over.
  s.Do([this, entry, setup_waits](Program&, HeadlessPlatform& h) {
    for (const std::string& k : entry) {
      const bool room = keys_.size() < KeyBuffer::kCapacity;
      Check(h.PushKey(k) == room, "the key buffer holds 15 keys");
      if (room) keys_.push_back(k);
    }
    if (!*setup_waits) return;
    const std::string first = keys_.front();
    keys_.pop_front();
    const std::string second = keys_.front();
    keys_.pop_front();
    SetMinutes(EntryMinutes(first, second));
  });
  // The countdown starts when the set-up ends.
  WaitFor(s, "timer set-up ends", [this](Program&, HeadlessPlatform& h) {
    if (!h.pointer_visible()) return false;
    armed_micros_ = h.elapsed_micros();
    return true;
  });
  s.Wait(kReleaseSeconds);
  Settle(s);
}

void Soak::QuitFromChooser(Session& s, int x, int y) {
  Note(s, "quit " + Where(x, y));
  quitting_ = true;
  HoldUntil(s, x, y, 1, "closing screen",
            [](Program& p, HeadlessPlatform&) { return p.surface.text_mode(); });
}

// A press in the chooser's canvas: a thumbnail at once, or picking until the pointer
// comes over one. In picking the buttons do not matter.
void Soak::Pick(Session& s, int x, int y, int buttons) {
  const int cell = CellAt(x, y);
  if (cell == 0) {
    Note(s, "between-thumbnails " + Where(x, y));
    s.Do([this](Program& p, HeadlessPlatform&) { scratch_ = p.surface.page(0); });
    Hold(s, x, y, buttons, Real(0.02, 0.2));
    s.Do([this](Program&, HeadlessPlatform&) { mode_ = Mode::kPicking; });
    return;
  }
  Note(s, "pick " + std::to_string(cell) + " " + Where(x, y) + " buttons " + std::to_string(buttons));
  if (page_ == 1 && cell == 15) {
    HoldUntil(s, x, y, buttons, "Arrow Draw prompt", [](Program& p, HeadlessPlatform&) {
      return ShowsText(p.surface, 2, 6, "       Select Starting Position      ", 15);
    });
    s.Do([this](Program& p, HeadlessPlatform&) {
      Check(p.in_arrow_draw && ShowsText(p.surface, 2, 43, "     Arrow Draw  ", 14) &&
                p.surface.GetPixel(2, 2) == 1,
            "Arrow Draw opens with its prompt, the saver box hidden");
      mode_ = Mode::kArrowDrawing;
    });
    return;
  }
  HoldUntil(s, x, y, buttons, "picture drawn",
            [](Program& p, HeadlessPlatform&) { return p.cursor_kind == 1; });
  s.Do([this, cell](Program& p, HeadlessPlatform&) {
    picture_ = cell;
    pictures_opened_.insert(page_ * 100 + cell);
    mode_ = Mode::kColouring;
    CheckFreshPicture(p.surface);
    KeepOutlines(p.surface);
  });
  Settle(s);
}

void Soak::PickingAction(Session& s) {
  // Pointer positions with any buttons; the first one over a thumbnail picks it.
  auto [x, y] = Chance(0.6) ? PointIn(kCanvas) : AnyPoint();
  const int buttons = Uniform(0, 7);
  if (CellAt(x, y) != 0) {
    Pick(s, x, y, buttons);
    return;
  }
  Note(s, "picking-move " + Where(x, y));
  if (Chance(0.1)) Type(s, {RandomKey()});  // waits in the buffer
  Hold(s, x, y, buttons, Real(0.01, 0.1));
  s.Do([this](Program& p, HeadlessPlatform&) {
    std::string where;
    Check(SameExceptTimer(p.surface.page(0), scratch_, where), "nothing changes while picking", where);
  });
}

// Holds the left button at (x, y) until the pixel there shows the current swatch (an
// outline pixel is never filled).
void Soak::FillAt(Session& s, int x, int y) {
  s.Do([this, x, y](Program& p, HeadlessPlatform&) { on_outline_ = p.surface.GetPixel(x, y) == 7; });
  s.Mouse(x, y, 1);
  WaitFor(s, "fill at " + Where(x, y), [this, x, y](Program& p, HeadlessPlatform&) {
    return on_outline_ || p.surface.GetPixel(x, y) == p.current_tile.ColourAt(y % p.current_tile.rows(), x);
  });
}

void Soak::Fill(Session& s, int x, int y) {
  Note(s, "fill " + Where(x, y));
  FillAt(s, x, y);
  s.Wait(Real(0.01, 0.3));
  LetGo(s);
  Settle(s);
}

// The left button held while the pointer moves across the canvas: every region it
// crosses is filled.
void Soak::Drag(Session& s) {
  auto [x, y] = PointIn(kCanvas);
  Note(s, "drag from " + Where(x, y));
  s.Mouse(x, y, 1);
  for (int legs = Uniform(1, 4); legs > 0; --legs) {
    const auto [tx, ty] = PointIn(kCanvas);
    const int steps = Uniform(3, 25);
    for (int i = 1; i <= steps; ++i) {
      s.Mouse(x + (tx - x) * i / steps, y + (ty - y) * i / steps, 1).Wait(Real(0.001, 0.02));
    }
    x = tx;
    y = ty;
  }
  FillAt(s, x, y);
  LetGo(s);
  Settle(s);
}

void Soak::ChooseSwatch(Session& s, int x, int y) {
  const int row = BandAt(kCrayonRows, y), column = BandAt(kCrayonColumns, x);
  if (row == 0 || column == 0) {
    NothingHappens(s, x, y, 1, Real(0.02, 0.2));
    return;
  }
  const int index = (row - 1) * kSwatchColumns + column - 1;
  Note(s, "swatch " + std::to_string(row) + "," + std::to_string(column) + " " + Where(x, y));
  const TilePattern& tile = swatches_[static_cast<std::size_t>(index)];
  if (index == swatch_) {
    Hold(s, x, y, 1, Real(0.02, 0.2));
  } else {
    // Two swatches have the same tile: the marker tells them apart.
    const int marker = crayons_.pixels[static_cast<std::size_t>(index)].front();
    HoldUntil(s, x, y, 1, "swatch chosen", [&tile, marker](Program& p, HeadlessPlatform&) {
      return p.current_tile == tile && p.surface.page(0)[marker] == 15;
    });
  }
  s.Do([this, index](Program&, HeadlessPlatform&) {
    swatch_ = index;
    swatches_used_.insert(index);
  });
  Settle(s);
}

void Soak::Dialog(Session& s, int x, int y, Region button) {
  const bool clear = button == Region::kClear, quit = button == Region::kQuit;
  const std::string title = clear ? "Clear  Picture" : quit ? " EXIT PROGRAM " : " New  Picture ";
  const int colour = clear ? 11 : quit ? 12 : 10;
  const bool yes = !quit && Chance(clear ? 0.25 : 0.6);
  Note(s, std::string(clear  ? "clear"
                      : quit ? "quit"
                             : "new-picture") +
              (yes ? " YES " : " NO ") + Where(x, y));
  s.Do([this](Program& p, HeadlessPlatform&) { before_ = p.surface.page(0); });
  HoldUntil(s, x, y, 1, "dialog", [title, colour](Program& p, HeadlessPlatform&) {
    return ShowsText(p.surface, 22, 25, title, colour);
  });
  s.Do([this](Program& p, HeadlessPlatform& h) {
    const DrawSurface& d = p.surface;
    Check(ShowsText(d, 25, 25, "YES", 10) && ShowsText(d, 25, 36, "NO", 12) && d.GetPixel(160, 160) == 7 &&
              d.GetPixel(182, 210) == 10 && d.GetPixel(268, 209) == 12 && h.pointer_visible() &&
              p.cursor_kind == 2,
          "dialog drawn with the hand cursor");
    scratch_ = d.page(0);
  });
  // Presses the dialog must ignore, and keys, which wait in the buffer.
  for (int i = Uniform(0, 3); i > 0; --i) {
    auto [ix, iy] = AnyPoint();
    int buttons = Uniform(1, 7);
    if (Chance(0.5)) {
      std::tie(ix, iy) = PointIn(Chance(0.5) ? kYes : kNo);
      buttons = OtherButtons();
    } else if (buttons == 1 && (kYes.Contains(ix, iy) || kNo.Contains(ix, iy))) {
      buttons = 3;
    }
    Hold(s, ix, iy, buttons, Real(0.01, 0.2));
    if (Chance(0.3)) Type(s, {RandomKey()});
  }
  s.Do([this](Program& p, HeadlessPlatform&) {
    Check(p.surface.page(0) == scratch_, "the dialog ignores all but a left click on YES or NO");
  });
  const auto [ax, ay] = PointIn(yes ? kYes : kNo);
  if (!yes) {
    HoldUntil(s, ax, ay, 1, "dialog closes on NO",
              [](Program&, HeadlessPlatform& h) { return h.mouse().x == kParkX && h.mouse().y == kParkY; });
    s.Do([this](Program& p, HeadlessPlatform&) {
      std::string where;
      Check(SameExceptTimer(p.surface.page(0), before_, where) && p.surface.palette() == kDefaultPalette,
            "NO restores the screen and the palette exactly", where);
    });
    Settle(s);
    return;
  }
  if (clear) {
    HoldUntil(s, ax, ay, 1, "picture cleared", [title, colour](Program& p, HeadlessPlatform&) {
      return !ShowsText(p.surface, 22, 25, title, colour);
    });
    s.Do([this](Program& p, HeadlessPlatform&) {
      CheckFreshPicture(p.surface);
      KeepOutlines(p.surface);
      PressedLook(p.surface, kClearButton);
    });
  } else {
    HoldUntil(s, ax, ay, 1, "back to the chooser", [title, colour](Program& p, HeadlessPlatform&) {
      return !ShowsText(p.surface, 22, 25, title, colour) && p.cursor_kind == 2 && !p.in_arrow_draw;
    });
    s.Do([this](Program& p, HeadlessPlatform&) {
      mode_ = Mode::kChooser;
      PressedLook(p.surface, kNewButton);
    });
  }
  Settle(s);
}

void Soak::Saver(Session& s, int x, int y) {
  const double seconds = Chance(0.1) ? Real(20, long_ ? 100 : 30) : Real(0.2, 8);
  Note(s, "saver " + std::to_string(seconds) + " s " + Where(x, y));
  s.Do([this](Program& p, HeadlessPlatform&) { before_ = p.surface.page(0); });
  HoldUntil(s, x, y, 1, "screen saver", [](Program& p, HeadlessPlatform& h) {
    const DrawSurface& d = p.surface;
    return !h.pointer_visible() &&
           (d.GetPixel(1, 1) != 1 || d.GetPixel(639, 349) != 1 || d.GetPixel(630, 150) != 1);
  });
  s.Do([this](Program&, HeadlessPlatform&) { keys_.clear(); });  // the saver empties the buffer
  s.Wait(seconds * 0.5);
  // Keys but the space bar, and the right and middle buttons, are not heeded (a left
  // click stands for the space bar).
  for (int i = Uniform(0, 3); i > 0; --i) {
    std::string k = RandomKey();
    if (k == " ") k = "A";
    s.Key(k).Wait(0.01);
  }
  for (int i = Uniform(0, 3); i > 0; --i) {
    const auto [mx, my] = AnyPoint();
    s.Mouse(mx, my, 2 * Uniform(0, 3)).Wait(0.05);
  }
  s.Release().Wait(seconds * 0.5).Key(" ");
  WaitFor(s, "screen saver ends on space", [](Program&, HeadlessPlatform& h) {
    return h.pointer_visible() && h.mouse().x == kParkX && h.mouse().y == kParkY;
  });
  s.Do([this](Program& p, HeadlessPlatform&) {
    std::string where;
    Check(SameExceptTimer(p.surface.page(0), before_, where) && p.surface.palette() == kDefaultPalette,
          "the screen saver restores the screen and the palette exactly", where);
  });
  Settle(s);
}

// A left click anywhere, acted on as the hit regions say for the state.
void Soak::LeftClick(Session& s, int x, int y) {
  const bool chooser = mode_ == Mode::kChooser;
  const Region region = RegionAt(chooser, x, y);
  if (chooser) {
    switch (region) {
      case Region::kCanvas:
        if (page_ != 3) return Pick(s, x, y, 1);
        break;
      case Region::kQuit: return QuitFromChooser(s, x, y);
      case Region::kPage: return TurnPage(s, x, y, false);
      case Region::kTimer: return SetUpTimer(s, x, y);
      default: break;
    }
    return NothingHappens(s, x, y, 1, Real(0.02, 0.3));
  }
  switch (region) {
    case Region::kSaver: return Saver(s, x, y);
    case Region::kCanvas: return Fill(s, x, y);
    case Region::kPanel: return ChooseSwatch(s, x, y);
    case Region::kQuit:
    case Region::kNew: return Dialog(s, x, y, region);
    case Region::kClear:
      if (mode_ == Mode::kColouring) return Dialog(s, x, y, region);
      break;
    default: break;
  }
  NothingHappens(s, x, y, 1, Real(0.02, 0.3));
}

void Soak::ChooserAction(Session& s) {
  const int choice = Uniform(0, 99);
  if (choice < 35) {
    // A thumbnail (page 1's Arrow Draw cell more often), or the canvas between them.
    auto [x, y] = Chance(0.8) ? std::pair{Uniform(kCellColumns[0].low, kCellColumns[4].high),
                                          Uniform(kCellRows[0].low, kCellRows[2].high)}
                              : PointIn(kCanvas);
    if (page_ == 1 && Chance(0.35)) std::tie(x, y) = PointIn({396, 212, 469, 276});
    LeftClick(s, x, y);
  } else if (choice < 46) {
    const auto [x, y] = PointIn(kPage);
    TurnPage(s, x, y, Chance(0.1));
  } else if (choice < 53) {
    const auto [x, y] = PointIn(kTimerBox);
    SetUpTimer(s, x, y);
  } else if (choice < 54) {
    const auto [x, y] = PointIn(kChooserQuit);
    QuitFromChooser(s, x, y);
  } else if (choice < 64) {
    const auto [x, y] = AnyPoint();
    if (RegionAt(true, x, y) == Region::kQuit && !Chance(0.1)) return NothingHappens(s, x, y, 3, 0.05);
    LeftClick(s, x, y);
  } else if (choice < 84) {
    const auto [x, y] = AnyPoint();
    NothingHappens(s, x, y, OtherButtons(), Real(0.01, 0.5));
  } else if (choice < 89) {
    TypeSome(s);
  } else {
    Idle(s);
  }
}

void Soak::ColouringAction(Session& s) {
  const int choice = Uniform(0, 99);
  if (choice < 22) {
    const auto [x, y] = PointIn(kCanvas);
    Fill(s, x, y);
  } else if (choice < 32) {
    Drag(s);
  } else if (choice < 46) {
    const auto [x, y] = Chance(0.8) ? std::pair{Uniform(kCrayonColumns[0].low, kCrayonColumns[6].high),
                                                Uniform(kCrayonRows[0].low, kCrayonRows[5].high)}
                                    : PointIn(kSwatchPanel);
    ChooseSwatch(s, x, y);
  } else if (choice < 56) {
    static const std::vector<Rect> buttons = {kClear, kNewPicture, kQuit};
    const Rect& r = Pick(buttons);
    const auto [x, y] = PointIn({r.x1, 317, r.x2, kPointerMaxY});
    LeftClick(s, x, y);
  } else if (choice < 61) {
    const auto [x, y] = PointIn(kSaverBox);
    Saver(s, x, y);
  } else if (choice < 71) {
    const auto [x, y] = AnyPoint();
    LeftClick(s, x, y);
  } else if (choice < 86) {
    const auto [x, y] = AnyPoint();
    NothingHappens(s, x, y, OtherButtons(), Real(0.01, 0.5));
  } else if (choice < 90) {
    TypeSome(s);
  } else {
    Idle(s);
  }
}

// Arrow Draw: the start click (any button), then keys until "Q", which may have been
// typed before the start click.
void Soak::ArrowDrawingAction(Session& s) {
  if (arrow_started_ && !drawing_) {
    Note(s, "arrow-end");
    WaitFor(s, "Arrow Draw ends on Q", [](Program& p, HeadlessPlatform&) {
      return ShowsText(p.surface, 2, 43, " CHROMALO        ", 14) && ShowsText(p.surface, 2, 2, "S", 3);
    });
    s.Wait(0.02).Do([this](Program& p, HeadlessPlatform&) {
      Check(p.surface.GetPixel(pen_x_, pen_y_) == pen_pixel_,
            "the pixel under Arrow Draw's last pen position");
      mode_ = Mode::kArrowLoop;
      arrow_started_ = false;
      KeepOutlines(p.surface);
    });
    Settle(s);
    return;
  }
  if (!arrow_started_) {
    if (Chance(0.3)) Type(s, {RandomKey(), RandomKey()});  // read only after the start click
    const std::pair<int, int> start = Chance(0.8) ? PointIn(kCanvas) : AnyPoint();
    const int x = start.first, y = start.second, buttons = Uniform(1, 7);
    Note(s, "arrow-start " + Where(x, y) + " buttons " + std::to_string(buttons));
    HoldUntil(s, x, y, buttons, "Arrow Draw start", [](Program& p, HeadlessPlatform&) {
      return ShowsText(p.surface, 2, 6, " Quorvane              ", 13);
    });
    s.Do([this, x, y](Program& p, HeadlessPlatform&) {
      scratch_ = p.surface.page(0);
      arrow_started_ = true;
      ArrowStart(x, y);
      ConsumeArrowKeys();
    });
  } else {
    std::vector<std::string> keys;
    const int n = Uniform(1, 12);
    for (int i = 0; i < n; ++i) {
      const int k = Uniform(0, 99);
      keys.push_back(k < 80 ? ExtendedKey(kArrowMoves[Uniform(0, 7)].scan) : k < 88 ? " " : RandomKey());
    }
    if (Chance(0.08)) keys.push_back("Q");
    Note(s, "arrow-keys " + std::to_string(keys.size()));
    Type(s, keys);
  }
  s.Wait(0.04).Do([this](Program& p, HeadlessPlatform&) {
    if (!drawing_) return;  // ended on "Q": checked once the drawing is done
    Check(p.surface.pen.x == pen_x_ && p.surface.pen.y == pen_y_, "Arrow Draw's pen follows the keys",
          Where(p.surface.pen.x, p.surface.pen.y) + " vs " + Where(pen_x_, pen_y_));
    Check(p.surface.GetPixel(pen_x_, pen_y_) == pen_pixel_, "the pixel under Arrow Draw's pen",
          std::to_string(p.surface.GetPixel(pen_x_, pen_y_)) + " vs " + std::to_string(pen_pixel_));
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        const int i = DrawSurface::Index(x, y);
        if (!kArrowViewport.Contains(x, y) && p.surface.page(0)[i] != scratch_[i]) {
          Fail("Arrow Draw drew outside its clip rectangle at " + Where(x, y));
        }
      }
    }
    ++checks_["Arrow Draw stays inside its clip rectangle"];
  });
}

bool Soak::Next(Session& s) {
  Program& p = s.program();
  HeadlessPlatform& h = s.platform();
  const std::int64_t now = h.elapsed_micros();
  if (last_next_micros_ < 0) {
    // Start-up is done: its screen is the reference of the furniture.
    Check(p.mouse.window_x2() == kPointerMaxX && p.mouse.window_y2() == kPointerMaxY, "pointer window");
    furniture_ = p.surface.page(0);
    if (!have_first_startup_) {
      first_startup_ = furniture_;
      have_first_startup_ = true;
    }
    Check(furniture_ == first_startup_, "the start-up screen is the same on every run");
    heap_start_ = HeapInUse();
    tones_start_ = ToneRecordBytes(h);
    CheckLoopScreen(p, h);
  } else {
    Check(now > last_next_micros_, "virtual time advances");
  }
#if defined(__GLIBC__) && !defined(CHROMALO_SOAK_ASAN)
  if (++actions_in_life_ % 100 == 0) {
    const long growth = static_cast<long>(HeapInUse()) - static_cast<long>(heap_start_) -
                        static_cast<long>(ToneRecordBytes(h) - tones_start_);
    Check(growth < kHeapMargin, "heap in use does not grow", std::to_string(growth) + " bytes");
  }
#endif
  last_next_micros_ = now;
  if (failed_ || done_micros_ + now >= target_micros_) return false;
  switch (mode_) {
    case Mode::kChooser: ChooserAction(s); break;
    case Mode::kPicking: PickingAction(s); break;
    case Mode::kColouring:
    case Mode::kArrowLoop: ColouringAction(s); break;
    case Mode::kArrowDrawing: ArrowDrawingAction(s); break;
  }
  return true;
}

void Soak::Life(std::uint32_t number) {
  HeadlessPlatform::Options options;
  // Any time of day; now and then just before midnight, so that the clock wraps.
  options.start = Chance(0.2) ? TimeOfDay{23, 59, Uniform(0, 59), 0}
                              : TimeOfDay{Uniform(0, 23), Uniform(0, 59), Uniform(0, 59), Uniform(0, 99)};
  Session session(options);
  // The model is the program as first made: its keys all reach the key buffer, so
  // the additions that take keys before it (undo, help) are switched off here; their
  // own tests drive them.
  session.program().features.undo = false;
  session.program().features.help = false;
  mode_ = Mode::kChooser;
  page_ = 1;
  swatch_ = 0;
  counting_ = quitting_ = drawing_ = arrow_started_ = false;
  keys_.clear();
  furniture_ = {};
  have_chooser_.fill(false);
  have_pressed_look_.fill(false);
  last_next_micros_ = -1;
  actions_in_life_ = 0;
  alarm_end_micros_ = -1;
  tones_seen_ = 0;
  session.PassTitle().Generate([this](Session& s) { return Next(s); });
  bool ended = false;
  try {
    ended = session.Run();
  } catch (const std::exception& e) {
    Fail(std::string("the program stopped with an error: ") + e.what());
  }
  HeadlessPlatform& h = session.platform();
  if (!failed_) {
    Check(ended == quitting_, "the program ends only through Quit");
    if (ended) {
      const TextScreen& t = session.program().surface.text_screen();
      std::string row4;
      for (int c = 31; c < 50; ++c) row4 += static_cast<char>(t[3 * 80 + c - 1].ch);
      Check(session.program().surface.text_mode() && row4 == "  CHROMALO         ", "closing screen");
    }
#if defined(__GLIBC__) && !defined(CHROMALO_SOAK_ASAN)
    const long growth = static_cast<long>(HeapInUse()) - static_cast<long>(heap_start_) -
                        static_cast<long>(ToneRecordBytes(h) - tones_start_);
    Check(growth < kHeapMargin, "heap in use does not grow", std::to_string(growth) + " bytes");
#endif
  }
  done_micros_ += h.elapsed_micros();
  std::cout << "soak life " << number << ": " << h.elapsed_micros() / 1e6 << " virtual s, "
            << (ended ? "quit" : "stopped") << "\n";
}

void Soak::Run() {
  if (const char* l = std::getenv("CHROMALO_SOAK_LONG"); l && std::string(l) == "1") long_ = true;
  const auto start = std::chrono::steady_clock::now();
  while (!failed_ && done_micros_ < target_micros_) {
    Life(++lives_);
    const std::size_t rss = ResidentBytes();
    if (lives_ == 1) first_rss_ = rss;
    last_rss_ = rss;
  }
#if !defined(CHROMALO_SOAK_ASAN)
  if (!failed_ && lives_ > 1) {
    Check(last_rss_ < first_rss_ + 8 * 1024 * 1024, "resident memory does not grow",
          std::to_string(first_rss_) + " -> " + std::to_string(last_rss_));
  }
#endif
  const double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::cout << "soak seed " << seed_ << ": " << done_micros_ / 3.6e9 << " virtual hours in " << real
            << " s real, " << lives_ << " runs, resident " << first_rss_ / 1024 << " -> " << last_rss_ / 1024
            << " KiB\n";
}

void Soak::Report() const {
  long total = 0;
  for (const auto& [name, n] : checks_) {
    std::cout << "  check " << name << ": " << n << "\n";
    total += n;
  }
  for (const auto& [name, n] : actions_) std::cout << "  action " << name << ": " << n << "\n";
  std::cout << "  pictures opened " << pictures_opened_.size() << " of 29, swatches chosen "
            << swatches_used_.size() << " of 42, alarm tones " << alarm_tones_ << "\n  checks made " << total
            << "\n";
}

std::uint32_t SoakSeed(std::uint32_t fallback) {
  if (const char* s = std::getenv("CHROMALO_SOAK_SEED"); s && *s)
    return static_cast<std::uint32_t>(std::strtoul(s, nullptr, 10));
  return fallback;
}

void RunSoak(double virtual_seconds) {
  const std::uint32_t seed = SoakSeed(20240611);
  std::cout << "soak seed " << seed << " (set CHROMALO_SOAK_SEED to repeat)" << std::endl;
  SCOPED_TRACE("soak seed " + std::to_string(seed));
  Soak soak(seed, virtual_seconds);
  soak.Run();
  soak.Report();
}

TEST(Soak, RandomUseForAFewMinutes) { RunSoak(240); }

TEST(Soak, RandomUseForAnHour) {
  const char* l = std::getenv("CHROMALO_SOAK_LONG");
  if (!l || std::string(l) != "1") GTEST_SKIP() << "set CHROMALO_SOAK_LONG=1 to run the hour-long soak";
  const char* hours = std::getenv("CHROMALO_SOAK_HOURS");  // longer runs on request
  RunSoak(3600 * std::max(1.0, hours ? std::atof(hours) : 1.0));
}

}  // namespace
}  // namespace chromalo
