// SPDX-FileCopyrightText: 2026 The ソラト authors
// SPDX-License-Identifier: MIT
#include "Game.h"

namespace sorato {

// study is handed draw, so draw must stay declared before study in Game.h: members are built in
// declaration order, not in this list's.
Game::Game(ControlModel& ui, GameState& g, RandomSource& random)
    : draw(ui, g, random), study(ui, g, draw), questions(ui, g), scoring(ui, g), peek(ui, g) {
  // Wraps a handler that takes no arguments so it fits the MouseArgs signature, dropping the mouse
  // arguments.
  auto on = [&ui](Control& c, Event e, auto handler) {
    ui.setHandler(c, e, [handler](const MouseArgs&) { handler(); });
  };
  // Each handler keeps this, and Game cannot be copied, so the handlers stay bound to this object.
  on(ui.btn1Jun, Event::Click, [this] { study.btn1Jun_Click(); });
  on(ui.btn2Jun, Event::Click, [this] { study.btn2Jun_Click(); });
  on(ui.btnST, Event::Click, [this] { study.btnST_Click(); });
  on(ui.Timer1, Event::Timer, [this] { study.Timer1_Timer(); });
  on(ui.Timer2, Event::Timer, [this] { study.Timer2_Timer(); });
  on(ui.btnQ, Event::Click, [this] { questions.btnQ_Click(); });
  on(ui.btnY, Event::Click, [this] { questions.btnY_Click(); });
  on(ui.btnN, Event::Click, [this] { questions.btnN_Click(); });
  on(ui.btnA, Event::Click, [this] { scoring.btnA_Click(); });
  ui.setHandler(ui.lblKng, Event::MouseDown,
                [this](const MouseArgs& a) { peek.lblKng_MouseDown(a.button, a.shift, a.x, a.y); });
}

}  // namespace sorato
