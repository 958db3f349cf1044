// SPDX-FileCopyrightText: 2026 The ソラト authors
// SPDX-License-Identifier: MIT
#include "PageLook.h"

#include <cmath>
#include <map>
#include <vector>

#include "PageCalls.h"
#include "ui/Fonts.h"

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

}  // namespace sorato::web
