// The countdown timer: entries, the count across the hour, the alarm and its re-arming.
#include "tools/timer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/session.h"

namespace chromalo {
namespace {

using testing::Session;
using testing::ShowsText;

// The pixel each test here clicks to open the timer's entry; the timer's own text is then checked
// in row 40.
constexpr int kTimerX = 580, kTimerY = 312;

// Starts on a whole second. FirstAlarmAt leaves out the start's hundredths, so a fractional start
// would shift its result.
HeadlessPlatform::Options StartingAt(int h, int m, int s) {
  HeadlessPlatform::Options options;
  options.start = TimeOfDay{h, m, s, 0};
  return options;
}

// The clock's seconds since midnight when the first alarm note sounded, or -1.
double FirstAlarmAt(const HeadlessPlatform& platform, const HeadlessPlatform::Options& options) {
  const TimeOfDay s = options.start;
  const double start = (s.hours * 60 + s.minutes) * 60 + s.seconds;
  for (const PlayedTone& t : platform.tone_log()) {
    // The tune alternates 699 and 523 Hz, so the first 699 marks the alarm's start. The remainder
    // wraps past midnight: from 23:58:00 (86280), a tone 130 seconds in gives 10, not 86410.
    if (t.tone.frequency_hz == 699) return std::fmod(start + InstantMicros(t.start) / 1e6, 86400.0);
  }
  // No second of the day is negative, so a run without an alarm fails the comparisons below.
  return -1;
}

double SecondOfDay(int h, int m, double s) { return (h * 60 + m) * 60 + s; }

TEST(Timer, NumberValueOfAnEntry) {
  using namespace std::string_view_literals;
  // Halves round to the even neighbour (2.5 gives 2, 3.5 gives 4), and text that does not begin as
  // a number gives 0. The sv suffix keeps the zero byte in the text; a plain literal would end
  // there and arrive empty.
  const struct {
    std::string_view text;
    int value;
  } cases[] = {{"15", 15}, {"5\r", 5}, {"05", 5}, {"46", 46}, {"A5", 0}, {"\0H"sv, 0},
               {"-5", -5}, {" 7", 7}, {".5", 0}, {"2.5", 2}, {"3.5", 4}, {"", 0}};
  for (const auto& c : cases) EXPECT_EQ(NumberValue(c.text), c.value) << c.text;
}

TEST(Timer, EntriesThatStartACountdownAndEntriesThatDoNot) {
  // Two characters complete an entry by themselves, while a single digit needs Return. 45 is
  // accepted and 46 is not.
  const struct {
    const char* keys;
    bool counting;
  } cases[] = {{"45", true}, {"1\r", true}, {"46", false}, {"99", false},
               {"00", false}, {"A5", false}, {"-5", false}};
  for (const auto& c : cases) {
    Session session;
    session.PassTitle().Click(kTimerX, kTimerY).Wait(0.2).Type(c.keys).Wait(0.5).Snap("after");
    session.Run();
    EXPECT_EQ(session.program().timer.counting, c.counting) << c.keys;
    if (!c.counting) {
      EXPECT_TRUE(ShowsText(session.snap("after"), 40, 70, " Timer ", 13)) << c.keys;
    }
  }
  Session session;
  session.PassTitle().Click(kTimerX, kTimerY).Wait(0.2).Type("45").Wait(0.5).Snap("after");
  session.Run();
  EXPECT_TRUE(ShowsText(session.snap("after"), 40, 71, " 45 ", 13));
}

TEST(Timer, OneMinuteSetAtSecond59SoundsAtTheNextMinute) {
  const auto options = StartingAt(10, 0, 0);
  Session session(options);
  session.PassTitle().Until(10, 0, 58.3).Click(kTimerX, kTimerY).Wait(0.2).Type("1").Key("\r");
  // The alarm runs from 10:00:59.5 for about three seconds, so the first picture falls inside it
  // and the second after it.
  session.Until(10, 1, 1).Snap("alarm").Until(10, 1, 5).Snap("after");
  session.Run();
  EXPECT_TRUE(ShowsText(session.snap("alarm"), 40, 69, "Times Up", 10));
  EXPECT_FALSE(ShowsText(session.snap("after"), 40, 69, "Times Up", 10));
  // The clock text turns to 10:01:00 half a second early: it rounds the seconds.
  EXPECT_NEAR(FirstAlarmAt(session.platform(), options), SecondOfDay(10, 0, 59.5), 0.1);
  EXPECT_TRUE(ShowsText(session.snap("after"), 40, 71, " 1 ", 13));  // counting again
}

TEST(Timer, CountsAcrossTheFullHour) {
  // Set at 10:50 for 15 minutes: sounds at 11:05.
  const auto options = StartingAt(10, 49, 30);
  Session session(options);
  session.PassTitle().Until(10, 50, 1).Click(kTimerX, kTimerY).Wait(0.2).Type("15");
  session.Until(10, 59, 30).Snap("10:59").Until(11, 4, 30).Snap("11:04").Until(11, 5, 10).Snap("11:05");
  session.Run();
  // Minutes left are counted on the clock's minute: 50 + 15 passes the hour to 11:05, which is 6
  // away at 10:59 and 1 away at 11:04.
  EXPECT_TRUE(ShowsText(session.snap("10:59"), 40, 71, " 6 ", 13));
  EXPECT_TRUE(ShowsText(session.snap("11:04"), 40, 71, " 1 ", 13));
  EXPECT_NEAR(FirstAlarmAt(session.platform(), options), SecondOfDay(11, 4, 59.5), 0.1);
  EXPECT_TRUE(ShowsText(session.snap("11:05"), 40, 71, " 15 ", 13));
}

TEST(Timer, AlarmMissedDuringADialogSoundsAtTheNextPass) {
  const auto options = StartingAt(10, 0, 0);
  Session session(options);
  session.PassTitle().Until(10, 0, 30).Click(kTimerX, kTimerY).Wait(0.2).Type("1").Key("\r");
  // Open a picture; Clear's dialog stays open past 10:01.
  session.Wait(0.5).Click(344, 85).Wait(1).Click(170, 319).Until(10, 1, 20).Click(290, 200).Wait(5);
  session.Run();
  // The alarm was due at 10:00:59.5, but sounds only once the click at 10:01:20 has answered the
  // dialog.
  EXPECT_NEAR(FirstAlarmAt(session.platform(), options), SecondOfDay(10, 1, 20), 0.2);
}

TEST(Timer, AlarmAcrossMidnightLastsThreeSeconds) {
  const auto options = StartingAt(23, 58, 0);
  Session session(options);
  // Set just before 23:58:59.5, the one-minute count sounds then, re-arms and sounds again at
  // 23:59:59.5, ending about 00:00:02.5.
  session.PassTitle().Until(23, 58, 59).Click(kTimerX, kTimerY).Wait(0.2).Type("1").Key("\r");
  session.Until(0, 0, 10).Snap("after");
  session.Run();
  EXPECT_NEAR(FirstAlarmAt(session.platform(), options), SecondOfDay(23, 58, 59.5), 0.1);
  // Two alarms, the second begun half a second before midnight; each plays the tune
  // four times (0.82 s each) to fill its 3 seconds.
  int notes = 0;
  // Each tune has one 699 Hz note, so two alarms of four tunes give 8. A wrong end time across
  // midnight would change the count.
  for (const PlayedTone& t : session.platform().tone_log()) notes += t.tone.frequency_hz == 699;
  EXPECT_EQ(notes, 8);
  EXPECT_TRUE(ShowsText(session.snap("after"), 40, 71, " 1 ", 13));
}

TEST(Timer, EnteringZeroStopsACountdown) {
  Session session;
  // The second entry replaces the running count; its two zeros need no Return.
  session.PassTitle().Click(kTimerX, kTimerY).Wait(0.2).Type("20").Wait(1).Click(kTimerX, kTimerY).Wait(0.2).Type("00").Wait(1).Snap("after");
  session.Run();
  EXPECT_FALSE(session.program().timer.counting);
  EXPECT_TRUE(ShowsText(session.snap("after"), 40, 70, " Timer ", 13));
}

}  // namespace
}  // namespace chromalo
