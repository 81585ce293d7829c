// The title sequence: the maker's and product's names flashing through colours, the
// logo figure sliding across the screen, the emblem, and the key prompt whose letter
// cycle runs until a key is pressed; then the screen is blacked out for loading.
#pragma once

#include <string>

#include "program/program.h"
#include "surface/platform.h"

namespace chromalo {

// Pacing, in hundredths of a second of the clock. The show is paced by clock
// readings alone, so keys typed meanwhile stay in the buffer.
// Each colour of a flashing line stands this long before its wait.
inline constexpr int kFlashHundredths = 15;
// The finished logo figure stands this long before it vanishes and slides.
inline constexpr int kLogoHoldHundredths = 50;
// The 30 puts of the slide are spread evenly over this time.
inline constexpr int kSlideHundredths = 100;
// One pass of the letter cycle every this many hundredths: 20 passes a second.
inline constexpr int kLetterPassHundredths = 5;

// Plays the show. Called once with the graphics screen cleared; the key that ends
// the prompt is left in key_text. Returns with rows 1..41 black except the loading
// notice.
void TitleSequence(Program& program, std::string& key_text);

// Waits for `seconds` changes of the clock's seconds (none for 0, which ends at the
// first clock reading); each pass reads a key first, and a key ends the wait and is
// discarded.
void TitleWait(Platform& platform, int seconds);

// Recolours the letters of the maker's name, one pass per step, until a key is read
// into key_text; the pass that reads the key is completed.
void LetterCycle(Program& program, std::string& key_text);

}  // namespace chromalo
