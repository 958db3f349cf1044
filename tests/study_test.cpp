// SPDX-FileCopyrightText: 2026 The ソラト authors
// SPDX-License-Identifier: MIT
// The study phase on the virtual clock: what is on screen at every tick, in both modes
// and both paces, and what stopping, resuming and interrupting do.

#include <gtest/gtest.h>

#include "World.h"

namespace sorato {
namespace {

using testing::World;

// Drives the two study displays on the virtual clock and checks the screen tick by tick. Pace
// holds the intervals for the fast and slow settings; Option4 selects slow. StudyPace runs the
// one-at-a-time display (btn1Jun, Timer1) and the all-at-once display (btn2Jun, Timer2) at each
// pace. The StudyPhase tests cover stopping and resuming with btnST, hiding the page, changing the
// pace or preparing the other mode while a display runs, starting with no preparation, and what a
// preparation resets. The start button's caption tracks the state: 始 before a start, 止 while
// running, 再 while stopped.
struct Pace {
  const char* name;
  bool fast;
  int oneByOne;   // Timer1's interval
  int allAtOnce;  // Timer2's interval
  friend void PrintTo(const Pace& p, std::ostream* os) { *os << p.name; }
};

class StudyPace : public ::testing::TestWithParam<Pace> {};

TEST_P(StudyPace, OneAtATimeShowsEachWordForFiveTicksWithABlankBetween) {
  const Pace pace = GetParam();
  World w;
  w.ui.click(w.ui.Option2);  // kanji: readings too
  if (!pace.fast) w.ui.click(w.ui.Option4);
  w.scriptEvenGame();
  w.ui.click(w.ui.btn1Jun);
  w.ui.click(w.ui.btnST);
  EXPECT_EQ(w.ui.btnST.Caption.get(), "止");
  EXPECT_FALSE(w.ui.btn1Jun.Enabled);
  EXPECT_FALSE(w.ui.Frame2.Enabled);
  EXPECT_TRUE(w.ui.lbl1h.Visible);
  // One millisecond before the first tick, the opening line is still up and no word has been
  // shown.
  w.clock.advance(pace.oneByOne - 1);
  EXPECT_EQ(w.ui.lbl2.Caption.get(), "下の言葉を記憶してください。では始めます。");
  w.clock.advance(1);
  for (int tick = 1; tick <= 60; ++tick) {
    SCOPED_TRACE(tick);
    // Each word takes six ticks, five shown and one blank. For example tick 13 gives word (13-1)/6
    // = 2, shown because 13 % 6 = 1, while tick 12 is the blank after word 1.
    const int word = (tick - 1) / 6;  // 0 to 9
    const bool showing = tick % 6 != 0;
    EXPECT_EQ(w.ui.lbl1.Caption.get(), showing ? w.state.shownWord[std::size_t(word)] : "");
    EXPECT_EQ(w.ui.lbl1h.Caption.get(), showing ? w.state.shownReading[std::size_t(word)] : "");
    // Tick 60 is the last blank and ends the display, so the loop stops advancing there and checks
    // the end state below.
    if (tick < 60) {
      EXPECT_EQ(w.ui.lbl2.Caption.get(), "");
      EXPECT_EQ(w.ui.lblSTn.Caption.get(), std::to_string(word + 1));
      EXPECT_TRUE(w.ui.Timer1.Enabled);
      w.clock.advance(pace.oneByOne);
    }
  }
  // Sixty ticks of 600 ms is the 36'000 ms the other test files wait for a one-at-a-time display.
  EXPECT_EQ(w.clock.now(), 60 * pace.oneByOne);  // 36 s fast, 72 s slow
  EXPECT_EQ(w.ui.lblSTn.Caption.get(), "");
  EXPECT_EQ(w.ui.lbl2.Caption.get(), "よろしいですか？ では質問です。");
  EXPECT_FALSE(w.ui.btnST.Enabled);
  EXPECT_EQ(w.ui.btnST.Caption.get(), "止");
  EXPECT_TRUE(w.ui.btnQ.Enabled);
  EXPECT_TRUE(w.ui.btn1Jun.Enabled);
  EXPECT_TRUE(w.ui.Frame2.Enabled);
  EXPECT_FALSE(w.ui.Timer1.Enabled);
  EXPECT_EQ(w.state.st, True);
  EXPECT_EQ(w.state.k, 9);
}

TEST_P(StudyPace, AllAtOnceShowsTenWordsForSixTicks) {
  const Pace pace = GetParam();
  World w;
  if (!pace.fast) w.ui.click(w.ui.Option4);
  w.scriptEvenGame();
  w.ui.click(w.ui.btn2Jun);
  EXPECT_TRUE(w.ui.isShown(w.ui.lblAZ));
  EXPECT_EQ(w.ui.frmZnb.Left.get(), 1700.0f);
  EXPECT_EQ(w.ui.frmZnb.Top.get(), 1300.0f);
  EXPECT_EQ(w.ui.lbl2Z.ForeColor.get(), Colour{0});
  EXPECT_EQ(w.ui.lblAZ.Caption.get(), "");
  w.ui.click(w.ui.btnST);
  const auto& s = w.state.shownWord;
  // Each column holds five words, with an empty line between words and a break after the fifth.
  const std::string left =
      s[0] + "\r\n\r\n" + s[1] + "\r\n\r\n" + s[2] + "\r\n\r\n" + s[3] + "\r\n\r\n" + s[4] + "\r\n";
  const std::string right =
      s[5] + "\r\n\r\n" + s[6] + "\r\n\r\n" + s[7] + "\r\n\r\n" + s[8] + "\r\n\r\n" + s[9] + "\r\n";
  EXPECT_EQ(w.ui.lblAZ.Caption.get(), left);
  EXPECT_EQ(w.ui.lblBZ.Caption.get(), right);
  // Starting turns the prompt grey; the first Timer2 tick clears it.
  EXPECT_EQ(w.ui.lbl2Z.ForeColor.get(), Colour{0x00808080});
  EXPECT_EQ(w.ui.lbl2Z.Caption.get(), "下の言葉を記憶してください。始めます。");
  w.clock.advance(pace.allAtOnce);
  EXPECT_EQ(w.ui.lbl2Z.Caption.get(), "");
  w.clock.advance(4 * pace.allAtOnce);
  EXPECT_EQ(w.ui.lblAZ.Caption.get(), left);
  EXPECT_TRUE(w.ui.isShown(w.ui.lblAZ));
  // After five full intervals and one millisecond short of the sixth, both columns are still up.
  // The sixth tick ends the display.
  w.clock.advance(pace.allAtOnce - 1);
  EXPECT_EQ(w.ui.lblBZ.Caption.get(), right);  // still up just before 12 s / 24 s
  w.clock.advance(1);
  EXPECT_EQ(w.ui.lblAZ.Caption.get(), "");
  EXPECT_FALSE(w.ui.frmZnb.Visible);
  EXPECT_FALSE(w.ui.btnST.Enabled);
  EXPECT_TRUE(w.ui.btnQ.Enabled);
  EXPECT_TRUE(w.ui.btn2Jun.Enabled);
  EXPECT_FALSE(w.ui.Timer2.Enabled);
  EXPECT_EQ(w.ui.lbl2.Caption.get(), "よろしいですか？ では質問です。");
  EXPECT_EQ(w.ui.lbl1.Caption.get(), "");  // never written by this display
  EXPECT_EQ(w.state.stZ, True);
}

// The slow pace doubles both intervals.
INSTANTIATE_TEST_SUITE_P(BothPaces, StudyPace,
                         ::testing::Values(Pace{"fast", true, 600, 2000},
                                           Pace{"slow", false, 1200, 4000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StudyPhase, StopAndResumeDuringAWordShowsItAgainInFull) {
  World w;
  w.scriptEvenGame();
  w.ui.click(w.ui.btn1Jun);
  w.ui.click(w.ui.btnST);
  // Eight ticks of 600 ms: word 1 came up at tick 7, so it has been shown for ticks 7 and 8.
  w.clock.advance(8 * 600);  // word 2 has been up for two ticks
  w.ui.click(w.ui.btnST);
  EXPECT_EQ(w.ui.btnST.Caption.get(), "再");
  EXPECT_TRUE(w.ui.btn1Jun.Enabled);
  EXPECT_TRUE(w.ui.Frame2.Enabled);
  w.clock.advance(10'000);
  EXPECT_EQ(w.ui.lbl1.Caption.get(), w.state.shownWord[1]);  // the screen stays as it was
  w.ui.click(w.ui.btnST);
  // After the resume, the interrupted word is shown for all five ticks again, not just the three
  // it had left.
  for (int tick = 1; tick <= 5; ++tick) {
    w.clock.advance(600);
    EXPECT_EQ(w.ui.lbl1.Caption.get(), w.state.shownWord[1]) << tick;
  }
  w.clock.advance(600);
  EXPECT_EQ(w.ui.lbl1.Caption.get(), "");
  w.clock.advance(600);
  EXPECT_EQ(w.ui.lbl1.Caption.get(), w.state.shownWord[2]);
}

// Out of sight (the page hidden), either display stops as 止 stops it, and only then:
// no word runs on that nobody sees; 再 goes on from where it stood.
TEST(StudyPhase, OutOfSightStopsARunningDisplayOnly) {
  for (const bool allAtOnce : {false, true}) {
    World w;
    w.scriptEvenGame();
    // Hiding the page before any start leaves btnST at 始, so nothing was started or stopped.
    w.outOfSight();  // nothing runs: nothing happens
    EXPECT_EQ(w.ui.btnST.Caption.get(), "始");
    w.ui.click(allAtOnce ? w.ui.btn2Jun : w.ui.btn1Jun);
    w.ui.click(w.ui.btnST);
    w.clock.advance(1'000);
    w.outOfSight();
    EXPECT_EQ(w.ui.btnST.Caption.get(), "再") << (allAtOnce ? "all at once" : "one at a time");
    EXPECT_FALSE(w.ui.Timer1.Enabled || ControlModel::ticking(w.ui.Timer2));
    // Hiding the page again does not act as a second 止, so the display stays stopped.
    w.outOfSight();  // still stopped: a second one does not resume it
    EXPECT_EQ(w.ui.btnST.Caption.get(), "再");
    w.clock.advance(100'000);
    // After 100 s the questions would have opened if the display had kept running.
    EXPECT_FALSE(w.ui.btnQ.Enabled) << "the display did not run on";
  }
}

TEST(StudyPhase, StopDuringABlankResumesWithTheNextWord) {
  World w;
  w.scriptEvenGame();
  w.ui.click(w.ui.btn1Jun);
  w.ui.click(w.ui.btnST);
  // Tick 12 is the blank after word 1, so the counter still reads "2" and the resume skips
  // straight to word 2.
  w.clock.advance(12 * 600);  // word 2 just removed
  w.ui.click(w.ui.btnST);
  EXPECT_EQ(w.ui.lblSTn.Caption.get(), "2");
  w.ui.click(w.ui.btnST);
  w.clock.advance(600);
  EXPECT_EQ(w.ui.lbl1.Caption.get(), w.state.shownWord[2]);
  EXPECT_EQ(w.ui.lblSTn.Caption.get(), "3");
}

TEST(StudyPhase, APaceChangeAppliesAtTheNextStartOrResume) {
  World w;
  w.ui.click(w.ui.btn1Jun);
  w.ui.click(w.ui.btnST);
  w.ui.click(w.ui.Option4);  // pace options stay open while running
  EXPECT_TRUE(w.ui.Option4.Value);
  // The new pace is selected, but the running timer keeps 600 ms until the stop and resume below
  // restart it at 1200.
  EXPECT_EQ(w.ui.Timer1.Interval.get(), 600);
  w.ui.click(w.ui.btnST);
  w.ui.click(w.ui.btnST);
  EXPECT_EQ(w.ui.Timer1.Interval.get(), 1200);
  w.ui.click(w.ui.Option2);  // the bank options are locked while running
  EXPECT_FALSE(w.ui.Option2.Value);
}

TEST(StudyPhase, PreparingTheOtherModeInterruptsTheDisplay) {
  World w;
  w.ui.click(w.ui.btn1Jun);
  w.ui.click(w.ui.btnST);
  w.clock.advance(3 * 600);
  // Three ticks into word 0, preparing the all-at-once mode stops Timer1 and resets btnST to 始
  // without showing the questions.
  w.ui.click(w.ui.btn2Jun);
  EXPECT_FALSE(w.ui.Timer1.Enabled);
  EXPECT_FALSE(w.ui.Timer2.Enabled);
  EXPECT_EQ(w.ui.btnST.Caption.get(), "始");
  EXPECT_FALSE(w.ui.btn1Jun.Enabled);  // stays so until an answer is shown
  EXPECT_FALSE(w.ui.Frame2.Enabled);
  EXPECT_EQ(w.ui.lblSTn.Caption.get(), "1");  // a preparation leaves the number
  EXPECT_EQ(w.ui.lbl1.Caption.get(), "");
  w.clock.advance(60'000);
  // Nothing ticks after the interruption, so the counter stays at "1" however long the clock runs.
  EXPECT_EQ(w.ui.lblSTn.Caption.get(), "1");
  w.ui.click(w.ui.btnST);
  w.clock.advance(12'000);
  EXPECT_TRUE(w.ui.Frame2.Enabled);
  EXPECT_TRUE(w.ui.btnQ.Enabled);
  // Ending the all-at-once display re-enables the pace frame and btnQ but not btn1Jun, which stays
  // disabled as the interruption left it.
  EXPECT_FALSE(w.ui.btn1Jun.Enabled);
  EXPECT_EQ(w.ui.lblSTn.Caption.get(), "");
}

TEST(StudyPhase, StartBeforeAnyPreparationCountsOverEmptyLists) {
  World w;
  w.ui.click(w.ui.Option2);
  w.ui.click(w.ui.btnST);
  EXPECT_TRUE(w.ui.lbl1h.Visible);
  std::vector<std::string> numbers;
  for (int tick = 1; tick <= 60; ++tick) {
    w.clock.advance(600);
    EXPECT_EQ(w.ui.lbl1.Caption.get(), "");
    if (numbers.empty() || numbers.back() != w.ui.lblSTn.Caption.get()) {
      numbers.push_back(w.ui.lblSTn.Caption);
    }
  }
  // With no preparation, the counter still runs 1 to 10 over empty words and is cleared at the
  // end.
  EXPECT_EQ(numbers,
            (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", ""}));
  EXPECT_TRUE(w.ui.btnQ.Enabled);
  EXPECT_FALSE(w.ui.btnST.Enabled);
  EXPECT_EQ(w.ui.lbl2.Caption.get(), "よろしいですか？ では質問です。");
  // The end text is written, but lbl2 stays hidden and the instructions stay up, because only a
  // preparation swaps them.
  EXPECT_FALSE(w.ui.lbl2.Visible);
  EXPECT_TRUE(w.ui.lblRM.Visible);
}

// A preparation with no game played disables the question buttons, hides and empties every result
// label, swaps the instructions for lbl2 and sets the all-at-once labels' borders to 0.
TEST(StudyPhase, PreparationResetsButtonsAndResultLabels) {
  World w;
  w.ui.click(w.ui.btn2Jun);
  for (Control* b : {&w.ui.btnQ, &w.ui.btnY, &w.ui.btnN, &w.ui.btnA}) EXPECT_FALSE(b->Enabled);
  for (Control* l : {&w.ui.lblA, &w.ui.lblAn, &w.ui.lblB, &w.ui.lblBn, &w.ui.lblC, &w.ui.lblD}) {
    EXPECT_FALSE(l->Visible);
    EXPECT_EQ(l->Caption.get(), "");
  }
  EXPECT_FALSE(w.ui.lblRM.Visible);
  EXPECT_TRUE(w.ui.lbl2.Visible);
  EXPECT_EQ(w.ui.btnST.ToolTipText.get(), "始めます。");
  EXPECT_EQ(w.ui.lblAZ.BorderStyle.get(), 0);
  EXPECT_EQ(w.ui.frmZnb.BorderStyle.get(), 0);
  EXPECT_TRUE(w.ui.lbl2Z.Visible);
}

}  // namespace
}  // namespace sorato
