// SPDX-FileCopyrightText: 2026 The ソラト authors
// SPDX-License-Identifier: MIT
#include "RealClock.h"

#include <sys/timerfd.h>
#include <time.h>
#include <unistd.h>

#include <stdexcept>

namespace sorato::qt {

namespace {
// Passed as unitsPerMs, so an Interval in milliseconds becomes nanoseconds of CLOCK_MONOTONIC.
constexpr std::int64_t kNsPerMs = 1'000'000;
constexpr std::int64_t kNsPerS = 1'000'000'000;
}  // namespace

// The same clock as the timerfds, so the absolute moments given to timerfd_settime match nowNs().
std::int64_t RealClock::nowNs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<std::int64_t>(ts.tv_sec) * kNsPerS + ts.tv_nsec;
}

RealClock::RealClock(ControlModel& model, QObject* parent) : QObject(parent) {
  clock_ = std::make_unique<WallClock>(
      model, &RealClock::nowNs, kNsPerMs,
      [this](std::size_t i, std::optional<std::int64_t> due) { arm(i, due); });
}

RealClock::~RealClock() {
  // The WallClock goes first, then each notifier before its descriptor is closed.
  clock_.reset();
  for (Waiter& w : waiters_) {
    w.notifier.reset();
    if (w.fd >= 0) close(w.fd);
  }
}

// A timer's timerfd is made the first time the timer is armed or disarmed.
void RealClock::arm(std::size_t i, std::optional<std::int64_t> due) {
  // Waiters are made in order up to `i`, so waiter n always serves timer n.
  while (waiters_.size() <= i) {
    const std::size_t n = waiters_.size();
    Waiter& w = waiters_.emplace_back();
    w.fd = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (w.fd < 0) throw std::runtime_error("timerfd_create failed");
    w.notifier = std::make_unique<QSocketNotifier>(w.fd, QSocketNotifier::Read);
    // The lambda keeps `n`, not `w`: emplace_back may move the vector's elements.
    connect(w.notifier.get(), &QSocketNotifier::activated, this, [this, n] {
      std::uint64_t expirations = 0;
      // The descriptor is non-blocking, so a read with no expiration pending fails instead of
      // waiting; only a full 8-byte count leads to woke().
      if (read(waiters_[n].fd, &expirations, sizeof expirations) == sizeof expirations) {
        clock_->woke(n);
      }
    });
  }
  // it_interval stays zero, so each arming fires at most once.
  itimerspec spec{};  // all zero: disarmed
  if (due) {
    // For example, a due of 2'500'000'000 ns gives 2 s and 500'000'000 ns.
    spec.it_value.tv_sec = static_cast<time_t>(*due / kNsPerS);
    spec.it_value.tv_nsec = static_cast<long>(*due % kNsPerS);
  }
  timerfd_settime(waiters_[i].fd, TFD_TIMER_ABSTIME, &spec, nullptr);
}

}  // namespace sorato::qt
