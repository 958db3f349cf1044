// SPDX-FileCopyrightText: 2026 The ソラト authors
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "ui/Colour.h"

// What the page's CSS says of the window: its unit, colours, numbers and faces.
namespace sorato::web {

// The page draws the window at kUnit CSS pixels to each of its pixels (96 to the inch)
// and scales it down as a whole to fit the screen: a browser's minimum font size (24 px
// at most in the common settings) then never reaches a caption's font and clips it.
constexpr int kUnit = 4;
constexpr double kDrawDpi = 96.0 * kUnit;

std::string px(int pixels);
// A colour as CSS writes it (#rrggbb), a system colour as this system has it.
std::string css(Colour c);
// A CSS number to four decimals, without trailing zeros ("38.4", "-0.05", "36").
std::string decimal(double v);
// The faces of the window's face list, then the browser's own sans-serif face.
std::string fontFamily(std::string_view name);
// Whether the browser draws a control's font with a face that stands in, drawn closer (it
// measures which faces it has).
bool drawnCloser(std::string_view name);

}  // namespace sorato::web
