// SPDX-FileCopyrightText: 2026 The ソラト authors
// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <vector>

#include "ui/ControlModel.h"
#include "ui/FrameClock.h"

namespace sorato::web {

// The model's timers in a browser: FrameClock on performance.now(), the display's
// animation frames and one setTimeout per timer.
class PageClock {
 public:
  explicit PageClock(ControlModel& model);
  ~PageClock();
  PageClock(const PageClock&) = delete;
  PageClock& operator=(const PageClock&) = delete;

  static std::int64_t nowUs();
  void setTickObserver(WallClock::TickObserver observer) {
    clock_->setTickObserver(std::move(observer));
  }

 private:
  struct Timeout {
    PageClock* clock;
    std::size_t index;
    long handle = 0;  // the browser's, 0 when none is set
  };
  static void fired(void* timeout);
  static int frame(double time, void* clock);

  std::vector<std::unique_ptr<Timeout>> timeouts_;
  std::unique_ptr<FrameClock> clock_;
  long frameRequest_ = 0;
};

}  // namespace sorato::web
