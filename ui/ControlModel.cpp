// SPDX-FileCopyrightText: 2026 The ソラト authors
// SPDX-License-Identifier: MIT
#include "ControlModel.h"

#include <algorithm>
#include <cassert>

#include "Form1.h"

namespace sorato {

namespace {

// Resolves each name to its control in the order given. A name with no control trips the assert,
// so every order list may name only rows of the window.
template <std::size_t N>
std::vector<Control*> controlsNamed(const ControlModel& model,
                                    const std::array<std::string_view, N>& names) {
  std::vector<Control*> out;
  for (std::string_view name : names) {
    Control* c = model.find(name);
    assert(c != nullptr);
    out.push_back(c);
  }
  return out;
}

}  // namespace

// The members are declared in the order of the window's rows, so each is created from
// its own row, in creation order.
ControlModel::ControlModel()
    : Form1(*this, form1::row("Form1")),
      frmZnb(*this, form1::row("frmZnb")),
      Timer1(*this, form1::row("Timer1")),
      btnN(*this, form1::row("btnN")),
      btnY(*this, form1::row("btnY")),
      Frame1(*this, form1::row("Frame1")),
      lblRM(*this, form1::row("lblRM")),
      lblKng(*this, form1::row("lblKng")),
      Shape1(*this, form1::row("Shape1")),
      lblD(*this, form1::row("lblD")),
      lblC(*this, form1::row("lblC")),
      lblBn(*this, form1::row("lblBn")),
      lblAn(*this, form1::row("lblAn")),
      lblB(*this, form1::row("lblB")),
      lblA(*this, form1::row("lblA")),
      lbl1h(*this, form1::row("lbl1h")),
      lbl2(*this, form1::row("lbl2")),
      lbl1(*this, form1::row("lbl1")),
      Timer2(*this, form1::row("Timer2")),
      lbl2Z(*this, form1::row("lbl2Z")),
      lblBZ(*this, form1::row("lblBZ")),
      lblAZ(*this, form1::row("lblAZ")),
      btn1Jun(*this, form1::row("btn1Jun")),
      btn2Jun(*this, form1::row("btn2Jun")),
      Frame3(*this, form1::row("Frame3")),
      Frame2(*this, form1::row("Frame2")),
      btnEND(*this, form1::row("btnEND")),
      btnA(*this, form1::row("btnA")),
      btnQ(*this, form1::row("btnQ")),
      btnST(*this, form1::row("btnST")),
      lblQn(*this, form1::row("lblQn")),
      lblSTn(*this, form1::row("lblSTn")),
      Option3(*this, form1::row("Option3")),
      Option4(*this, form1::row("Option4")),
      Option2(*this, form1::row("Option2")),
      Option1(*this, form1::row("Option1")) {
  // Thirty-five controls plus the window make 36 enrolled entries, each at the same position as
  // its row in form1::kRows. The three orders are resolved only after every member exists, because
  // find() searches the enrolled controls.
  assert(count_ == kControlCount + 1);
  for (std::size_t i = 0; i < count_; ++i) assert(all_[i]->name() == form1::kRows[i].name);
  tabOrder_ = controlsNamed(*this, form1::kTabOrder);
  readingOrder_ = controlsNamed(*this, form1::kReadingOrder);
  announced_ = controlsNamed(*this, form1::kAnnounced);
}

// Stores the control in the next free slot and returns that slot as its creation position, so
// all_[c->index()] is c. A 37th enrollment trips the assert.
int ControlModel::enroll(Control* c) {
  assert(count_ < all_.size());
  all_[count_] = c;
  return static_cast<int>(count_++);
}

// Searches linearly in creation order and returns the first control with that name, or null.
Control* ControlModel::find(std::string_view name) const {
  for (Control* c : all()) {
    if (c->name() == name) return c;
  }
  return nullptr;
}

// Containment order is creation order here, since all() lists controls as they enrolled.
std::vector<Control*> ControlModel::childrenOf(const Control& container) const {
  std::vector<Control*> out;
  for (Control* c : all()) {
    if (c->container() == &container) out.push_back(c);
  }
  return out;
}

std::vector<Control*> ControlModel::stackingOrderOf(const Control& container) const {
  const std::vector<Control*> children = childrenOf(container);
  auto above = [](const Control& c) {
    return c.kind() == Kind::CommandButton || c.kind() == Kind::OptionButton ||
           c.kind() == Kind::Frame;
  };
  std::vector<Control*> out;
  // Makes two passes over the children, newest first: labels and shapes first (the bottom), then
  // buttons, option buttons and frames. Within a pass, a control created later lands lower. Timers
  // are never placed.
  for (const bool upper : {false, true}) {
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
      if (above(**it) == upper && (*it)->kind() != Kind::Timer) out.push_back(*it);
    }
  }
  return out;
}

