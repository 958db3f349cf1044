// SPDX-FileCopyrightText: 2026 The ソラト authors
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// The page's side of the binding: its elements, as the game holds them, are numbers into a
// list kept on the page's side, so that building and changing the window costs one call
// into the page each (PageCalls.cpp says what each does).
extern "C" {
int page_create(const char* tag, const char* cls);
int page_find(int within, const char* selector);
void page_append(int parent, int child);
void page_set(int e, const char* name, const char* value);
void page_set_number(int e, const char* name, double value);
void page_set_flag(int e, const char* name, int on);
void page_attribute(int e, const char* name, const char* value);
void page_class(int e, const char* name, int on);
void page_property(int e, const char* name, const char* value);
void page_add_css(int e, const char* text);
void page_focus(int e);
void page_title(const char* text);
void page_icon(int img);
int page_focused_control();
int page_area(double* out);
double page_text_width(const char* font, const char* text);
}

namespace sorato::web {

inline void setText(int e, const char* name, const std::string& value) {
  page_set(e, name, value.c_str());
}

}  // namespace sorato::web
