// The modal YES/NO box that the colouring states open before Clear Picture, New
// Picture and leaving the program. The screen is saved in page 1 and put back on NO.
#pragma once

namespace chromalo {

struct Program;

enum class Answer { kYes, kNo };

// Reads the title and its colour from the program. On NO the screen is restored and
// the pointer parked; the caller then goes on in the colouring or Arrow Draw loop.
Answer ConfirmDialog(Program& program);

}  // namespace chromalo
