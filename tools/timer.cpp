/*
 * Runs a countdown in whole minutes on a minute count that does not fall back at midnight.
 * TimerSetup reads two keys and calls ArmTimer, which sets the target minute; TimerUpdate then has
 * to be called repeatedly to show what is left and to start TimerAlarm at the end. The alarm arms
 * the same number of minutes again, so the countdown repeats. All of them share program.timer.
 */
#include "tools/timer.h"

#include <cmath>
#include <string>

#include "input/keyboard.h"
#include "program/text_grid.h"
#include "program/program.h"
#include "surface/clock.h"

namespace chromalo {

namespace {

constexpr int kLongestCountdown = 45;
constexpr float kAlarmSeconds = 3.0f;
constexpr std::string_view kAlarmTune = "T100 o3 L6 fc";
// Eight blanks cover the longest text written at the entry position, "Times Up".
constexpr std::string_view kEightBlanks = "        ";

// The clock's minute as a count that keeps growing across the full hour and across
// midnight, so that a countdown falls by one at every change of the clock's minute.
int MinuteCount(Program& program) {
  const int minute_of_day = ClockMinuteOfDay(program.platform.ReadClock());
  // A running countdown changes nothing until the clock's minute changes.
  program.platform.ClockWaitUntil(NextMinuteChange(minute_of_day));
  // A smaller minute than last time means a new day: after 23:59 (1439) comes 0, the base grows by
  // 1440 and the count goes on to 1440. Calls must therefore not lie a day or more apart.
  if (minute_of_day < program.timer.day_minute) program.timer.day_base += 24 * 60;
  program.timer.day_minute = minute_of_day;
  return program.timer.day_base + minute_of_day;
}

std::string WaitForKey(Program& program) {
  for (;;) {
    std::string key = ReadKey(program.platform);
    if (!key.empty()) return key;
  }
}

void WriteTimeAndNumber(DrawSurface& s, int value) {
  s.SetForegroundColour(14);
  s.SetTextPosition(layout::kTimerEntry.row, layout::kTimerEntry.column);
  s.WriteText("Time", false);
  s.WriteNumber(value);
}

}  // namespace

int NumberValue(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  double value = 0;
  double scale = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      // A scale of 0 means no decimal point has been met. After one, digits weigh 0.1, 0.01 and so
      // on, and a second point ends the number.
      if (scale == 0) {
        value = value * 10 + (c - '0');
      } else {
        value += (c - '0') * scale;
        scale /= 10;
      }
    } else if (c == '.' && scale == 0) {
      scale = 0.1;
    } else {
      break;
    }
  }
  // The size is rounded before the sign is put back, so "2.5" gives 2 and "-3.5" gives -4.
  const double rounded = std::nearbyint(value);
  return static_cast<int>(negative ? -rounded : rounded);
}

void TimerSetup(Program& program) {
  DrawSurface& s = program.surface;
  program.platform.SetActivity(Activity::kTimerEntry);
  program.mouse.MouseHide();
  s.SetTextPosition(layout::kTimerEntry.row, layout::kTimerEntry.column);
  s.WriteText(kEightBlanks);
  WriteAt(s, layout::kTimerEntry, 14, "Time");
  const std::string first = WaitForKey(program);
  WriteTimeAndNumber(s, NumberValue(first));
  const std::string second = WaitForKey(program);
  // Both keys are read as one text: "4" and "5" give 45, while "5" and a letter give 5.
  program.timer.minutes = NumberValue(first + second);
  WriteTimeAndNumber(s, program.timer.minutes);
  s.SetTextPosition(layout::kTimerEntry.row, layout::kTimerEntry.column);
  s.WriteText(kEightBlanks);
  // 0, a negative entry and more than 45 minutes mean no countdown.
  program.timer.counting = program.timer.minutes > 0 && program.timer.minutes <= kLongestCountdown;
  ArmTimer(program);
  program.mouse.MouseShow();
  ForgetUnheardInput(program);
}

void ArmTimer(Program& program) {
  const int now = MinuteCount(program);
  program.timer.target = program.timer.minutes + now;
  // Starting from the same reading as the target makes the first number shown equal to the minutes
  // set.
  program.timer.last_minute = now;
}

void TimerUpdate(Program& program) {
  DrawSurface& s = program.surface;
  if (!program.timer.counting) {
    WriteAt(s, layout::kTimerLabel, 13, " Timer ");
    return;
  }
  const int minutes_left = program.timer.target - program.timer.last_minute;
  s.SetForegroundColour(13);
  s.SetTextPosition(layout::kTimerMinutes.row, layout::kTimerMinutes.column);
  s.WriteNumber(minutes_left);
  // Stored before the alarm, whose ArmTimer sets last_minute anew; the other order would overwrite
  // that. The number shown comes from the previous reading, so a new minute appears on the next
  // call.
  program.timer.last_minute = MinuteCount(program);
  // At 0 or below: a pass may have missed the minute the count reached 0.
  if (minutes_left <= 0) TimerAlarm(program);
}

void TimerAlarm(Program& program) {
  const float t0 = ClockSeconds(program.platform);
  for (;;) {
    float elapsed = ClockSeconds(program.platform) - t0;
    if (elapsed < 0) elapsed += static_cast<float>(kSecondsPerDay);  // midnight passed
    // Tested between tunes, so the loop starts no new tune once 3 seconds have passed.
    if (elapsed >= kAlarmSeconds) break;
    program.sound.PlaySoundString(program.platform, kAlarmTune);
    WriteAt(program.surface, layout::kTimerEntry, 10, "Times Up");
  }
  // Armed after the tune loop, so the time the alarm takes is not counted in the new countdown.
  ArmTimer(program);
  program.surface.SetTextPosition(layout::kTimerEntry.row, layout::kTimerEntry.column);
  program.surface.WriteText(kEightBlanks);
  ForgetUnheardInput(program);
}

}  // namespace chromalo
