// The title sequence's steps, its waits on the clock's seconds, the letter cycle of
// the key prompt, and the clock-only holds that pace the show on a fast machine.
#include "title/title.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "input/keyboard.h"
#include "program/text_grid.h"
#include "surface/clock.h"
#include "surface/shapes.h"
#include "title/logo.h"

namespace chromalo {

namespace {

// The colour given with a flashing line is the one it settles on.
constexpr TitleText kMakerLine{6, 28, 15, "   QUORVANE             "};
constexpr TitleText kAnnouncementLine{10, 28, 14, "      P R E S E N T S"};
constexpr TitleText kVersionLine{14, 28, 12, "       Version 4.0 "};
constexpr TitleText kProductLine{18, 28, 10, "    CHROMALO       "};
constexpr TitleText kPrompt{40, 27, 11, "    Press ANY key to Start  "};
constexpr TitleText kLoadingNotice{2, 18, 11, "PROGRAM IS BEING LOADED PLEASE WAIT"};

// The colours a flashing line runs through; the last is the one it keeps.
constexpr std::array kMakerFlash = {6, 4, 5, 8, 7, 15};
constexpr std::array kProductFlash = {6, 4, 5, 8, 7, 10};

// The blank block, captured from the cleared screen.
constexpr int kBlankLeft = 10, kBlankTop = 10, kBlankRight = 245, kBlankBottom = 76;

// The slide: the logo block XORed in steps of 8 from x 9 to 241; then the blank
// block blanks most of the streak and a clean copy covers the rest.
constexpr int kSlideStartX = 1, kSlideLimitX = 240, kSlideStepX = 8;
constexpr int kSlidePuts = (kSlideLimitX - kSlideStartX + kSlideStepX - 1) / kSlideStepX;
static_assert(kSlidePuts == 30);
constexpr int kBlankPutX = 18;
constexpr int kCleanLogoX = 250;

// The letter cycle's colours run 1..13.
constexpr int kLetterColours = 13;

// The wipe: rows 1..41 covered with full blocks in colour 0, from the first column.
constexpr int kWipeFirstRow = 1, kWipeLastRow = 41, kWipeColumn = 1;
constexpr char kFullBlock = static_cast<char>(219);


// Reads the clock until `hundredths` have passed since `start` (hundredths of the
// day, wrapping at midnight). Reads no keys, so typed keys stay in the buffer.
void HoldUntil(Platform& platform, int start, int hundredths) {
  for (;;) {
    platform.ClockWaitUntil((start + hundredths) % kHundredthsPerDay);
    const int now = DayHundredths(platform.ReadClock());
    const int passed = HundredthsFrom(start, now);
    if (passed >= hundredths) return;
  }
}

void HoldFor(Platform& platform, int hundredths) {
  HoldUntil(platform, DayHundredths(platform.ReadClock()), hundredths);
}

void Write(DrawSurface& surface, const TitleText& t, int colour) {
  WriteAt(surface, t.row, t.column, colour, t.text);
}

// A flash: the line in each colour in turn, each standing a moment and followed by
// a wait of 0.
void Flash(Program& program, const TitleText& line, std::span<const int> colours) {
  for (int colour : colours) {
    Write(program.surface, line, colour);
    HoldFor(program.platform, kFlashHundredths);
    TitleWait(program.platform, 0);
  }
}

void Slide(Program& program, const BlockImage& logo) {
  DrawSurface& s = program.surface;
  const int start = DayHundredths(program.platform.ReadClock());
  int put = 0;
  for (int x = kSlideStartX; x < kSlideLimitX;) {
    x += kSlideStepX;
    HoldUntil(program.platform, start, put * kSlideHundredths / (kSlidePuts - 1));
    PutBlock(s, PointArg::At(x, kLogoTop), logo, PutAction::kXor);
    ++put;
  }
}

void Wipe(DrawSurface& surface) {
  const std::string blocks(kTextColumns, kFullBlock);
  for (int row = kWipeFirstRow; row <= kWipeLastRow; ++row) WriteAt(surface, row, kWipeColumn, 0, blocks);
}

}  // namespace

void TitleWait(Platform& platform, int seconds) {
  int last = ClockSecond(platform);
  int changes = 0;
  for (;;) {
    if (!ReadKey(platform).empty()) return;
    const int now = ClockSecond(platform);
    if (now != last) {
      ++changes;
      last = now;
    }
    if (changes >= seconds) return;
  }
}

void LetterCycle(Program& program, std::string& key_text) {
  std::int16_t c = 0;
  auto next = [&c] {
    if (++c > kLetterColours) c = 1;
  };
  // The prompt reads no mouse: a click or tap on it stands for a key.
  program.platform.SetClickKey(" ");
  while (key_text.empty()) {
    key_text = ReadKey(program.platform);
    for (std::size_t i = 0; i < kMakerLine.text.size(); ++i) {
      if (kMakerLine.text[i] == ' ') continue;
      next();
      WriteAt(program.surface, kMakerLine.row, kMakerLine.column + static_cast<int>(i), c,
              kMakerLine.text.substr(i, 1));
    }
    next();
    if (key_text.empty()) HoldFor(program.platform, kLetterPassHundredths);
  }
  program.platform.SetClickKey("");
}

void TitleSequence(Program& program, std::string& key_text) {
  DrawSurface& s = program.surface;
  Platform& p = program.platform;

  // Both blocks live only while the show runs.
  const BlockImage blank_block = CaptureBlock(s, PointArg::At(kBlankLeft, kBlankTop),
                                              PointArg::At(kBlankRight, kBlankBottom));

  Flash(program, kMakerLine, kMakerFlash);
  TitleWait(p, 0);
  Write(s, kAnnouncementLine, kAnnouncementLine.colour);
  HoldFor(p, kFlashHundredths);
  TitleWait(p, 0);
  Write(s, kVersionLine, kVersionLine.colour);
  TitleWait(p, 1);
  Flash(program, kProductLine, kProductFlash);

  DrawLogoFigure(s);
  const BlockImage logo_block = CaptureBlock(s, PointArg::At(kLogoLeft, kLogoTop),
                                             PointArg::At(kLogoRight, kLogoBottom));
  HoldFor(p, kLogoHoldHundredths);
  PutBlock(s, PointArg::At(kLogoLeft, kLogoTop), logo_block, PutAction::kXor);
  Slide(program, logo_block);
  PutBlock(s, PointArg::At(kBlankPutX, kLogoTop), blank_block, PutAction::kAnd);
  PutBlock(s, PointArg::At(kCleanLogoX, kLogoTop), logo_block, PutAction::kCopy);

  Write(s, kPrompt, kPrompt.colour);
  DrawEmblemBlock(s);
  LetterCycle(program, key_text);

  Wipe(s);
  Write(s, kLoadingNotice, kLoadingNotice.colour);
}

}  // namespace chromalo
