// The time of day: seconds since midnight, and the "hh:mm:ss" clock text.
#pragma once

#include <string>

#include "surface/platform.h"

namespace chromalo {

inline constexpr int kSecondsPerDay = 24 * 60 * 60;
inline constexpr int kHundredthsPerDay = kSecondsPerDay * 100;

float ClockSeconds(const TimeOfDay& t);
// Hundredths of a second since midnight.
int DayHundredths(const TimeOfDay& t);
// The hundredths from `from` forward to `to`, both hundredths of the day: a `to`
// smaller than `from` lies after midnight.
int HundredthsFrom(int from, int to);
// "hh:mm:ss", the seconds rounded up from 50 hundredths, carrying into minutes and
// hours, the hours wrapping to 00.
std::string ClockText(const TimeOfDay& t);

inline float ClockSeconds(Platform& p) { return ClockSeconds(p.ReadClock()); }
inline std::string ClockText(Platform& p) { return ClockText(p.ReadClock()); }

// Characters 4-5 and 7-8 of the clock text as numbers.
int ClockMinute(Platform& p);
// The hours and minutes of the clock text as the minute of the day (0..1439).
int ClockMinuteOfDay(Platform& p);
int ClockMinuteOfDay(const TimeOfDay& t);
// The hundredth of the day at which the clock text's minute next changes, after the
// minute of the day `minute_of_day` (that text's rounding makes it half a second
// before the full minute).
int NextMinuteChange(int minute_of_day);
int ClockSecond(Platform& p);

}  // namespace chromalo
