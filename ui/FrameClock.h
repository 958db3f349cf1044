// SPDX-FileCopyrightText: 2026 The ソラト authors
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "ControlModel.h"
#include "WallClock.h"

namespace sorato {

// The model's timers drawn on a display's frames, for a platform that has them (a
// browser's animation frames), on a clock in microseconds.  A tick is taken in the frame
// nearest its due moment: while a timer runs, every frame takes the ticks due by the
// middle of the gap to the next frame, so that what a tick puts up is drawn in that
// frame.  A schedule started by the person (始, or 再 after a pause) counts from the frame
// that first shows what the start put up.  So every exposure lasts the whole number of
// frames nearest its time, and a late frame costs only itself.  Every tick is taken at its
// due moment: the game's clock reads that moment in the handler, as on the driver's
// clock.  One timeout per timer, armed for the due moment itself, takes a tick no frame
// has taken (no frames come, or they come late); a timeout that fires a little early
// waits on (WallClock).
class FrameClock {
 public:
  // What the platform does for it: the present moment, a timeout of timer `i` set for a
  // number of milliseconds or cleared, and the next frame asked for.
  struct Platform {
    std::function<std::int64_t()> nowUs;
    std::function<void(std::size_t i, double waitMs)> setTimeout;
    std::function<void(std::size_t i)> clearTimeout;
    std::function<void()> requestFrame;
  };

  FrameClock(ControlModel& model, Platform platform);
  FrameClock(const FrameClock&) = delete;
  FrameClock& operator=(const FrameClock&) = delete;

  // The timeout of timer `i` has fired.
  void timeoutFired(std::size_t i);
  // A frame, stamped `timeMs` on the platform's clock in milliseconds (a stamp on another
  // clock, a test's stand-in, is taken as the present moment).
  void frame(double timeMs);
  void setTickObserver(WallClock::TickObserver observer) {
    clock_->setTickObserver(std::move(observer));
  }

 private:
  struct Waiter {
    bool timeoutSet = false;
    std::optional<std::int64_t> due;  // the next tick, while the timer runs
    bool fromInput = false;           // started outside a tick: counted from the next frame
    bool anchored = false;            // so counted already
  };

  void arm(std::size_t i, std::optional<std::int64_t> due);
  void takeTicksUpTo(std::int64_t horizon);
  double framePeriod(double time);
  void wantFrame();

  Platform platform_;
  std::vector<Waiter> waiters_;
  std::unique_ptr<WallClock> clock_;
  std::optional<std::int64_t> pinned_;  // the game's time while a frame takes a tick
  bool frameAsked_ = false;
  double lastFrame_ = 0;
  std::array<double, 9> gaps_{};  // the latest gaps between frames, in ms
  std::size_t gapCount_ = 0;
};

}  // namespace sorato
