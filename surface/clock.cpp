// Seconds since midnight and the rounded "hh:mm:ss" text of a time of day.
#include "surface/clock.h"

#include <cstdio>

namespace chromalo {

// A float near midnight moves in steps of 1/128 second, so hundredths are approximate here;
// DayHundredths stays exact.
float ClockSeconds(const TimeOfDay& t) {
  const int whole = (t.hours * 60 + t.minutes) * 60 + t.seconds;
  return static_cast<float>(whole) + static_cast<float>(t.hundredths) / 100.0f;
}

int DayHundredths(const TimeOfDay& t) {
  return ((t.hours * 60 + t.minutes) * 60 + t.seconds) * 100 + t.hundredths;
}

int HundredthsFrom(int from, int to) {
  // The remainder of a negative difference is negative in C++, hence the second round: from
  // 8639900 to 100 gives 200. Equal times give 0.
  return ((to - from) % kHundredthsPerDay + kHundredthsPerDay) % kHundredthsPerDay;
}

std::string ClockText(const TimeOfDay& t) {
  int h = t.hours, m = t.minutes, s = t.seconds;
  // 23:59:59.50 carries all the way to 00:00:00.
  if (t.hundredths >= 50) {
    if (++s == 60) {
      s = 0;
      if (++m == 60) {
        m = 0;
        if (++h == 24) h = 0;
      }
    }
  }
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", h, m, s);
  return text;
}

// Both take one reading, so minute and second come from the same instant's text.
int ClockMinute(Platform& p) {
  const std::string text = ClockText(p.ReadClock());
  return (text[3] - '0') * 10 + (text[4] - '0');
}

int ClockMinuteOfDay(Platform& p) { return ClockMinuteOfDay(p.ReadClock()); }

// Reads the rounded text, so 07:59:59.50 already counts as 480.
int ClockMinuteOfDay(const TimeOfDay& t) {
  const std::string text = ClockText(t);
  return ((text[0] - '0') * 10 + (text[1] - '0')) * 60 + (text[3] - '0') * 10 + (text[4] - '0');
}

// Minute 0 gives 5950, which is 00:00:59.50, the moment ClockText starts to show 00:01.
int NextMinuteChange(int minute_of_day) {
  return ((minute_of_day + 1) * 60 * 100 - 50) % kHundredthsPerDay;
}

int ClockSecond(Platform& p) {
  const std::string text = ClockText(p.ReadClock());
  return (text[6] - '0') * 10 + (text[7] - '0');
}

}  // namespace chromalo
