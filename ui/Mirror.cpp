// SPDX-FileCopyrightText: 2026 The ソラト authors
// SPDX-License-Identifier: MIT
#include "Mirror.h"

namespace sorato {

// While any handler runs, the write is queued for the outermost handler's end. Otherwise it
// reaches the screen at once.
void Mirror::propertyWritten(Control& c, Prop p) {
  if (depth_ > 0) {
    pending_.push_back({&c, p});
  } else {
    apply(c, p);
  }
}

void Mirror::eventRaised(Control&, Event) {
  ++depth_;
}

// Only the outermost handler's end flushes; nested handlers only lower the count.
void Mirror::eventHandled(Control&, Event) {
  if (--depth_ > 0) return;
  std::vector<Write> writes;
  writes.swap(pending_);
  // The queue is emptied before this check, so an unload drops every queued write.
  if (model_.unloaded()) return;
  // While away, the focus follows the game in kept_ rather than the toolkit's widget.
  Control* focused = away_ ? kept_ : focusedInModel();
  Control* target = model_.focusAfterHandler(focused);
  if (away_) {
    kept_ = target;
    focused = target = nullptr;  // nothing to move on the screen now
  }
  auto outOfReach = [](const Write& w) {
    return (w.prop == Prop::Enabled && !w.control->Enabled) ||
           (w.prop == Prop::Visible && !w.control->Visible);
  };
  // Writes that leave a control in reach go first, then the focus moves, then the writes that
  // disable or hide a control.
  for (const Write& w : writes) {
    if (!outOfReach(w)) apply(*w.control, w.prop);
  }
  if (target != nullptr && target != focused) focus(*target, FocusCause::Game);
  for (const Write& w : writes) {
    if (outOfReach(w)) apply(*w.control, w.prop);
  }
}

void Mirror::deactivated() {
  // A second deactivation keeps the control saved by the first.
  if (away_) return;
  kept_ = focusedControl();
  away_ = true;
}

void Mirror::activated(Control* last) {
  if (model_.unloaded()) return;
  Control* from = away_ ? kept_ : last;
  away_ = false;
  if (Control* target = model_.focusAfterHandler(from)) focus(*target, FocusCause::Game);
}

void Mirror::clicked(Control& c) {
  model_.click(c);
  if (Control* next = model_.focusAfterClick(c)) focus(*next, FocusCause::Click);
}

Control* Mirror::focusedInModel() const {
  Control* c = focusedControl();
  return c != nullptr && ControlModel::focusable(*c) ? c : nullptr;
}

void Mirror::replay(Control& c) {
  auto first = [](Prop p) { return aspectOf(p) == Aspect::Place || aspectOf(p) == Aspect::Font; };
  // The first pass applies place and font properties, the second the rest, so each property a
  // control has is applied once.
  for (const bool early : {true, false}) {
    for (int i = 0; i < kPropCount; ++i) {
      const auto p = static_cast<Prop>(i);
      if (c.has(p) && first(p) == early) apply(c, p);
    }
  }
}

void Mirror::focusFirst() {
  if (Control* first = model_.initialFocus()) focus(*first, FocusCause::Game);
}

void Mirror::pressed(Control& label, mouse::Button button, bool shift, bool ctrl, bool alt, float x,
                     float y) {
  model_.mouseDown(label, {mouse::buttonMask(button), mouse::keyMask(shift, ctrl, alt), x, y});
}

bool Mirror::keyPressed(Control* focused, Key key, bool shift, bool repeat) {
  // A focused control that cannot take the focus counts as no control, and Shift with Tab becomes
  // BackTab.
  if (focused != nullptr && !ControlModel::focusable(*focused)) focused = nullptr;
  if (key == Key::Tab && shift) key = Key::BackTab;
  const KeyAction action = model_.keyDown(focused, key, repeat);
  switch (action.what) {
    case KeyAction::Toolkit: return false;
    case KeyAction::Nothing: return true;
    case KeyAction::Press:
    // Press and Select both go through clicked, so the focus settles where a click leaves it.
    case KeyAction::Select: clicked(*action.target); return true;
    case KeyAction::Focus: focus(*action.target, FocusCause::Key); return true;
  }
  return false;
}

}  // namespace sorato
