// SPDX-FileCopyrightText: 2026 The ソラト authors
// SPDX-License-Identifier: MIT
#include "PageCalls.h"

#include <emscripten/emscripten.h>

// The page's elements, as the game holds them: numbers into a list kept on the page's side,
// so that building and changing the window costs one call into the page each.
EM_JS(int, page_create, (const char* tag, const char* cls), {
  const e = document.createElement(UTF8ToString(tag));
  e.className = UTF8ToString(cls);
  return (Module.soratoElements = Module.soratoElements || []).push(e) - 1;
});
EM_JS(int, page_find, (int within, const char* selector), {
  const from = within < 0 ? document : Module.soratoElements[within];
  return Module.soratoElements.push(from.querySelector(UTF8ToString(selector))) - 1;
});
EM_JS(void, page_append, (int parent, int child),
      { Module.soratoElements[parent].appendChild(Module.soratoElements[child]); });
EM_JS(void, page_set, (int e, const char* name, const char* value),
      { Module.soratoElements[e][UTF8ToString(name)] = UTF8ToString(value); });
EM_JS(void, page_set_number, (int e, const char* name, double value),
      { Module.soratoElements[e][UTF8ToString(name)] = value; });
EM_JS(void, page_set_flag, (int e, const char* name, int on),
      { Module.soratoElements[e][UTF8ToString(name)] = on != 0; });
EM_JS(void, page_attribute, (int e, const char* name, const char* value),
      { Module.soratoElements[e].setAttribute(UTF8ToString(name), UTF8ToString(value)); });
EM_JS(void, page_class, (int e, const char* name, int on),
      { Module.soratoElements[e].classList.toggle(UTF8ToString(name), on != 0); });
EM_JS(void, page_property, (int e, const char* name, const char* value),
      { Module.soratoElements[e].style.setProperty(UTF8ToString(name), UTF8ToString(value)); });
EM_JS(void, page_add_css, (int e, const char* text),
      { Module.soratoElements[e].style.cssText += UTF8ToString(text); });
// (The page never scrolls: the window is scaled to fit it.  Nor does a focus ask for a
// layout, before the first frame has had its own.)
EM_JS(void, page_focus, (int e), { Module.soratoElements[e].focus({preventScroll : true}); });
EM_JS(void, page_title, (const char* text), { document.title = UTF8ToString(text); });
// The page's own icon, wherever it comes from (a file beside it, or inside it).
EM_JS(void, page_icon, (int img),
      { Module.soratoElements[img].src = document.querySelector('link[rel=icon]').href; });
// The control that holds the focus, by its index; -1 if none does.
EM_JS(int, page_focused_control, (), {
  const active = document.activeElement;
  const holder = active && active.closest('[data-control]');
  return holder ? Number(holder.dataset.control) : -1;
});
// The page's area as its script sees it before the window is built: width and height in
// CSS pixels, 1 on a touch screen, the browser's text zoom; false where it says nothing.
EM_JS(int, page_area, (double* out), {
  const area = Module.soratoArea && Module.soratoArea();
  if (!area) return 0;
  HEAPF64.set(area, out >> 3);
  return 1;
});
// How wide a text is drawn in a font, in CSS pixels.
EM_JS(double, page_text_width, (const char* font, const char* text), {
  const context = Module.soratoCanvas =
      Module.soratoCanvas || document.createElement('canvas').getContext('2d');
  context.font = UTF8ToString(font);
  return context.measureText(UTF8ToString(text)).width;
});
