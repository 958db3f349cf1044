// SPDX-FileCopyrightText: 2026 The ソラト authors
// SPDX-License-Identifier: MIT
#include "PageClock.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cmath>

namespace sorato::web {

// performance.now() gives fractional milliseconds, rounded here to the nearest microsecond:
// 1234.5678 ms becomes 1234568.
std::int64_t PageClock::nowUs() {
  return static_cast<std::int64_t>(std::llround(emscripten_get_now() * 1000.0));
}

PageClock::PageClock(ControlModel& model) {
  FrameClock::Platform platform;
  platform.nowUs = &PageClock::nowUs;
  // Slots grow on demand so that index i always has a Timeout; each one sits behind a unique_ptr,
  // so the pointer handed to the browser stays valid when the vector grows.
  platform.setTimeout = [this](std::size_t i, double waitMs) {
    while (timeouts_.size() <= i) {
      timeouts_.push_back(std::make_unique<Timeout>(Timeout{this, timeouts_.size()}));
    }
    timeouts_[i]->handle = emscripten_set_timeout(&PageClock::fired, waitMs, timeouts_[i].get());
  };
  platform.clearTimeout = [this](std::size_t i) {
    emscripten_clear_timeout(timeouts_[i]->handle);
    timeouts_[i]->handle = 0;
  };
  platform.requestFrame = [this] {
    frameRequest_ = emscripten_request_animation_frame(&PageClock::frame, this);
  };
  clock_ = std::make_unique<FrameClock>(model, std::move(platform));
}

PageClock::~PageClock() {
  for (auto& t : timeouts_) {
    if (t->handle != 0) emscripten_clear_timeout(t->handle);
  }
  if (frameRequest_ != 0) emscripten_cancel_animation_frame(frameRequest_);
}

// The handle is zeroed before FrameClock runs, so the destructor never clears a timeout that has
// already fired, and a timeout set again from inside timeoutFired keeps its new handle.
void PageClock::fired(void* timeout) {
  auto& t = *static_cast<Timeout*>(timeout);
  t.handle = 0;
  t.clock->clock_->timeoutFired(t.index);
}

// frameRequest_ is zeroed before FrameClock::frame runs, so the destructor does not cancel a
// request already served, and a frame requested during the call keeps its id.
int PageClock::frame(double time, void* self) {
  auto& c = *static_cast<PageClock*>(self);
  c.frameRequest_ = 0;
  c.clock_->frame(time);
  return EM_FALSE;
}

}  // namespace sorato::web
