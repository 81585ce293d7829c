// The program itself: start-up, then the main loop's states until the closing screen.
#pragma once

#include "program/program.h"

namespace chromalo {

// Runs the program to its end and returns its exit status.
int RunChromalo(Program& program);

}  // namespace chromalo
