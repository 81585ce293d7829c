// The main loop: a state machine of polling loops. Each state runs until it names the
// next one; no state calls another, so nothing grows however long the program runs.
#pragma once

namespace chromalo {

struct Program;

enum class State { kChooser, kThumbnailPick, kColouring, kArrowDrawEntry, kArrowDraw, kClosing };

State ChooserLoop(Program& program);
State ThumbnailPick(Program& program);
State ColouringLoop(Program& program);
State ArrowDrawEntry(Program& program);
State ArrowDrawLoop(Program& program);

// Runs the states from the chooser until one names the closing screen.
void RunMainLoop(Program& program);

}  // namespace chromalo
