// SPDX-FileCopyrightText: 2026 The ソラト authors
// SPDX-License-Identifier: MIT
#include "WallClock.h"

namespace sorato {

WallClock::WallClock(ControlModel& model, std::function<std::int64_t()> now,
                     std::int64_t unitsPerMs, Arm arm)
    : model_(model), now_(std::move(now)), arm_(std::move(arm)) {
  // While TimerWatch's constructor runs, timers_ is still null, so any change it reports is
  // dropped by arm(); the loop below then arms every entry once.
  timers_ = std::make_unique<TimerWatch>(model_, now_, unitsPerMs,
                                         [this](TimerWatch::Entry& e) { this->arm(e); });
  for (TimerWatch::Entry& e : timers_->entries()) this->arm(e);
}

void WallClock::arm(TimerWatch::Entry& e) {
  if (!timers_) return;  // still being built; armed once it is
  // The timer's number is its entry's position in the vector, so `e` must be an element of
  // entries().
  const auto i = static_cast<std::size_t>(&e - timers_->entries().data());
  arm_(i, e.schedule.running() ? std::optional(e.schedule.due()) : std::nullopt);
}

void WallClock::restartAt(std::size_t i, std::int64_t start) {
  TimerWatch::Entry& e = timers_->entries()[i];
  // Once a schedule has ticked, its start stays as it is.
  if (!e.schedule.running() || e.schedule.ticked()) return;
  e.schedule.start(start, e.schedule.period());
  arm(e);
}

void WallClock::woke(std::size_t i) {
  TimerWatch::Entry& e = timers_->entries()[i];
  if (!e.schedule.running() || model_.unloaded()) return;
  const std::int64_t now = now_();
  const std::int64_t due = e.schedule.due();
  // The wait ended before the due moment: it is armed again for the same moment.
  if (now < due) {
    arm(e);
    return;
  }
  // The next wait is armed before the handler runs, so a handler that changes the timer re-arms it
  // over this one; the observer gets the due moment read before take().
  e.schedule.take(now);
  arm(e);
  if (tickObserver_) tickObserver_(*e.timer, due, now);
  model_.raise(*e.timer, Event::Timer);
}

}  // namespace sorato
