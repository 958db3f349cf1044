// SPDX-FileCopyrightText: 2026 The ソラト authors
// SPDX-License-Identifier: MIT
#include "Resources.h"

#include <cmath>
#include <string_view>

#include "Text.h"
#include "ui/Fonts.h"

namespace sorato::win32 {

namespace {

// Returning 0 stops the enumeration at the first match; any match means the face exists.
int CALLBACK faceFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

bool faceInstalled(const std::wstring& face) {
  LOGFONTW lf{};
  lf.lfCharSet = DEFAULT_CHARSET;
  // Copying at most LF_FACESIZE-1 characters into the zeroed LOGFONT keeps the name terminated.
  // DEFAULT_CHARSET finds the face in any character set.
  wcsncpy(lf.lfFaceName, face.c_str(), LF_FACESIZE - 1);
  bool found = false;
  HDC screen = GetDC(nullptr);
  EnumFontFamiliesExW(screen, &lf, faceFound, reinterpret_cast<LPARAM>(&found), 0);
  ReleaseDC(nullptr, screen);
  return found;
}

// Whether a font draws kana and kanji with glyphs of its own.
bool hasJapaneseGlyphs(const LOGFONTW& lf) {
  HFONT font = CreateFontIndirectW(&lf);
  HDC screen = GetDC(nullptr);
  HGDIOBJ old = SelectObject(screen, font);
  WORD glyphs[2] = {};
  // With GGI_MARK_NONEXISTING_GLYPHS a missing glyph comes back as 0xFFFF. Both characters must
  // have glyphs, and n must show that both were converted.
  const DWORD n = GetGlyphIndicesW(screen, L"\u3042\u6f22", 2, glyphs, GGI_MARK_NONEXISTING_GLYPHS);
  SelectObject(screen, old);
  ReleaseDC(nullptr, screen);
  DeleteObject(font);
  return n == 2 && glyphs[0] != 0xFFFF && glyphs[1] != 0xFFFF;
}

}  // namespace

COLORREF colorref(Colour c) {
  const Colour plain = resolveSystemColour(c);
  return RGB(plain.red(), plain.green(), plain.blue());
}

Resources::~Resources() {
  for (auto& [key, font] : fonts_) DeleteObject(font.handle);
  for (auto& [colour, brush] : brushes_) DeleteObject(brush);
  for (auto& [dpi, font] : tipFonts_) DeleteObject(font);
}

// Fonts are cached by name, size, bold and dpi, so each combination makes one HFONT, which the
// destructor deletes. The first installed face of the list is the one chosen.
const Resources::Font& Resources::font(const Control& c, int dpi) {
  const auto key = std::make_tuple(c.FontName.get(), c.FontSize.get(), c.FontBold.get(), dpi);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  std::wstring face;
  for (std::string_view candidate : fonts::faceList(c.FontName.get())) {
    if (faceInstalled(wide(candidate))) {
      face = wide(candidate);
      break;
    }
  }
  LOGFONTW lf{};
  // A negative height asks for the character height in pixels: 9 pt at 96 dpi gives -12, and at
  // 144 dpi gives -18.
  lf.lfHeight = -static_cast<LONG>(std::lround(c.FontSize * dpi / 72.0));
  lf.lfWeight = c.FontBold ? FW_BOLD : FW_NORMAL;
  // Where none of the faces is installed: the system's own Japanese face.
  lf.lfCharSet = face.empty() ? SHIFTJIS_CHARSET : DEFAULT_CHARSET;
  lf.lfQuality = CLEARTYPE_QUALITY;
  wcsncpy(lf.lfFaceName, face.c_str(), LF_FACESIZE - 1);
  HFONT font = CreateFontIndirectW(&lf);
  // The face drawn with may be a stand-in asked for by name, or one the system put in
  // the place of the face asked for (as wine does).
  HDC screen = GetDC(nullptr);
  HGDIOBJ old = SelectObject(screen, font);
  wchar_t used[LF_FACESIZE] = {};
  // Reads the face the system actually chose, which may differ from the one asked for.
  GetTextFaceW(screen, LF_FACESIZE, used);
  SelectObject(screen, old);
  ReleaseDC(nullptr, screen);
  const std::wstring family = used;
  int extra = 0;
  if (fonts::drawnCloser(narrow(face)) || fonts::drawnCloser(narrow(family))) {
    extra = static_cast<int>(std::lround(-lf.lfHeight * fonts::kStandInSpacing));
  }
  // The recorded face is the one asked for, or the system's own choice when none of the list is
  // installed.
  return fonts_[key] = {font, face.empty() ? family : face, extra};
}

COLORREF Resources::rgb(Colour colour) const {
  // In high contrast, a system colour is read live from GetSysColor, using the value's low byte as
  // the index.
  if (highContrast_ && colour.isSystem()) return GetSysColor(static_cast<int>(colour.value & 0xFF));
  return colorref(colour);
}

// Brushes are cached by resolved COLORREF, so colours that resolve alike share one brush. The
// destructor deletes them, so callers must not.
HBRUSH Resources::brush(Colour colour) {
  const COLORREF plain = rgb(colour);
  auto& brush = brushes_[plain];
  if (brush == nullptr) brush = CreateSolidBrush(plain);
  return brush;
}

HFONT Resources::tipFont(int dpi) {
  if (auto it = tipFonts_.find(dpi); it != tipFonts_.end()) return it->second;
  using ForDpiFn = BOOL(WINAPI*)(UINT, UINT, PVOID, UINT, UINT);
  // The function is looked up at run time because a user32 without it would otherwise fail to
  // load. Without it, or on failure, the metrics come at the system dpi instead.
  static const auto forDpi = reinterpret_cast<ForDpiFn>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"user32.dll"), "SystemParametersInfoForDpi")));
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  if (forDpi == nullptr ||
      !forDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, static_cast<UINT>(dpi))) {
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  }
  LOGFONTW lf = metrics.lfStatusFont;  // the font Windows gives tooltips
  // If the tooltip font lacks the glyphs, the first installed face of the kUiGothic list replaces
  // it. If none is installed, the original face stays, with DEFAULT_CHARSET.
  if (!hasJapaneseGlyphs(lf)) {
    lf.lfCharSet = DEFAULT_CHARSET;
    for (std::string_view candidate : fonts::faceList(fonts::kUiGothic)) {
      if (faceInstalled(wide(candidate))) {
        wcsncpy(lf.lfFaceName, wide(candidate).c_str(), LF_FACESIZE - 1);
        break;
      }
    }
  }
  // Cached per dpi and deleted by the destructor.
  return tipFonts_[dpi] = CreateFontIndirectW(&lf);
}

}  // namespace sorato::win32
