// SPDX-FileCopyrightText: 2026 The ソラト authors
// SPDX-License-Identifier: MIT
#include "GameWindow.h"

#include <QCoreApplication>

namespace sorato {

// Without the real clock, clock_ stays empty, so clock() serves only windows built with realClock
// true.
GameWindow::GameWindow(bool realClock)
    : clock_(realClock ? std::make_unique<qt::RealClock>(ui) : nullptr),
      binding_(std::make_unique<qt::WindowBinding>(ui)) {
  ui.addObserver(this);
}

GameWindow::~GameWindow() {
  ui.removeObserver(this);
}

// The model calls this when the window is unloaded; exit(0) makes the running event loop return 0.
void GameWindow::unloaded() {
  QCoreApplication::exit(0);
}

}  // namespace sorato
