// SPDX-FileCopyrightText: 2026 The ソラト authors
// SPDX-License-Identifier: MIT
// The timer rule on the virtual clock: when ticks fall due, in which order, and what a
// new interval, a re-enabling or a slow handler does to the schedule.  And on a real
// clock (WallClock) and a display's frames (FrameClock), with the time made up here.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "ui/FrameClock.h"
#include "ui/TickSchedule.h"
#include "ui/VirtualClock.h"
#include "ui/WallClock.h"

namespace sorato {
namespace {

struct Ticks {
  ControlModel ui;
  VirtualClock clock{ui};
  std::vector<std::pair<std::string_view, std::int64_t>> log;

  Ticks() {
    for (Control* t : {&ui.Timer1, &ui.Timer2}) {
      ui.setHandler(*t, Event::Timer,
                    [this, t](const MouseArgs&) { log.emplace_back(t->name(), clock.now()); });
    }
  }
  std::vector<std::int64_t> times() const {
    std::vector<std::int64_t> out;
    for (const auto& [name, at] : log) out.push_back(at);
    return out;
  }
};

using Times = std::vector<std::int64_t>;

TEST(VirtualClock, TimerWithIntervalZeroRaisesNothingInAnHour) {
  Ticks t;
  ASSERT_TRUE(t.ui.Timer2.Enabled);
  t.clock.advance(3'600'000);
  EXPECT_TRUE(t.log.empty());
  EXPECT_EQ(t.clock.now(), 3'600'000);
}

TEST(VirtualClock, TicksEveryIntervalFromTheMomentOfEnabling) {
  Ticks t;
  t.clock.advance(250);
  t.ui.Timer1.Interval = 600;  // disabled: no schedule yet
  t.clock.advance(1000);
  EXPECT_TRUE(t.log.empty());
  t.ui.Timer1.Enabled = true;  // at 1250
  t.clock.advance(1800);
  EXPECT_EQ(t.times(), (Times{1850, 2450, 3050}));
}

TEST(VirtualClock, ANewIntervalRestartsTheCountdown) {
  Ticks t;
  t.ui.Timer1.Enabled = true;
  t.ui.Timer1.Interval = 600;
  t.clock.advance(500);
  t.ui.Timer1.Interval = 600;  // the same value still starts anew
  t.clock.advance(700);
  t.ui.Timer1.Interval = 1000;
  t.clock.advance(2000);
  EXPECT_EQ(t.times(), (Times{1100, 2200, 3200}));
}

TEST(VirtualClock, ReEnablingRestartsButEnablingAgainDoesNot) {
  Ticks t;
  t.ui.Timer1.Enabled = true;
  t.ui.Timer1.Interval = 600;
  t.clock.advance(400);
  t.ui.Timer1.Enabled = true;  // already enabled: the schedule stands
  t.clock.advance(300);
  t.ui.Timer1.Enabled = false;
  t.clock.advance(100);
  t.ui.Timer1.Enabled = true;  // at 800: a new schedule
  t.clock.advance(1200);
  EXPECT_EQ(t.times(), (Times{600, 1400, 2000}));
}

TEST(VirtualClock, TicksDueTogetherComeInCreationOrder) {
  Ticks t;
  t.ui.Timer2.Interval = 300;
  t.ui.Timer1.Enabled = true;
  t.ui.Timer1.Interval = 600;
  t.clock.advance(600);
  ASSERT_EQ(t.log.size(), 3u);
  EXPECT_EQ(t.log[1], (std::pair<std::string_view, std::int64_t>{"Timer1", 600}));
  EXPECT_EQ(t.log[2], (std::pair<std::string_view, std::int64_t>{"Timer2", 600}));
}

TEST(VirtualClock, ASlowHandlerDoesNotShiftLaterTicks) {
  Ticks t;
  t.ui.setHandler(t.ui.Timer1, Event::Timer, [&t](const MouseArgs&) {
    t.log.emplace_back("Timer1", t.clock.now());
    if (t.log.size() == 2) t.clock.spend(1500);  // the second tick's handler runs long
  });
  t.ui.Timer1.Enabled = true;
  t.ui.Timer1.Interval = 600;
  t.clock.advance(4000);
  // Due at 1800 and 2400 while the handler ran: one tick at once, then the grid again.
  EXPECT_EQ(t.times(), (Times{600, 1200, 2700, 3000, 3600}));
}

TEST(VirtualClock, AHandlerThatStopsItsTimerGetsNoFurtherTick) {
  Ticks t;
  t.ui.setHandler(t.ui.Timer1, Event::Timer, [&t](const MouseArgs&) {
    t.log.emplace_back("Timer1", t.clock.now());
    t.ui.Timer1.Enabled = false;
  });
  t.ui.Timer1.Enabled = true;
  t.ui.Timer1.Interval = 100;
  t.clock.advance(1000);
  EXPECT_EQ(t.times(), (Times{100}));
}

TEST(TickSchedule, CountsFromTheStartNeverFromTheLastTick) {
  TickSchedule s;
  s.start(1'000, 600);
  EXPECT_EQ(s.due(), 1'600);
  s.take(1'602);  // two late: the next stays on the grid
  EXPECT_EQ(s.due(), 2'200);
  s.take(4'000);  // far late: one tick, then the next point after now
  EXPECT_EQ(s.due(), 4'600);
  s.start(0, 0);
  EXPECT_FALSE(s.running());
}

// A wait that ends early waits on; a schedule restarted before its first tick counts from
// the new start, one that has ticked stays as it is.
TEST(WallClock, AnEarlyWakeWaitsOnAndARestartMovesOnlyAnUntickedSchedule) {
  ControlModel ui;
  std::int64_t now = 0;
  std::map<std::size_t, std::optional<std::int64_t>> armed;
  WallClock clock(
      ui, [&] { return now; }, 1, [&](std::size_t i, auto due) { armed[i] = due; });
  std::vector<std::int64_t> ticks;
  ui.setHandler(ui.Timer1, Event::Timer, [&](const MouseArgs&) { ticks.push_back(now); });
  now = 10;
  ui.Timer1.Interval = 100;
  ui.Timer1.Enabled = true;
  std::size_t i = 0;  // Timer1's wait: the one armed now
  while (!armed[i]) ++i;
  EXPECT_EQ(armed[i], 110);
  now = 109;  // a browser's timeout a little early
  clock.woke(i);
  EXPECT_EQ(ticks, (Times{}));
  EXPECT_EQ(armed[i], 110);
  clock.restartAt(i, 50);  // first seen later than it was started
  EXPECT_EQ(armed[i], 150);
  now = 150;
  clock.woke(i);
  clock.restartAt(i, 170);  // once ticked, the schedule stands
  EXPECT_EQ(ticks, (Times{150}));
  EXPECT_EQ(armed[i], 250);
}

// The display's frames: each tick taken in the frame nearest its due moment, at that
// moment, the schedule counted from the first frame after the person started it.  Timer1
// is started at 5 ms, as by a click; where a frame comes is the case's, and a timeout
// fires at its moment only when no frame came before it (its tick is shown by the next).
TEST(FrameClock, TakesEachTickInTheFrameNearestItsMoment) {
  struct Case {
    const char* what;
    double period;                // ms between frames
    int interval;                 // Timer1's, in ms
    std::map<int, double> moved;  // frame number -> its time instead (-1: no such frame)
    std::vector<double> want;     // the frame that first shows each of the first three ticks
  };
  const double hz60 = 1000.0 / 60, hz120 = 1000.0 / 120;
  // clang-format off
  const Case cases[] = {
      {"a steady 60 Hz: six frames a tick", hz60, 100, {}, {7 * hz60, 13 * hz60, 19 * hz60}},
      {"120 Hz: twelve frames a tick", hz120, 100, {}, {13 * hz120, 25 * hz120, 37 * hz120}},
      {"a tick between two frames goes in the nearer", hz60, 105, {}, {7 * hz60, 14 * hz60, 20 * hz60}},
      {"a late frame costs only itself", hz60, 100, {{7, 124}}, {124, 13 * hz60, 19 * hz60}},
      {"a skipped frame: the next shows its tick", hz60, 100, {{7, -1}}, {8 * hz60, 13 * hz60, 19 * hz60}},
      {"no frame for 60 ms: the schedule counts from the first that comes", hz60, 100,
       {{1, -1}, {2, -1}, {3, -1}}, {10 * hz60, 16 * hz60, 22 * hz60}},
  };
  // clang-format on
  for (const Case& c : cases) {
    ControlModel ui;
    std::int64_t now = 0;  // µs
    std::map<std::size_t, std::int64_t> timeouts;
    FrameClock clock(
        ui, {[&] { return now; },
             [&](std::size_t i, double ms) { timeouts[i] = now + std::llround(ms * 1000); },
             [&](std::size_t i) { timeouts.erase(i); }, [] {}});
    double inFrame = -1;
    std::vector<double> taken;
    bool atDue = true;
    clock.setTickObserver(
        [&](Control&, std::int64_t due, std::int64_t ran) { atDue = atDue && due == ran; });
    ui.setHandler(ui.Timer1, Event::Timer, [&](const MouseArgs&) { taken.push_back(inFrame); });
    now = 5'000;
    ui.Timer1.Interval = c.interval;
    ui.Timer1.Enabled = true;
    for (int n = 1; n <= 40 && taken.size() < 3; ++n) {
      const auto it = c.moved.find(n);
      const double at = it == c.moved.end() ? n * c.period : it->second;
      if (at < 0) continue;
      const auto frameUs = std::llround(at * 1000);
      while (!timeouts.empty() && timeouts.begin()->second < frameUs) {  // (one timer here)
        const auto [i, due] = *timeouts.begin();
        now = due;
        inFrame = -1;
        clock.timeoutFired(i);
      }
      now = frameUs;
      inFrame = at;
      clock.frame(at);
      std::replace(taken.begin(), taken.end(), -1.0, at);
    }
    ASSERT_EQ(taken.size(), 3u) << c.what;
    for (std::size_t k = 0; k < 3; ++k)
      EXPECT_NEAR(taken[k], c.want[k], 0.01) << c.what << ", tick " << k;
    EXPECT_TRUE(atDue) << c.what;
  }
}

}  // namespace
}  // namespace sorato