// Filters the fixed reading order, so anything that order does not name, such as the timers and
// the shape, never appears.
std::vector<Control*> ControlModel::readingChildrenOf(const Control& container) const {
  std::vector<Control*> out;
  for (Control* c : readingOrder_) {
    if (c->container() == &container) out.push_back(c);
  }
  return out;
}

// Unlike inTabChain, this also needs the control itself shown and enabled. An unselected option
// button never takes focus, so Tab lands only on a group's selected member.
bool ControlModel::takesFocus(const Control& c) const {
  switch (c.kind()) {
    case Kind::CommandButton: return acceptsInput(c);
    case Kind::OptionButton: return c.Value && acceptsInput(c);
    default: return false;
  }
}

bool ControlModel::inTabChain(const Control& c) const {
  switch (c.kind()) {
    case Kind::CommandButton: return containersEnabled(c);
    case Kind::OptionButton: return c.Value && containersEnabled(c);
    default: return false;
  }
}

Control* ControlModel::optionAfterArrow(const Control& option, bool forward) const {
  if (option.kind() != Kind::OptionButton) return nullptr;
  std::vector<Control*> group;
  for (Control* c : tabOrder_) {
    if (c->kind() == Kind::OptionButton && c->container() == option.container()) group.push_back(c);
  }
  // Builds the group from the tab order, so the arrows follow it rather than creation order.
  const auto at = std::find(group.begin(), group.end(), &option);
  const std::size_t i = static_cast<std::size_t>(at - group.begin());
  // Stepping back adds size-1 instead of subtracting 1, which keeps the unsigned index from
  // wrapping below zero. In a group of two at position 0, backward gives (0 + 1) % 2 = 1.
  return group[(i + (forward ? 1 : group.size() - 1)) % group.size()];
}

KeyAction ControlModel::keyDown(Control* focused, Key key, bool repeat) const {
  const bool option = focused != nullptr && focused->kind() == Kind::OptionButton;
  const bool button = focused != nullptr && focused->kind() == Kind::CommandButton;
  switch (key) {
    case Key::Tab:
    case Key::BackTab: {
      // From nowhere, Tab starts at the first control and Shift+Tab at the last.
      const bool back = key == Key::BackTab;
      const auto at = std::find(tabOrder_.begin(), tabOrder_.end(), focused);
      // With the focus outside the tab order, the start sits one before where the first step
      // lands. In the 12-entry order, Shift+Tab starts at 0 and steps to 11, and Tab starts at 11
      // and steps to 0.
      std::size_t i = at != tabOrder_.end() ? static_cast<std::size_t>(at - tabOrder_.begin())
                      : back                ? 0
                                            : tabOrder_.size() - 1;
      // Makes at most one full round, whose last step returns to the focused control itself. The
      // result is Nothing when no control can take the focus.
      for (std::size_t step = 0; step < tabOrder_.size(); ++step) {
        i = (i + (back ? tabOrder_.size() - 1 : 1)) % tabOrder_.size();
        if (takesFocus(*tabOrder_[i])) return {KeyAction::Focus, tabOrder_[i]};
      }
      return {KeyAction::Nothing};
    }
    case Key::Left:
    case Key::Up:
    case Key::Right:
    case Key::Down:
      // (on a button, as in every toolkit's window alike: nothing)
      if (!option) return {button ? KeyAction::Nothing : KeyAction::Toolkit};
      return {KeyAction::Select, optionAfterArrow(*focused, key == Key::Right || key == Key::Down)};
    case Key::Return:
    case Key::Space:
      if (!button) return {option ? KeyAction::Nothing : KeyAction::Toolkit};
      // Auto-repeats of a held key are swallowed, so a held Space or Return presses once.
      if (repeat) return {KeyAction::Nothing};
      return {KeyAction::Press, focused};
    case Key::Other: break;
  }
  return {};
}

Control* ControlModel::initialFocus() const {
  // Tries only Frame2's children, in containment order; null when no selected one accepts input.
  for (Control* option : childrenOf(Frame2)) {
    if (option->Value && takesFocus(*option)) return option;
  }
  return nullptr;
}

Control* ControlModel::focusAfterClick(const Control& c) const {
  if (unloaded_ || c.kind() != Kind::OptionButton || !takesFocus(c)) return nullptr;
  // Returns the model's own mutable pointer to c, found at its creation position.
  return all_[static_cast<std::size_t>(c.index())];
}

bool ControlModel::announcesChanges(const Control& c) const {
  return std::find(announced_.begin(), announced_.end(), &c) != announced_.end();
}

