// SPDX-FileCopyrightText: 2026 The ソラト authors
// SPDX-License-Identifier: MIT
// The page binding's mirroring: the window built as elements, and each property the
// model writes set on its element.  (PageLook.cpp: each control's place, colours and font
// as CSS, and the faces; PageInput.cpp: input and layout; PageCalls.cpp: the page's side.)
#include "PageBinding.h"

#include <string>

#include "PageCalls.h"
#include "PageLook.h"
#include "ui/Fonts.h"
#include "ui/Layout.h"

namespace sorato::web {

namespace {

// The element of a control, by its kind (not the timers).
int elementFor(const Control& c) {
  switch (c.kind()) {
    case Kind::Form: return page_create("div", "form");
    case Kind::Label: return page_create("div", "label");
    case Kind::CommandButton: {
      const int e = page_create("button", "button");
      page_set(e, "type", "button");
      return e;
    }
    case Kind::OptionButton: {
      const int e = page_create("label", "option");
      const int radio = page_create("input", "radio");
      page_set(radio, "type", "radio");
      setText(radio, "name", std::string(c.container()->name()));
      page_append(e, radio);
      page_append(e, page_create("span", "caption"));
      return e;
    }
    case Kind::Frame: {
      const int e = page_create("div", "frame");
      page_attribute(e, "role", "group");
      return e;
    }
    case Kind::Shape:
    case Kind::Timer: break;
  }
  return page_create("div", "shape");
}

}  // namespace

PageBinding::PageBinding(ControlModel& model)
    : Mirror(model),
      elements_(ControlModel::kControlCount + 1, kNone),
      targets_(ControlModel::kControlCount + 1, kNone),
      captions_(ControlModel::kControlCount + 1, kNone),
      tabIndices_(ControlModel::kControlCount + 1, 0) {
  window_ = page_create("div", "window");
  page_property(window_, "--u", px(kUnit).c_str());
  const int bar = page_create("div", "titlebar");
  const int icon = page_create("img", "icon");
  page_icon(icon);
  page_set(icon, "alt", "");
  title_ = page_create("h1", "title");  // (the page's heading: the game's name)
  setStyle(bar, "font-family", fontFamily(fonts::kUiGothic));
  page_append(bar, icon);
  page_append(bar, title_);
  page_append(window_, bar);
  create(model_.Form1);  // and, inside it, every control
  page_append(window_, element(model_.Form1));
  // What the page's script asks of the game's rules: the keys it acts on, by name, and how
  // long a finger is held for a press with Shift.
  std::string keys;
  for (const PageKey& k : kPageKeys)
    keys += std::string(keys.empty() ? "" : "\n") + std::string(k.name);
  page_attribute(window_, "data-keys", keys.c_str());
  page_attribute(window_, "data-long-press", std::to_string(touch::kLongPressMs).c_str());
  // Built in the layout it will stand in, so that the page lays the window out once.
  double area[4];
  if (page_area(area)) takeLayout(area[0], area[1], area[2] != 0, area[3]);
  for (Control* c : model_.all()) replay(*c);
  refreshInput();
  // Each element's style at once (one call instead of one a property).
  building_ = false;
  for (std::size_t e = 0; e < pendingStyles_.size(); ++e) {
    if (!pendingStyles_[e].empty()) page_add_css(static_cast<int>(e), pendingStyles_[e].c_str());
  }
  pendingStyles_ = {};
  // Onto the page whole, once every property stands.
  page_append(page_find(-1, "#sorato"), window_);
  model_.addObserver(this);
}

PageBinding::~PageBinding() {
  model_.removeObserver(this);
}

// Children are added in reading order, so that a screen reader and the page's own order
// agree with what a person sees; the stacking rule sets which lies above.
void PageBinding::create(Control& c) {
  if (c.kind() == Kind::Timer) return;  // never drawn
  const int e = elementFor(c);
  setText(e, "id", std::string(c.name()));
  page_attribute(e, "data-control", std::to_string(c.index()).c_str());
  elements_[index(c)] = e;
  targets_[index(c)] = e;
  if (c.kind() == Kind::OptionButton) {
    targets_[index(c)] = page_find(e, "input");
    captions_[index(c)] = page_find(e, ".caption");
  }
  if (c.kind() == Kind::Form || c.kind() == Kind::Frame) {
    std::vector<Control*> inside = model_.readingChildrenOf(c);
    for (Control* child : model_.childrenOf(c)) {
      if (child->kind() == Kind::Shape) inside.push_back(child);
    }
    for (Control* child : inside) {
      create(*child);
      if (element(*child) != kNone) page_append(e, element(*child));
    }
    int z = 0;
    for (Control* child : model_.stackingOrderOf(c)) {
      if (element(*child) != kNone) setStyle(element(*child), "z-index", std::to_string(++z));
    }
  }
  if (model_.announcesChanges(c)) {
    page_attribute(e, "aria-live", "polite");
  }
}

void PageBinding::apply(Control& c, Prop p) {
  const int e = element(c);
  if (e == kNone) return;
  switch (aspectOf(p)) {
    case Aspect::Text:
      if (c.kind() == Kind::Form) {
        setText(title_, "textContent", c.Caption.get());
        page_title(c.Caption.get().c_str());
      } else if (c.kind() == Kind::OptionButton) {
        setText(captions_[index(c)], "textContent", c.Caption.get());
      } else if (c.kind() == Kind::Label) {
        setText(e, "textContent", displayText(c.Caption.get()));
      } else if (c.kind() == Kind::CommandButton) {
        setText(e, "textContent", c.Caption.get());
      } else if (c.kind() == Kind::Frame && !c.Caption.get().empty()) {
        page_attribute(e, "aria-label", c.Caption.get().c_str());
      }
      break;
    case Aspect::ToolTip: setText(e, "title", c.ToolTipText.get()); break;
    case Aspect::Visible:
      if (c.kind() != Kind::Form) page_set_flag(e, "hidden", !c.Visible);
      break;
    case Aspect::Enabled:
      if (greyedWhenDisabled(c.kind())) page_set_flag(focusTarget(c), "disabled", !c.Enabled);
      // A disabled frame ignores input and keeps its look (the browser's inert).
      if (c.kind() == Kind::Frame) page_set_flag(e, "inert", !c.Enabled);
      refreshInput();
      break;
    case Aspect::Value:
      page_set_flag(focusTarget(c), "checked", c.Value.get());
      refreshInput();
      break;
    case Aspect::Look: applyLook(c); break;
    case Aspect::Alignment: {
      static const char* const align[] = {"left", "right", "center"};
      setStyle(e, "text-align", align[static_cast<int>(textAlign(c))]);
      break;
    }
    case Aspect::Place: place(c); break;
    case Aspect::Font: applyFont(c); break;
    case Aspect::None: break;
  }
}

// The elements stand in the tab order already (the reading order meets the controls that
// take the keyboard in it), so each is in the chain or out of it, no more.
void PageBinding::refreshInput() {
  for (const Control* order : model_.tabOrder()) {
    const Control& c = *order;
    const int tabIndex = model_.inTabChain(c) ? 0 : -1;
    if (tabIndices_[index(c)] == tabIndex) continue;
    tabIndices_[index(c)] = tabIndex;
    page_set_number(focusTarget(c), "tabIndex", tabIndex);
  }
}

Control* PageBinding::focusedControl() const {
  return control(page_focused_control());
}

void PageBinding::focus(Control& c, FocusCause) {
  page_focus(focusTarget(c));
}

void PageBinding::show() {
  focusFirst();
}

void PageBinding::unloaded() {
  // A page cannot close its own tab: it says the game has ended instead.
  page_set_flag(window_, "hidden", true);
  page_set_flag(page_find(-1, "#ended"), "hidden", false);
}

}  // namespace sorato::web
