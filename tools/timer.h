// The countdown timer in whole minutes: set up from the chooser with two keys, shown
// in the timer box, and ending with a two-note alarm that re-arms the countdown.
#pragma once

#include <string_view>

namespace chromalo {

struct Program;

void TimerSetup(Program& program);
void ArmTimer(Program& program);
void TimerUpdate(Program& program);
void TimerAlarm(Program& program);

// The leading decimal number of a text, rounded to the nearest whole number (halves to
// the even neighbour); 0 when the text holds none.
int NumberValue(std::string_view text);

}  // namespace chromalo
