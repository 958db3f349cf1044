// SPDX-FileCopyrightText: 2026 The ソラト authors
// SPDX-License-Identifier: MIT
// How the window looks on the page: its unit, colours and numbers as CSS, the faces the
// browser has, and each control's place, colours and font set on its element.
#include "PageLook.h"

#include <cmath>
#include <map>
#include <vector>

#include "PageBinding.h"
#include "PageCalls.h"
#include "ui/Contrast.h"
#include "ui/Fonts.h"
#include "ui/Layout.h"

namespace sorato::web {

std::string px(int pixels) {
  return std::to_string(pixels) + "px";
}

// (By hand, not by printf: the page's WebAssembly is smaller without it.)
std::string css(Colour c) {
  const Colour plain = resolveSystemColour(c);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text = "#";
  for (int v : {plain.red(), plain.green(), plain.blue()}) {
    text += kHex[(v >> 4) & 15];
    text += kHex[v & 15];
  }
  return text;
}

// A CSS number to four decimals, without trailing zeros ("38.4", "-0.05", "36").
std::string decimal(double v) {
  const long long tenThousandths = std::llround(std::fabs(v) * 10000);
  std::string text =
      (v < 0 && tenThousandths != 0 ? "-" : "") + std::to_string(tenThousandths / 10000);
  std::string fraction = std::to_string(10000 + tenThousandths % 10000).substr(1);
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  if (!fraction.empty()) text += "." + fraction;
  return text;
}

namespace {

std::string quotedFamily(std::string_view face) {
  return "\"" + std::string(face) + "\"";
}

}  // namespace

// The faces of the window's face list, then the browser's own sans-serif face.
std::string fontFamily(std::string_view name) {
  std::string list;
  for (std::string_view face : fonts::faceList(name)) list += quotedFamily(face) + ", ";
  return list + "sans-serif";
}

namespace {

// Whether the browser has a face, by what it measures: a text set in the face with a
// fallback measures as the fallback alone where the face is missing (two fallbacks, in
// case the face is one of them).  Latin letters tell every face of the lists apart and
// spare the browser a search for kana in the fallbacks.
bool faceInstalled(std::string_view face) {
  static constexpr const char* kSample = "mmmmmmmmmmlli";
  static std::map<std::string, double, std::less<>> alone;  // by fallback
  static std::map<std::string, bool, std::less<>> known;
  if (auto it = known.find(face); it != known.end()) return it->second;
  bool installed = false;
  for (const char* fallback : {"monospace", "serif"}) {
    const std::string base = std::string("40px ") + fallback;
    auto it = alone.find(base);
    if (it == alone.end()) it = alone.emplace(base, page_text_width(base.c_str(), kSample)).first;
    const std::string font = "40px " + quotedFamily(face) + ", " + fallback;
    if (page_text_width(font.c_str(), kSample) != it->second) {
      installed = true;
      break;
    }
  }
  known.emplace(std::string(face), installed);
  return installed;
}

}  // namespace

// Whether the browser draws a control's font with a face that stands in, drawn closer: the
// first face of its list it has is one of those.  The faces after the last of those are
// never asked after (a phone has none of the list but its own).
bool drawnCloser(std::string_view name) {
  const std::vector<std::string_view> list = fonts::faceList(name);
  std::size_t last = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (fonts::drawnCloser(list[i])) last = i + 1;
  }
  for (std::size_t i = 0; i < last; ++i) {
    if (faceInstalled(list[i])) return fonts::drawnCloser(list[i]);
  }
  return false;
}

// A CSS property of an element: held while the window is built, then set.
void PageBinding::setStyle(int e, const char* name, const std::string& value) {
  if (!building_) {
    page_property(e, name, value.c_str());
    return;
  }
  const auto at = static_cast<std::size_t>(e);
  if (pendingStyles_.size() <= at) pendingStyles_.resize(at + 1);
  pendingStyles_[at] += std::string(name) + ":" + value + ";";
}

