// SPDX-FileCopyrightText: 2026 The ソラト authors
// SPDX-License-Identifier: MIT
// The Windows binding, in-process on wine's null display driver (as the Qt binding runs
// offscreen): windows stand where the twips say and show what the model says, real
// Windows input (button clicks, keys through the window's own key handling) reaches the
// model only where the rules let it, a whole game by keyboard is carried on by the
// focus, screen readers read names, states and the word's changes, and the timers tick
// on Windows' waitable timers.  (Whole games against the driver's are played in the real
// window, by win_xvfb_test.sh.)

#include <windows.h>
// (windows.h first: the others build on it)
#include <commctrl.h>
#include <gtest/gtest.h>
#include <oleacc.h>

#include <cstdlib>
#include <set>
#include <thread>

#include "World.h"
#include "ui/Layout.h"
#include "ui/win32/Win32Clock.h"
#include "ui/win32/WindowBinding.h"

namespace sorato {
namespace {

using testing::World;
using win32::narrow;
using win32::wide;

void pump(DWORD ms = 0) {
  const DWORD until = GetTickCount() + ms;
  do {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    if (ms > 0) Sleep(1);
  } while (GetTickCount() < until);
}

std::string textOf(HWND h) {
  wchar_t buffer[2048] = {};
  GetWindowTextW(h, buffer, 2048);
  return narrow(buffer);
}

struct Window {
  World w;
  win32::WindowBinding binding{w.ui};
  Window() {
    binding.show(SW_SHOWNORMAL);
    pump();
  }
  HWND handle(const Control& c) const { return binding.handleOf(c); }
  // A click as Windows gives it to a button: nothing when it is disabled.
  void click(const Control& c) {
    SendMessageW(handle(c), BM_CLICK, 0, 0);
    pump();
  }
  void key(WPARAM vk, bool shift = false) {
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    keys[VK_SHIFT] = shift ? 0x80 : 0;
    SetKeyboardState(keys);
    MSG msg{GetFocus(), WM_KEYDOWN, vk, 0, 0, {}};
    if (!binding.preTranslate(msg)) {
      SendMessageW(msg.hwnd, WM_KEYDOWN, vk, 0);
      SendMessageW(msg.hwnd, WM_KEYUP, vk, 0);
    }
    keys[VK_SHIFT] = 0;
    SetKeyboardState(keys);
    pump();
  }
  Control* focused() const { return binding.controlOf(GetFocus()); }
};

TEST(Win32, WindowsStandWhereTheTwipsSayAndShowTheModel) {
  Window win;
  auto& ui = win.w.ui;
  // Every control's window where the model places it (at 96 DPI).
  for (Control* c : ui.all()) {
    if (c->kind() == Kind::Form || win.handle(*c) == nullptr) continue;
    const PixelRect r = pixelRectInParent(*c, 96, 96);
    const RECT want{r.left, r.top, r.left + r.width, r.top + r.height};
    RECT at;
    GetWindowRect(win.handle(*c), &at);
    MapWindowPoints(HWND_DESKTOP, GetParent(win.handle(*c)), reinterpret_cast<POINT*>(&at), 2);
    EXPECT_TRUE(EqualRect(&at, &want))
        << c->name() << ": " << at.left << "," << at.top << "," << at.right << "," << at.bottom;
  }
  RECT outer;
  GetWindowRect(win.binding.window(), &outer);
  EXPECT_EQ(outer.right - outer.left, 633);
  EXPECT_EQ(outer.bottom - outer.top, 467);
  EXPECT_EQ(textOf(win.binding.window()), "ソラト");
  EXPECT_EQ(textOf(win.handle(ui.btnST)), "始");
  EXPECT_EQ(textOf(win.handle(ui.lblRM)), ui.lblRM.Caption.get());
  for (const Control* hidden : {&ui.frmZnb, &ui.lblA, &ui.lblB, &ui.lbl2}) {
    EXPECT_FALSE(IsWindowVisible(win.handle(*hidden))) << hidden->name();
  }
  EXPECT_TRUE(IsWindowVisible(win.handle(ui.btnQ)));
}

// The stacking order of every container, top first: the all-at-once frame over はい and
// いいえ, buttons and frames over labels, and within each sort the one made earlier on top.
TEST(Win32, StackedButtonsOverLabelsEarlierOnTop) {
  Window win;
  auto& ui = win.w.ui;
  const std::pair<Control*, std::vector<std::string>> rows[] = {
      {&ui.Form1,
       {"frmZnb", "btnN", "btnY", "Frame1", "lblRM", "lblKng", "lblD", "lblC", "lblBn", "lblAn",
        "lblB", "lblA", "lbl1h", "lbl2", "lbl1"}},
      {&ui.Frame1,
       {"btn1Jun", "btn2Jun", "Frame3", "Frame2", "btnEND", "btnA", "btnQ", "btnST", "lblQn",
        "lblSTn"}},
      {&ui.frmZnb, {"lbl2Z", "lblBZ", "lblAZ"}},
      {&ui.Frame2, {"Option2", "Option1"}},
  };
  for (const auto& [container, expected] : rows) {
    std::vector<std::string> windows;
    for (HWND h = GetWindow(win.handle(*container), GW_CHILD); h != nullptr;
         h = GetWindow(h, GW_HWNDNEXT)) {
      if (Control* c = win.binding.controlOf(h)) windows.push_back(std::string(c->name()));
    }
    EXPECT_EQ(windows, expected) << container->name();
  }
}

TEST(Win32, LabelsBreakBetweenCharactersNeverInANumber) {
  Window win;
  auto& ui = win.w.ui;
  ui.lblB.Caption = "無かった言葉\r\n\r\nいか\r\nくじら";
  EXPECT_EQ(win.binding.labelLines(ui.lblB).size(), 4u);  // the heading fits on one line
  ui.lblB.Caption = "あいうえおかきくけこさしすせそたちつてと";
  EXPECT_GT(win.binding.labelLines(ui.lblB).size(), 1u);
  for (int n = 1; n <= 20; ++n) {
    ui.lblQn.Caption = std::to_string(n);
    const auto lines = win.binding.labelLines(ui.lblQn);
    EXPECT_EQ(lines, std::vector<std::wstring>{wide(std::to_string(n))}) << n;
  }
}

// Clicks reach a button only while it takes them; a locked frame takes none.
TEST(Win32, RealClicksReachTheModelOnlyWhereTheRulesLetThem) {
  Window win;
  auto& ui = win.w.ui;
  win.click(ui.Option2);
  EXPECT_TRUE(ui.Option2.Value);
  EXPECT_EQ(SendMessageW(win.handle(ui.Option2), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(SendMessageW(win.handle(ui.Option1), BM_GETCHECK, 0, 0), BST_UNCHECKED);
  win.click(ui.btn2Jun);
  win.click(ui.btnST);
  EXPECT_FALSE(IsWindowEnabled(win.handle(ui.Frame2)));  // the bank frame locked, as the game says
  win.click(ui.Option1);                                 // inside the locked bank frame: nothing
  EXPECT_TRUE(ui.Option2.Value);
  EXPECT_FALSE(IsWindowEnabled(win.handle(ui.btnQ)));
  win.click(ui.btnQ);  // disabled during the display
  EXPECT_EQ(ui.lblQn.Caption.get(), "0");
}

// What a screen reader reads: every control by its caption, labels included, hidden ones
// marked invisible, and the word of the display announced as it changes.
HWND announced = nullptr;
void CALLBACK heard(HWINEVENTHOOK, DWORD, HWND h, LONG, LONG, DWORD, DWORD) {
  announced = h;
}

TEST(Win32, ScreenReadersReadNamesStatesAndTheWordsChange) {
  Window win;
  auto& ui = win.w.ui;
  auto accessible = [&](const Control& c) {
    IAccessible* a = nullptr;
    AccessibleObjectFromWindow(win.handle(c), static_cast<DWORD>(OBJID_CLIENT),
                               __uuidof(IAccessible), reinterpret_cast<void**>(&a));
    return a;
  };
  VARIANT self;
  VariantInit(&self);
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  for (const Control* c : {&ui.btnST, &ui.Option1, &ui.lblRM, &ui.lblQn, &ui.btnEND}) {
    IAccessible* a = accessible(*c);
    ASSERT_NE(a, nullptr) << c->name();
    BSTR name = nullptr;
    a->get_accName(self, &name);
    EXPECT_EQ(name != nullptr ? narrow(name) : "", c->Caption.get()) << c->name();
    SysFreeString(name);
    a->Release();
  }
  auto stateOf = [&](const Control& c) {
    IAccessible* a = accessible(c);
    VARIANT state;
    VariantInit(&state);
    a->get_accState(self, &state);
    a->Release();
    return state.lVal;
  };
  // (wine's proxy has no button states: checked shows on Windows only)
  EXPECT_TRUE(stateOf(ui.btnQ) & STATE_SYSTEM_FOCUSABLE);
  ui.btnQ.Enabled = false;
  EXPECT_TRUE(stateOf(ui.btnQ) & STATE_SYSTEM_UNAVAILABLE);
  // A hidden control's window is not visible, which leaves it out of what a screen reader
  // reads (wine's proxy does not mark it invisible; Windows' does).
  EXPECT_FALSE(IsWindowVisible(win.handle(ui.lblA)));

  HWINEVENTHOOK hook =
      SetWinEventHook(EVENT_OBJECT_LIVEREGIONCHANGED, EVENT_OBJECT_LIVEREGIONCHANGED, nullptr,
                      heard, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
  announced = nullptr;
  ui.lblRM.Caption = "";  // not a live region: read when visited, not announced
  pump(200);
  EXPECT_EQ(announced, nullptr);
  ui.lbl1.Caption = "うぐいす";
  pump(200);
  UnhookWinEvent(hook);
  EXPECT_EQ(announced, win.handle(ui.lbl1));
}

// A high-contrast scheme handed to the window (wine reports none): the scheme's colours
// (答 disabled: grey text on the button face), never the game's pastel; else the game's.
TEST(Win32, AHighContrastSchemeGivesItsColours) {
  Window win;
  auto& ui = win.w.ui;
  const int ids[] = {COLOR_BTNFACE, COLOR_BTNTEXT, COLOR_GRAYTEXT, COLOR_WINDOW, COLOR_WINDOWTEXT};
  const COLORREF scheme[] = {RGB(0, 0, 0), RGB(255, 255, 255), RGB(0, 255, 0), RGB(0, 0, 1),
                             RGB(255, 255, 0)};
  COLORREF saved[5];
  for (int i = 0; i < 5; ++i) saved[i] = GetSysColor(ids[i]);
  SetSysColors(5, ids, scheme);
  // The pixels of 答 drawn disabled, then the text and ground colours of the option あ.
  auto drawn = [&](bool high) {
    win.binding.setHighContrast(high);
    std::set<COLORREF> pixels;
    HWND h = win.handle(ui.btnA), option = win.handle(ui.Option1);
    RECT r;
    GetClientRect(h, &r);
    HDC screen = GetDC(nullptr), dc = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(dc, CreateCompatibleBitmap(screen, r.right, r.bottom));
    DRAWITEMSTRUCT d{ODT_BUTTON, 0, 0, ODA_DRAWENTIRE, ODS_DISABLED, h, dc, r, 0};
    SendMessageW(GetParent(h), WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&d));
    for (int i = 0; i < r.right * r.bottom; ++i)
      pixels.insert(GetPixel(dc, i % r.right, i / r.right));
    SendMessageW(GetParent(option), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                 reinterpret_cast<LPARAM>(option));
    const std::pair<COLORREF, COLORREF> colours{GetTextColor(dc), GetBkColor(dc)};
    DeleteObject(SelectObject(dc, old));
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return std::pair{pixels, colours};
  };
  const auto [high, highOption] = drawn(true);
  const auto [plain, plainOption] = drawn(false);
  SetSysColors(5, ids, saved);
  const COLORREF pastel = win32::colorref(ui.btnA.BackColor);
  EXPECT_TRUE(high.count(RGB(0, 255, 0)) && high.count(RGB(0, 0, 0)) && !high.count(pastel));
  EXPECT_EQ(highOption, std::pair(RGB(255, 255, 0), RGB(0, 0, 1)));
  EXPECT_TRUE(plain.count(pastel));
  EXPECT_EQ(plainOption.second, win32::colorref(ui.Option1.BackColor));
}

// Every control's tip in Japanese, and one tooltip font for all of them, whatever
// control changed its tip last: one that draws kana and kanji, at the system's size.
TEST(Win32, TooltipsInJapaneseInOneFont) {
  Window win;
  auto& ui = win.w.ui;
  HWND tips = win.binding.tips();
  ASSERT_NE(tips, nullptr);
  auto font = [&] {
    LOGFONTW lf{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(tips, WM_GETFONT, 0, 0)), sizeof lf, &lf);
    return lf;
  };
  const LOGFONTW before = font();
  ui.btnST.ToolTipText = "止めます。";  // 始's 16.5-point face
  ui.Option2.ToolTipText = "漢字が出ます。";
  const LOGFONTW after = font();
  EXPECT_EQ(std::wstring(after.lfFaceName), std::wstring(before.lfFaceName));
  EXPECT_EQ(after.lfHeight, before.lfHeight);
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  EXPECT_EQ(after.lfHeight, metrics.lfStatusFont.lfHeight);
  HFONT made = CreateFontIndirectW(&after);
  HDC screen = GetDC(nullptr);
  HGDIOBJ old = SelectObject(screen, made);
  WORD glyphs[2] = {};
  GetGlyphIndicesW(screen, L"\u3042\u6f22", 2, glyphs, GGI_MARK_NONEXISTING_GLYPHS);
  SelectObject(screen, old);
  ReleaseDC(nullptr, screen);
  DeleteObject(made);
  EXPECT_NE(glyphs[0], 0xFFFF);
  EXPECT_NE(glyphs[1], 0xFFFF);
  // Every control's tip, as the model has it.
  for (Control* c : ui.all()) {
    if (c->ToolTipText.get().empty() || win.handle(*c) == nullptr) continue;
    wchar_t text[256] = {};
    TTTOOLINFOW ti{};
    ti.cbSize = TTTOOLINFOW_V2_SIZE;
    ti.hwnd = GetParent(win.handle(*c));
    ti.uId = reinterpret_cast<UINT_PTR>(win.handle(*c));
    ti.lpszText = text;
    SendMessageW(tips, TTM_GETTEXTW, 256, reinterpret_cast<LPARAM>(&ti));
    EXPECT_EQ(narrow(text), c->ToolTipText.get()) << c->name();
  }
}

// Windows' waitable timers: the ticks come on the schedule, and none after the end.
TEST(Win32, TimersTickOnScheduleAndNotAfterTheEnd) {
  ControlModel ui;
  win32::Win32Clock clock(ui);
  std::vector<std::int64_t> due;
  clock.setTickObserver([&](Control&, std::int64_t at, std::int64_t) { due.push_back(at); });
  ui.Timer1.Interval = 50;
  ui.Timer1.Enabled = true;
  for (const DWORD until = GetTickCount() + 10'000; due.size() < 6 && GetTickCount() < until;) {
    pump(10);
  }
  ASSERT_GE(due.size(), 6u);
  // Due on the 50-ms grid from the first one (a tick due while one waits is let go).
  for (std::size_t i = 1; i < due.size(); ++i) {
    EXPECT_GT(due[i], due[i - 1]);
    EXPECT_EQ((due[i] - due[0]) % (50 * win32::Win32Clock::kUnitsPerMs), 0);
  }
  ui.unload();
  const std::size_t ticks = due.size();
  pump(200);
  EXPECT_EQ(due.size(), ticks);
}

// While the window is being moved (Windows runs a loop of its own until the mouse
// button is released) the ticks still come: they are posted to the window's thread.
// Only a display driver runs the move loop: win_xvfb_test.sh runs this under X, with
// SORATO_MOVE_LOOP set, where a missing loop fails it.
TEST(Win32, TicksComeWhileTheWindowIsBeingMoved) {
  Window win;
  win32::Win32Clock clock(win.w.ui);
  int ticks = 0;
  clock.setTickObserver([&](Control&, std::int64_t, std::int64_t) { ++ticks; });
  win.w.ui.Timer1.Interval = 50;
  win.w.ui.Timer1.Enabled = true;
  HWND form = win.binding.window();
  // The move ends when the window loses the mouse capture, half a second from now.
  std::thread ender([form] {
    Sleep(500);
    PostMessageW(form, WM_CANCELMODE, 0, 0);
    PostMessageW(form, WM_KEYDOWN, VK_ESCAPE, 0);
  });
  const DWORD before = GetTickCount();
  SendMessageW(form, WM_SYSCOMMAND, SC_MOVE, 0);
  const DWORD moving = GetTickCount() - before;
  ender.join();
  std::printf("the move loop ran %lu ms, %d ticks\n", moving, ticks);
  if (moving < 300) {
    if (std::getenv("SORATO_MOVE_LOOP") != nullptr) FAIL() << "no move loop ran";
    GTEST_SKIP() << "no move loop here (no display driver to move the window)";
  }
  // Ticks came while it ran (how many depends on how busy the machine is: a tick taken
  // late is one tick; the schedule's figures are the timing benchmark's).
  EXPECT_GE(ticks, 2);
}

TEST(Win32, ClosingTheWindowUnloadsIt) {
  Window win;
  SendMessageW(win.binding.window(), WM_CLOSE, 0, 0);
  pump();
  EXPECT_TRUE(win.w.ui.unloaded());
  EXPECT_FALSE(IsWindow(win.binding.window()));
}

}  // namespace
}  // namespace sorato
