// When a window backend may block: only after a run of repeated answers with nothing
// changing on screen, and waking at the clock's next hundredth only while the program
// reads the clock.
#include "backends/quiet_polls.h"

#include <gtest/gtest.h>

namespace chromalo {
namespace {

// One pass of a loop that reads the mouse and the clock, as the main loops do.
void Pass(QuietPolls& q, const MouseSample& m, const TimeOfDay& t, bool pending = false) {
  q.Polled();
  q.Mouse(m, pending);
  q.Polled();
  q.Clock(t, pending);
}

TEST(QuietPolls, QuietOnlyAfterARunOfRepeatedAnswers) {
  const MouseSample m{10, 20, 0};
  const TimeOfDay t{10, 0, 0, 5};
  QuietPolls q;
  for (int i = 0; i < QuietPolls::kQuietPolls / 2; ++i) Pass(q, m, t);
  EXPECT_FALSE(q.quiet()) << "the first answers are new";
  for (int i = 0; i < QuietPolls::kQuietPolls / 2; ++i) Pass(q, m, t);
  EXPECT_TRUE(q.quiet());
  EXPECT_TRUE(q.clock_matters());

  struct Break {
    const char* what;
    void (*act)(QuietPolls&);
  };
  const Break breaks[] = {
      {"the pointer moved", [](QuietPolls& q) { q.Polled(); q.Mouse({11, 20, 0}, false); }},
      {"a button went down", [](QuietPolls& q) { q.Polled(); q.Mouse({10, 20, 1}, false); }},
      {"a key came", [](QuietPolls& q) { q.Polled(); q.Key(false, false); }},
      {"the hundredth changed", [](QuietPolls& q) { q.Polled(); q.Clock({10, 0, 0, 6}, false); }},
      {"the screen changed", [](QuietPolls& q) { q.Changed(); q.Polled(); q.Key(true, false); }},
      {"a change waits to be shown", [](QuietPolls& q) { q.Polled(); q.Key(true, true); }},
  };
  for (const Break& b : breaks) {
    QuietPolls fresh;
    for (int i = 0; i < QuietPolls::kQuietPolls; ++i) Pass(fresh, m, t);
    ASSERT_TRUE(fresh.quiet());
    b.act(fresh);
    EXPECT_FALSE(fresh.quiet()) << b.what;
  }

  q.Woke();
  EXPECT_FALSE(q.quiet()) << "after a wait the polls are watched afresh";
}

TEST(QuietPolls, TheClockMattersOnlyWhileTheProgramReadsIt) {
  QuietPolls q;
  EXPECT_FALSE(q.clock_matters());
  q.Polled();
  q.Clock({10, 0, 0, 0}, false);
  EXPECT_TRUE(q.clock_matters());
  for (int i = 0; i < QuietPolls::kClockReadWindow; ++i) {
    q.Polled();
    q.Key(true, false);
  }
  EXPECT_FALSE(q.clock_matters()) << "a loop that reads only keys waits for input alone";
  EXPECT_TRUE(q.quiet());
}

// A wait that says when its readings can next end it is slept through to then; the
// hint goes with the first answer that changes, and one that lies behind counts for
// nothing.
TEST(QuietPolls, AClockHintLastsWhileTheAnswersRepeat) {
  const TimeOfDay t{23, 59, 59, 97};  // 8639997 hundredths of the day
  struct Case {
    int hint;
    int wait;
  };
  const Case cases[] = {{8639997 + 5, 5}, {2, 5}, {8639990, 1}, {8639997, 1}};
  for (const Case& c : cases) {
    QuietPolls q;
    for (int i = 0; i < QuietPolls::kQuietPolls + 1; ++i) {
      q.ClockHint(c.hint);
      q.Polled();
      q.Clock(t, false);
    }
    EXPECT_TRUE(q.quiet());
    EXPECT_EQ(q.hundredths_to_wait(), c.wait) << c.hint;
  }
  QuietPolls q;
  q.ClockHint(8639997 + 2);
  q.Polled();
  q.Clock(t, false);
  q.Polled();
  q.Key(false, false);
  EXPECT_EQ(q.hundredths_to_wait(), 1) << "a key came: the hint is gone";

  // Two waits in one pass (a countdown's minute and a pending save): the earlier
  // moment counts, whichever is hinted first; one that lies behind counts as now.
  const int pairs[][3] = {{8639997 + 40, 8639997 + 5, 5}, {3, 8639997 + 30, 6},
                          {8639990, 8639997 + 30, 1}, {8639997 + 30, 8639990, 1}};
  for (const auto& [first, second, wait] : pairs) {
    QuietPolls both;
    for (int i = 0; i < QuietPolls::kQuietPolls + 1; ++i) {
      both.Polled();
      both.Clock(t, false);
      both.ClockHint(first);
      both.ClockHint(second);
    }
    EXPECT_EQ(both.hundredths_to_wait(), wait) << first << " then " << second;
  }
}

}  // namespace
}  // namespace chromalo
