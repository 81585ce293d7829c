// The modal YES/NO box that the colouring states open before Clear Picture, New
// Picture and leaving the program. The screen is saved in page 1 and put back on NO.
#pragma once

#include <string_view>

namespace chromalo {

struct Program;

enum class Answer { kYes, kNo };

// Asks the question `title`, written in `title_colour`. On NO the screen is restored
// and the pointer parked; the caller then goes on in the colouring or Arrow Draw loop.
// With `yes_needs_shift`, YES counts only while Shift is held (the quit lock).
Answer ConfirmDialog(Program& program, std::string_view title, int title_colour, bool yes_needs_shift = false);

}  // namespace chromalo
