// SPDX-FileCopyrightText: 2026 The ソラト authors
// SPDX-License-Identifier: MIT
#include "VirtualClock.h"

#include <algorithm>

namespace sorato {

// The TimerWatch reads time through a lambda over now_, which is declared before timers_ and so is
// set first; one unit per ms makes the clock count milliseconds.
VirtualClock::VirtualClock(ControlModel& model)
    : model_(model),
      timers_(
          model, [this] { return now_; }, 1) {}

void VirtualClock::advance(std::int64_t ms) {
  const std::int64_t target = now_ + ms;
  // Each pass delivers the earliest tick due by target; a handler that unloads the model ends
  // delivery.
  while (!model_.unloaded()) {
    TimerWatch::Entry* e = timers_.nextDue();
    if (e == nullptr || e->schedule.due() > target) break;
    // spend() in a handler can carry now_ past a due time; such a tick is taken late, at now_.
    now_ = std::max(now_, e->schedule.due());
    e->schedule.take(now_);
    model_.raise(*e->timer, Event::Timer);
  }
  now_ = std::max(now_, target);
}

}  // namespace sorato
