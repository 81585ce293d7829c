// The headless backend: the virtual clock (poll quantum, exact tone lengths,
// midnight), the poll hook, the key buffer's limit, the pointer window, and no
// mouse: no click is seen or stands for a key.
#include "backends/headless/headless_platform.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/session.h"

namespace chromalo {
namespace {

HeadlessPlatform::Options StartingAt(TimeOfDay start) {
  HeadlessPlatform::Options options;
  options.start = start;
  return options;
}

// Reading the mouse, a key or the clock costs the same, and the clock read counts itself, so three
// calls give three polls.
TEST(HeadlessClock, EveryPollPointTakesOneQuantum) {
  HeadlessPlatform platform(StartingAt({10, 0, 0, 0}));
  platform.ReadMouse();
  platform.ReadKey();
  const TimeOfDay t = platform.ReadClock();
  EXPECT_EQ(platform.poll_count(), 3);
  EXPECT_EQ(platform.elapsed_micros(), 3 * HeadlessPlatform::kPollQuantumMicros);
  EXPECT_EQ(t.hours, 10);
  EXPECT_EQ(t.seconds, 0);
  constexpr int kPollsPerHundredth = 10000 / HeadlessPlatform::kPollQuantumMicros;
  // With P polls to a hundredth, three are done and P - 5 more make P - 2. The next read is poll P
  // - 1, still in hundredth 0, and the one after it is poll P, which reaches 10 ms.
  for (int i = 0; i < kPollsPerHundredth - 5; ++i) platform.ReadClock();
  EXPECT_EQ(platform.ReadClock().hundredths, 0);  // one quantum short of 10 ms
  EXPECT_EQ(platform.ReadClock().hundredths, 1);
}

// Tone lengths must be added up as ticks and turned into microseconds only when asked for, or long
// runs drift.
TEST(HeadlessClock, TonesAdvanceByTheirExactLengthWithoutDrift) {
  HeadlessPlatform platform;
  // 1193180 / 2048 ticks a second: 582 ticks is 0.99896 s; 59659 entries of 20
  // ticks (34328.4 us each) are exactly 2048 s.
  const std::vector<Tone> one = {{523, 582}};
  platform.PlayTones(one);
  EXPECT_EQ(platform.elapsed_micros(), 998957);  // 582 * 2048e6 / 1193180, rounded down
  // Many short entries add up to the exact total, not to a sum of rounded values.
  HeadlessPlatform many;
  const std::vector<Tone> entry = {{0, 20}};
  // Cutting each entry to 34328 whole microseconds would give 2047974152 in all, about 26 ms short
  // of the 2048 s expected below.
  for (int i = 0; i < 59659; ++i) many.PlayTones(entry);
  EXPECT_EQ(many.elapsed_micros(), 2048LL * 1000000);
  // Playing tones moves the clock without counting as a poll.
  EXPECT_EQ(many.poll_count(), 0);
  EXPECT_EQ(many.tones_played().size(), 59659u);
}

// An instant keeps polls and tone ticks as two separate counts, so it needs no rounding. After one
// poll the entries start at ticks 0, 210 and 240 (210 + 30), and the end is at 450 (240 + 210).
TEST(HeadlessClock, ToneLogKeepsEachStartInstant) {
  HeadlessPlatform platform;
  platform.ReadClock();
  const std::vector<Tone> alarm = {{699, 210}, {0, 30}, {523, 210}};
  platform.PlayTones(alarm);
  ASSERT_EQ(platform.tone_log().size(), 3u);
  EXPECT_EQ(platform.tone_log()[0].start, (VirtualInstant{1, 0}));
  EXPECT_EQ(platform.tone_log()[2].start, (VirtualInstant{1, 240}));
  EXPECT_EQ(platform.instant(), (VirtualInstant{1, 450}));
}

TEST(HeadlessClock, WrapsAtMidnight) {
  HeadlessPlatform platform(StartingAt({23, 59, 59, 99}));
  const TimeOfDay before = platform.Now();
  EXPECT_EQ(before.hours, 23);
  EXPECT_EQ(before.hundredths, 99);
  // These polls and the ReadClock after them make 20 ms together. The first 10 ms reach midnight
  // from 23:59:59.99 and the other 10 ms give hundredth 1 of the new day.
  for (int i = 0; i < 20000 / HeadlessPlatform::kPollQuantumMicros - 1; ++i) platform.ReadMouse();
  const TimeOfDay after = platform.ReadClock();  // 20 ms later: 00:00:00.010
  EXPECT_EQ(after.hours, 0);
  EXPECT_EQ(after.minutes, 0);
  EXPECT_EQ(after.seconds, 0);
  EXPECT_EQ(after.hundredths, 1);
}

// The hook sees one quantum already gone, and the mouse state it sets is what the same ReadMouse
// returns. Input fed from a hook therefore arrives in the poll that ran it, not in the next one.
TEST(HeadlessPlatform, PollHookRunsAfterTheClockAdvancedAndBeforeTheSample) {
  HeadlessPlatform platform;
  std::vector<std::int64_t> seen;
  platform.SetPollHook([&] {
    seen.push_back(platform.elapsed_micros());
    platform.SetMouse(7, 8, 1);
  });
  const MouseSample sample = platform.ReadMouse();
  EXPECT_EQ(seen, (std::vector<std::int64_t>{HeadlessPlatform::kPollQuantumMicros}));
  EXPECT_EQ(sample.x, 7);
  EXPECT_EQ(sample.buttons, 1);
  // A hook may end the run by throwing, so the poll point must let ProgramExit through with its
  // status intact. FAIL is reached only if ReadKey returns normally.
  platform.SetPollHook([] { throw ProgramExit{3}; });
  try {
    platform.ReadKey();
    FAIL() << "the hook's exit did not pass through the poll point";
  } catch (const ProgramExit& exit) {
    EXPECT_EQ(exit.status, 3);
  }
}

TEST(HeadlessPlatform, KeyBufferHoldsFifteenKeysInOrder) {
  HeadlessPlatform platform;
  for (int i = 0; i < 15; ++i) EXPECT_TRUE(platform.PushKey(std::string(1, 'a' + i)));
  // The sixteenth key is refused and no older key makes way for it: "z" is missing from the keys
  // read below. Reading "a" then frees one place, which "p" takes.
  EXPECT_FALSE(platform.PushKey("z"));
  EXPECT_EQ(platform.ReadKey(), "a");
  EXPECT_TRUE(platform.PushKey("p"));
  std::string rest;
  // ReadKey returns an empty string when no key is waiting, which ends the loop.
  for (std::string k; !(k = platform.ReadKey()).empty();) rest += k;
  EXPECT_EQ(rest, "bcdefghijklmnop");
  platform.PushKey("x");
  platform.FlushKeys();
  EXPECT_EQ(platform.ReadKey(), "");
}

// Both ways of moving the pointer, SetMouse and SetPointerPosition, have to respect the window,
// whose edges are themselves allowed positions.
TEST(HeadlessPlatform, PointerIsKeptInsideItsWindow) {
  HeadlessPlatform platform;
  // The program's window: text cells (1, 1)..(41, 80), pixels x 0..632, y 0..320.
  platform.SetPointerWindow(0, 0, 632, 320);
  struct Case {
    int x, y, want_x, want_y;
  };
  // Each axis is limited by itself: (-5, 400) becomes (0, 320), and (700, -1) becomes (632, 0).
  for (const Case& c : {Case{380, 308, 380, 308}, Case{639, 349, 632, 320},
                        Case{-5, 400, 0, 320}, Case{700, -1, 632, 0}}) {
    platform.SetMouse(c.x, c.y, 0);
    MouseSample s = platform.ReadMouse();
    EXPECT_EQ(s.x, c.want_x) << c.x << "," << c.y;
    EXPECT_EQ(s.y, c.want_y) << c.x << "," << c.y;
    platform.SetPointerPosition(c.x, c.y);
    s = platform.ReadMouse();
    EXPECT_EQ(s.x, c.want_x) << c.x << "," << c.y;
    EXPECT_EQ(s.y, c.want_y) << c.x << "," << c.y;
  }
  // Narrowing the window pulls the pointer in.
  platform.SetMouse(600, 300, 5);
  // The pointer is not moved again before the read, so the new window alone brings (600, 300) to
  // (200, 150). The buttons held stay as they were.
  platform.SetPointerWindow(100, 100, 200, 150);
  const MouseSample s = platform.ReadMouse();
  EXPECT_EQ(s.x, 200);
  EXPECT_EQ(s.y, 150);
  EXPECT_EQ(s.buttons, 5);
}

// SetMouse has no effect here: x reads 0 and not the 100 given, and no button is down. The last
// check shows that a mouse is present by default.
TEST(HeadlessPlatform, WithoutAMouseNothingIsReported) {
  HeadlessPlatform::Options options;
  options.no_mouse = true;
  HeadlessPlatform platform(options);
  EXPECT_FALSE(platform.HasMouse());
  platform.SetMouse(100, 100, 1);
  const MouseSample s = platform.ReadMouse();
  EXPECT_EQ(s.x, 0);
  EXPECT_EQ(s.buttons, 0);
  EXPECT_TRUE(HeadlessPlatform().HasMouse());
}

// The same tap is made with and without a mouse. With one it reads back as the key set by
// SetClickKey; without one the key buffer must stay empty.
TEST(HeadlessPlatform, WithoutAMouseNoClickStandsForAKey) {
  for (const bool no_mouse : {false, true}) {
    HeadlessPlatform::Options options;
    options.no_mouse = no_mouse;
    HeadlessPlatform platform(options);
    platform.SetClickKey("\r");
    platform.Tap(100, 100, 1);
    EXPECT_EQ(platform.ReadKey(), no_mouse ? "" : "\r") << "no_mouse " << no_mouse;
  }
}

// A click on the title's prompt leaves the title with a mouse; without one the title
// stands, pixel for pixel as where nobody clicked.
TEST(HeadlessPlatform, WithoutAMouseAClickLeavesTheTitleStanding) {
  HeadlessPlatform::Options no_mouse;
  no_mouse.no_mouse = true;
  // The session with a mouse is the control: it shows that a click at this spot does change the
  // screen, without which the equality of the other two would prove nothing. All three are
  // compared at the same virtual time.
  testing::Session clicked(no_mouse), untouched(no_mouse), with_mouse;
  clicked.Wait(15).Click(320, 175).Until(10, 0, 18).Snap("then");
  untouched.Wait(15).Until(10, 0, 18).Snap("then");
  with_mouse.Wait(15).Click(320, 175).Until(10, 0, 18).Snap("then");
  clicked.Run();
  untouched.Run();
  with_mouse.Run();
  // Comparing inside EXPECT_TRUE keeps a failure from printing the pages' contents.
  EXPECT_TRUE(clicked.snap("then").page(0) == untouched.snap("then").page(0));
  EXPECT_TRUE(clicked.snap("then").text_mode() == untouched.snap("then").text_mode());
  EXPECT_FALSE(with_mouse.snap("then").page(0) == untouched.snap("then").page(0));
}

}  // namespace
}  // namespace chromalo