// Left and Top count from the inside of the container: within a frame's border, as the
// page's boxes do.  The window's Width and Height are its outer size, frame included.
// In a touch layout the control stands where the layout puts it, in the design area's
// pixels; the window is that area, without a frame.
void PageBinding::place(Control& c) {
  const bool touch = layout_ != LayoutKind::Window;
  const TouchSpot& s = touchSpot(layout_, c);
  if (c.kind() == Kind::Form) {
    setStyle(window_, "width",
             px(touch ? static_cast<int>(s.width) * kUnit : twipsToPixels(c.Width, kDrawDpi)));
    setStyle(window_, "height",
             px(touch ? static_cast<int>(s.height) * kUnit : twipsToPixels(c.Height, kDrawDpi)));
    return;
  }
  const PixelRect r =
      touch ? PixelRect{static_cast<int>(s.left) * kUnit, static_cast<int>(s.top) * kUnit,
                        static_cast<int>(s.width) * kUnit, static_cast<int>(s.height) * kUnit}
            : pixelRect(c, kDrawDpi, kDrawDpi);
  const int e = element(c);
  setStyle(e, "left", px(r.left));
  setStyle(e, "top", px(r.top));
  setStyle(e, "width", px(r.width));
  setStyle(e, "height", px(r.height));
}

// The colours are the model's (drawnColours: a browser's forced colours are its own
// high-contrast scheme, which the page's style follows).
void PageBinding::applyLook(Control& c) {
  const int e = element(c);
  const DrawnColours colours = drawnColours(c, true, false);
  const std::string border = px(kUnit) + " solid " + css(colours.outline);
  switch (c.kind()) {
    case Kind::Form:
    case Kind::Frame:
      setStyle(e, "background-color", css(colours.ground));
      if (c.has(Prop::BorderStyle)) setStyle(e, "border", borderWidth(c) == 1 ? border : "none");
      break;
    case Kind::Label:
      setStyle(e, "color", css(colours.text));
      setStyle(e, "background-color", drawsGround(c) ? css(colours.ground) : "transparent");
      setStyle(e, "border", borderWidth(c) == 1 ? border : "none");
      break;
    case Kind::CommandButton:
    case Kind::OptionButton:
      setStyle(e, "background-color", css(colours.ground));
      setStyle(e, "color", css(colours.text));
      break;
    case Kind::Shape:  // an outline only, dashed for style 2, as on the desktop
      setStyle(e, "border",
               px(kUnit) + (dashedOutline(c) ? " dashed " : " solid ") + css(colours.outline));
      break;
    case Kind::Timer: break;
  }
}

void PageBinding::applyFont(Control& c) {
  const int e = element(c);
  setStyle(e, "font-family", fontFamily(c.FontName.get()));
  const float points = layout_ != LayoutKind::Window && touchSpot(layout_, c).fontSize > 0
                           ? touchSpot(layout_, c).fontSize
                           : c.FontSize.get();
  // (less the browser's own text zoom, which the window, filling the screen, has no room for)
  setStyle(e, "font-size", decimal(points * kUnit / textScale_) + "pt");
  // A face that stands in has no bold of its own, and each engine makes one up its own way
  // (Firefox, scaled down, hardly at all): the page draws its bold as a thin outline round
  // the letters instead, the same in every engine.
  const bool standIn = drawnCloser(c.FontName.get());
  setStyle(e, "font-weight", std::string(c.FontBold && !standIn ? "bold" : "normal"));
  setStyle(e, "-webkit-text-stroke", std::string(c.FontBold && standIn ? "0.04em" : "0"));
  // A face that stands in, its letters drawn closer to fit the captions.
  setStyle(e, "letter-spacing", standIn ? decimal(fonts::kStandInSpacing) + "em" : "normal");
}

}  // namespace sorato::web
