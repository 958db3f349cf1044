// SPDX-FileCopyrightText: 2026 The ソラト authors
// SPDX-License-Identifier: MIT
#include "FrameClock.h"

#include <algorithm>
#include <cmath>

namespace sorato {

FrameClock::FrameClock(ControlModel& model, Platform platform) : platform_(std::move(platform)) {
  clock_ = std::make_unique<WallClock>(
      model, [this] { return pinned_ ? *pinned_ : platform_.nowUs(); }, 1000,
      [this](std::size_t i, std::optional<std::int64_t> due) { arm(i, due); });
}

// A timer's waiter is made the first time the timer is armed or disarmed.
void FrameClock::arm(std::size_t i, std::optional<std::int64_t> due) {
  if (waiters_.size() <= i) waiters_.resize(i + 1);
  Waiter& w = waiters_[i];
  if (w.timeoutSet) platform_.clearTimeout(i);
  w.timeoutSet = false;
  w.due = due;
  // A schedule started outside a tick (by the person) waits for the next frame, once;
  // (re-armed after a timeout came early, it is still the same schedule).
  if (!due) w.anchored = false;
  w.fromInput = due && !pinned_ && !w.anchored;
  if (!due) return;
  platform_.setTimeout(
      i, std::max<double>(0.0, static_cast<double>(*due - platform_.nowUs()) / 1000.0));
  w.timeoutSet = true;
  wantFrame();
}

void FrameClock::wantFrame() {
  if (frameAsked_) return;
  frameAsked_ = true;
  platform_.requestFrame();
}

void FrameClock::timeoutFired(std::size_t i) {
  Waiter& w = waiters_[i];
  w.timeoutSet = false;
  if (w.due && *w.due <= platform_.nowUs()) pinned_ = w.due;
  clock_->woke(i);
  pinned_.reset();
}

void FrameClock::frame(double timeMs) {
  frameAsked_ = false;
  const double now = static_cast<double>(platform_.nowUs()) / 1000.0;
  const double time = std::abs(now - timeMs) < 100 ? timeMs : now;
  const double period = framePeriod(time);
  const auto frameUs = static_cast<std::int64_t>(std::llround(time * 1000.0));
  for (std::size_t i = 0; i < waiters_.size(); ++i) {
    if (!waiters_[i].fromInput) continue;
    waiters_[i].fromInput = false;
    waiters_[i].anchored = true;
    pinned_ = frameUs;
    clock_->restartAt(i, frameUs);
    pinned_.reset();
  }
  takeTicksUpTo(std::llround((time + period / 2) * 1000.0));
  if (std::any_of(waiters_.begin(), waiters_.end(),
                  [](const Waiter& w) { return w.due.has_value(); }))
    wantFrame();
}

// The ticks due by `horizon`, in the order they fall due (a handler may arm another),
// each taken at its due moment.
void FrameClock::takeTicksUpTo(std::int64_t horizon) {
  for (int taken = 0; taken < 64; ++taken) {
    std::optional<std::size_t> next;
    for (std::size_t i = 0; i < waiters_.size(); ++i) {
      const auto& due = waiters_[i].due;
      if (due && *due <= horizon && (!next || *due < *waiters_[*next].due)) next = i;
    }
    if (!next) return;
    pinned_ = waiters_[*next].due;
    clock_->woke(*next);
    pinned_.reset();
  }
}

// The display's frame period: the median of the latest gaps between frames (a gap of more
// than 50 ms is a pause, not a frame), 60 Hz until there are any.
double FrameClock::framePeriod(double time) {
  const double gap = time - lastFrame_;
  lastFrame_ = time;
  if (gap > 0 && gap < 50) gaps_[gapCount_++ % gaps_.size()] = gap;
  const std::size_t n = std::min(gapCount_, gaps_.size());
  if (n == 0) return 1000.0 / 60;
  std::array<double, 9> sorted = gaps_;
  std::nth_element(sorted.begin(), sorted.begin() + n / 2, sorted.begin() + n);
  return sorted[n / 2];
}

}  // namespace sorato
