// The time of day: seconds since midnight, and the "hh:mm:ss" clock text.
#pragma once

#include <string>

#include "surface/platform.h"

namespace chromalo {

float ClockSeconds(const TimeOfDay& t);
// "hh:mm:ss", the seconds rounded up from 50 hundredths, carrying into minutes and
// hours, the hours wrapping to 00.
std::string ClockText(const TimeOfDay& t);

inline float ClockSeconds(Platform& p) { return ClockSeconds(p.ReadClock()); }
inline std::string ClockText(Platform& p) { return ClockText(p.ReadClock()); }

// Characters 4-5 and 7-8 of the clock text as numbers.
int ClockMinute(Platform& p);
int ClockSecond(Platform& p);

}  // namespace chromalo