Control* ControlModel::focusAfterHandler(Control* focused) const {
  if (focused == nullptr || takesFocus(*focused)) return focused;
  // Goes newest first, so when several enabled controls can take the focus, the last one enabled
  // wins.
  for (auto it = enabledByHandler_.rbegin(); it != enabledByHandler_.rend(); ++it) {
    if (takesFocus(**it)) return *it;
  }
  const auto at = std::find(tabOrder_.begin(), tabOrder_.end(), focused);
  // When the focused control is not in the tab order, the search starts as if from the last entry,
  // so the first candidate is the first entry.
  const std::size_t from = at == tabOrder_.end() ? tabOrder_.size() - 1 : at - tabOrder_.begin();
  for (std::size_t step = 1; step <= tabOrder_.size(); ++step) {
    Control* next = tabOrder_[(from + step) % tabOrder_.size()];
    if (takesFocus(*next)) return next;
  }
  return nullptr;
}

void ControlModel::addObserver(ModelObserver* o) {
  observers_.push_back(o);
}

void ControlModel::removeObserver(ModelObserver* o) {
  observers_.erase(std::remove(observers_.begin(), observers_.end(), o), observers_.end());
}

void ControlModel::setHandler(Control& c, Event e, Handler h) {
  // Replaces any earlier handler for that control and event; slots are indexed by creation
  // position.
  handlers_[static_cast<std::size_t>(c.index())][static_cast<std::size_t>(e)] = std::move(h);
}

bool ControlModel::hasHandler(const Control& c, Event e) const {
  return static_cast<bool>(
      handlers_[static_cast<std::size_t>(c.index())][static_cast<std::size_t>(e)]);
}

void ControlModel::raise(Control& c, Event e, const MouseArgs& args) {
  if (unloaded_) return;
  for (ModelObserver* o : observers_) o->eventRaised(c, e);
  // Resets the record for each event, so focusAfterHandler sees only what this handler enabled.
  // handling_ gates the recording in propertyWritten.
  enabledByHandler_.clear();
  handling_ = true;
  const Handler& h = handlers_[static_cast<std::size_t>(c.index())][static_cast<std::size_t>(e)];
  if (h) h(args);
  handling_ = false;
  // Iterates over a copy, because an observer may remove itself while being told.
  const std::vector<ModelObserver*> observers = observers_;  // one may leave meanwhile
  for (ModelObserver* o : observers) o->eventHandled(c, e);
}

bool ControlModel::isShown(const Control& c) const {
  // Walks from the control itself up to the window, passing over kinds that do not hold Visible.
  for (const Control* p = &c; p != nullptr; p = p->container()) {
    if (p->has(Prop::Visible) && !p->Visible) return false;
  }
  return true;
}

bool ControlModel::containersEnabled(const Control& c) const {
  // Starts at the container, so the control's own Enabled is left to the caller.
  for (const Control* p = c.container(); p != nullptr; p = p->container()) {
    if (p->has(Prop::Enabled) && !p->Enabled) return false;
  }
  return true;
}

bool ControlModel::acceptsInput(const Control& c) const {
  return isShown(c) && (!c.has(Prop::Enabled) || c.Enabled) && containersEnabled(c);
}

bool ControlModel::click(Control& c) {
  if (unloaded_ || !acceptsInput(c)) return false;
  switch (c.kind()) {
    case Kind::CommandButton: raise(c, Event::Click); return true;
    case Kind::OptionButton:
      // Clicking the already selected option changes nothing and reports false. Otherwise the
      // click selects it and clears every other option button in the same container, and each
      // write reaches the observers.
      if (c.Value) return false;
      c.Value = true;
      for (Control* other : childrenOf(*c.container())) {
        if (other != &c && other->kind() == Kind::OptionButton) other->Value = false;
      }
      return true;
    default: return false;
  }
}

bool ControlModel::mouseDown(Control& c, const MouseArgs& args) {
  // Enabled is not checked: a shown label takes presses even when disabled.
  if (unloaded_ || c.kind() != Kind::Label || !isShown(c)) return false;
  raise(c, Event::MouseDown, args);
  return true;
}

void ControlModel::unload() {
  // This guard means observers hear unloaded() only once, however often this is called.
  if (unloaded_) return;
  unloaded_ = true;
  for (ModelObserver* o : observers_) o->unloaded();
}

void ControlModel::propertyWritten(Control& c, Prop p) {
  // Records a control only when a write leaves Enabled true during a handler, repeats included.
  // Observers hear of every write regardless.
  if (handling_ && p == Prop::Enabled && c.Enabled) enabledByHandler_.push_back(&c);
  for (ModelObserver* o : observers_) o->propertyWritten(c, p);
}

}  // namespace sorato
