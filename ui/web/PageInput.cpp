// SPDX-FileCopyrightText: 2026 The ソラト authors
// SPDX-License-Identifier: MIT
// The page binding's input: the page's clicks, presses and keys in the model's terms, and
// the layout the model chooses for the page's area.
#include <cmath>

#include "PageBinding.h"
#include "PageCalls.h"
#include "PageLook.h"
#include "ui/Layout.h"

namespace sorato::web {

namespace {

// The buttons of a mouse as the page numbers them.
constexpr mouse::Button kPageButtons[] = {mouse::Button::Left, mouse::Button::Middle,
                                          mouse::Button::Right};

}  // namespace

Control* PageBinding::control(int index) const {
  const auto all = model_.all();
  return index >= 0 && static_cast<std::size_t>(index) < all.size()
             ? all[static_cast<std::size_t>(index)]
             : nullptr;
}

void PageBinding::clicked(int index) {
  Control* c = control(index);
  if (c == nullptr) return;
  Mirror::clicked(*c);
  showSelection();
}

// The selection is the model's: a radio button shows the Value, whatever the browser did
// with the click or the key.
void PageBinding::showSelection() {
  if (model_.unloaded()) return;
  for (Control* option : model_.all()) {
    if (option->kind() == Kind::OptionButton)
      page_set_flag(focusTarget(*option), "checked", option->Value.get());
  }
}

bool PageBinding::key(int number, bool shift, bool repeat) {
  const Key k = number >= 0 && static_cast<std::size_t>(number) < std::size(kPageKeys)
                    ? kPageKeys[number].key
                    : Key::Other;
  const bool taken = keyPressed(focusedControl(), k, shift, repeat);
  showSelection();
  return taken;
}

void PageBinding::pressed(int index, int button, bool shift, bool ctrl, bool alt, double x,
                          double y) {
  Control* c = control(index);
  if (c == nullptr) return;
  const bool touch = layout_ != LayoutKind::Window;
  const TwipPoint at = touch ? touchToTwips(layout_, *c, x / kUnit, y / kUnit)
                             : TwipPoint{pixelsToTwips(x, kDrawDpi), pixelsToTwips(y, kDrawDpi)};
  Mirror::pressed(*c, button >= 0 && button <= 2 ? kPageButtons[button] : mouse::Button::Other,
                  shift, ctrl, alt, at.x, at.y);
}

bool PageBinding::takeLayout(double width, double height, bool touchScreen, double textScale) {
  const LayoutKind chosen = layoutFor(model_, width, height, touchScreen);
  const bool scaled = textScale > 0 && textScale != textScale_;
  if (scaled) textScale_ = textScale;
  const bool moved = chosen != layout_;
  if (moved) {
    layout_ = chosen;
    page_class(window_, "touch", chosen != LayoutKind::Window);
  }
  return scaled || moved;
}

void PageBinding::layout(double width, double height, bool touchScreen, double textScale) {
  const LayoutKind before = layout_;
  if (takeLayout(width, height, touchScreen, textScale)) {
    for (Control* c : model_.all()) {
      if (layout_ != before) apply(*c, Prop::Left);
      apply(*c, Prop::FontSize);
    }
  }
  // What the window must hold when maximized: the page's script keeps it at least so large.
  const Extent whole = wholeClient(model_);
  page_attribute(window_, "data-whole-width",
                 std::to_string(twipsToPixels(whole.width, kDrawDpi)).c_str());
  page_attribute(window_, "data-whole-height",
                 std::to_string(twipsToPixels(whole.height, kDrawDpi)).c_str());
  page_attribute(window_, "data-suggest-turn", suggestsTurning(layout_, width, height) ? "1" : "0");
}

}  // namespace sorato::web
