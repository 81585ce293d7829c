// The time of day: seconds since midnight, the rounded clock text, and minute and
// second taken from one reading.
#include "surface/clock.h"

#include <gtest/gtest.h>

#include "backends/headless/headless_platform.h"

namespace chromalo {
namespace {

TEST(Clock, TextRoundsHalfSecondsUpWithCarries) {
  struct Case {
    TimeOfDay t;
    const char* text;
  };
  const Case cases[] = {
      {{10, 59, 59, 50}, "11:00:00"}, {{23, 59, 59, 50}, "00:00:00"},
      {{10, 59, 59, 49}, "10:59:59"}, {{9, 5, 7, 0}, "09:05:07"},
      {{12, 30, 59, 99}, "12:31:00"}, {{0, 0, 0, 0}, "00:00:00"},
      {{7, 8, 30, 50}, "07:08:31"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClockText(c.t), c.text) << c.text;
  }
}

TEST(Clock, SecondsSinceMidnight) {
  EXPECT_FLOAT_EQ(ClockSeconds(TimeOfDay{0, 0, 0, 0}), 0.0f);
  EXPECT_FLOAT_EQ(ClockSeconds(TimeOfDay{10, 0, 0, 50}), 36000.5f);
  EXPECT_FLOAT_EQ(ClockSeconds(TimeOfDay{1, 2, 3, 4}), 3723.04f);
  EXPECT_FLOAT_EQ(ClockSeconds(TimeOfDay{23, 59, 59, 99}), 86399.99f);
}

TEST(Clock, MinuteAndSecondComeFromOneRoundedReading) {
  HeadlessPlatform::Options options;
  options.start = {10, 59, 59, 50};
  HeadlessPlatform platform(options);
  const auto polls = platform.poll_count();
  EXPECT_EQ(ClockMinute(platform), 0);
  EXPECT_EQ(platform.poll_count(), polls + 1);
  EXPECT_EQ(ClockSecond(platform), 0);
  EXPECT_EQ(platform.poll_count(), polls + 2);

  options.start = {10, 15, 30, 20};
  HeadlessPlatform later(options);
  EXPECT_EQ(ClockMinute(later), 15);
  EXPECT_EQ(ClockSecond(later), 30);
  EXPECT_EQ(ClockText(later), "10:15:30");
}

// The moment a running countdown may sleep to: the first hundredth whose rounded
// minute differs, wherever in the minute the reading was, midnight included.
TEST(Clock, NextMinuteChangeIsTheFirstHundredthOfTheNextRoundedMinute) {
  const auto at = [](int day_hundredths) {
    const int s = day_hundredths / 100;
    return TimeOfDay{s / 3600, s / 60 % 60, s % 60, day_hundredths % 100};
  };
  const TimeOfDay readings[] = {{10, 15, 0, 0}, {10, 15, 59, 49}, {10, 14, 59, 50}, {23, 59, 30, 0}, {0, 0, 0, 0}};
  for (const TimeOfDay& t : readings) {
    const int minute = ClockMinuteOfDay(t);
    const int change = NextMinuteChange(minute);
    const std::string what = ClockText(t);
    EXPECT_NE(ClockMinuteOfDay(at(change)), minute) << what;
    EXPECT_EQ(ClockMinuteOfDay(at((change + kHundredthsPerDay - 1) % kHundredthsPerDay)), minute) << what;
    EXPECT_GT(HundredthsFrom(DayHundredths(t), change), 0) << what;
  }
}

}  // namespace
}  // namespace chromalo
