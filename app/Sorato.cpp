// SPDX-FileCopyrightText: 2026 The ソラト authors
// SPDX-License-Identifier: MIT
#include "Sorato.h"

#include "Startup.h"

namespace sorato {

// generator_ is declared before random, so it is already built when random may refer to it.
Sorato::Sorato(RandomSource* fallback)
    : random(fallback != nullptr ? *fallback : generator_), game(ui, state, random) {
  ui.setHandler(ui.Form1, Event::Load, [this](const MouseArgs&) { Form1_Load(ui, state); });
  ui.setHandler(ui.btnEND, Event::Click, [this](const MouseArgs&) { btnEND_Click(ui); });
  // Both handlers are set before Load is raised, so every Sorato begins in the state that
  // Form1_Load sets.
  ui.raise(ui.Form1, Event::Load);
}

}  // namespace sorato
