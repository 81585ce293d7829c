// What can be clicked and which keys do what, screen by screen: the one table that
// `--help` prints and that the README and the manual page repeat (a test holds them
// to it).
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace chromalo {

struct HowToPlayEntry {
  std::string_view screen;  // where it applies
  std::string_view input;   // the click target or key
  std::string_view effect;  // what it does there
};

inline constexpr HowToPlayEntry kHowToPlay[] = {
    {"Title", "any key or click", "ends the title and shows the chooser (a click stands for the space bar)"},
    {"Chooser", "click a picture", "opens it as it was left, and that click colours nothing; the last cell of page 1 opens Arrow Draw; page 3 shows your drawings"},
    {"Chooser", "click Page", "turns to the next chooser page (after page 4, page 1)"},
    {"Chooser", "click Timer", "sets the countdown timer: then type its minutes"},
    {"Chooser", "click Quit", "ends the program at once"},
    {"Colouring", "click a crayon", "chooses that colour or pattern (crayons are on the right)"},
    {"Colouring", "click in the picture", "fills the region under the pointer up to its grey outline"},
    {"Colouring", "click S", "starts the screen saver (the small box at the top left)"},
    {"Colouring", "click Clear", "starts the picture again, after asking"},
    {"Colouring", "click New Picture", "goes back to the chooser, after asking"},
    {"Colouring", "click Quit", "ends the program, after asking"},
    {"Colouring", "Backspace or Ctrl+Z", "undoes the last fill or Clear (also in a drawing after Q)"},
    {"Colouring", "Ctrl+Y", "redoes what was undone"},
    {"Question", "click YES", "does what was asked"},
    {"Question", "click NO", "goes back to the picture as it was"},
    {"Arrow Draw", "click anywhere", "puts the pen where the drawing starts (any mouse button)"},
    {"Arrow Draw", "arrow keys", "draw one dot up, down, left or right"},
    {"Arrow Draw", "Home, PgUp, End, PgDn", "draw one dot up-left, up-right, down-left or down-right"},
    {"Arrow Draw", "space bar", "switches the line colour: fills stop at light grey, not at dark grey"},
    {"Arrow Draw", "Q", "ends the drawing, then colour it (a capital Q: the Q key without Shift)"},
    {"Timer", "two digits", "the minutes to count down, 01 to 45 (one digit and Enter also works)"},
    {"Timer", "00", "stops the countdown (so does any number above 45)"},
    {"Screen saver", "space bar or click", "ends it and puts the screen back as it was"},
    {"Help", "F1", "shows the help screen on the chooser, while colouring and in a drawing, before Q too; any key or click goes back"},
    {"Anywhere", "undo, redo and F1", "these keys are never typed, at the timer or in a drawing: Backspace then 5 gives 5 minutes"},
    {"Anywhere", "a stray click", "does nothing, then or later, while you draw with keys, the timer waits for digits or a page turns"},
    {"Window", "F11 or Alt+Enter", "switches between a window and the full screen"},
    {"Window", "F12", "saves a screenshot in your pictures folder"},
};

// The table as plain text, one heading a screen and one line an entry.
std::string HowToPlayText();

}  // namespace chromalo
