// SPDX-FileCopyrightText: 2026 The ソラト authors
// SPDX-License-Identifier: MIT
#include "WordDraw.h"

#include <array>

namespace sorato {

namespace {

// Whether entry n repeats an earlier entry, compared from the newest back to entry 0.
bool repeatsEarlier(const std::array<Integer, 20>& list, int n) {
  // Entry n is checked against n-1 down to 0, so for n = 0 the loop body never runs and the result
  // is false. Slots after n are never read.
  for (int i = 1; i <= n; ++i) {
    if (list[static_cast<std::size_t>(n)] == list[static_cast<std::size_t>(n - i)]) return true;
  }
  return false;
}

}  // namespace

void WordDraw::DrawTwenty() {
  // There is one reseed per DrawTwenty, so a scripted source sees one reseed per preparation.
  random_.ReseedFromClock();
  std::array<Integer, 20> drawnIndex{};
  for (int n = 0; n < 20; ++n) {
    const auto slot = static_cast<std::size_t>(n);
    do {
      // Each rejected value is consumed. Scripted indices 42, 42, 7 leave slot 0 with 42 and slot
      // 1 with 7, after three calls.
      drawnIndex[slot] = IndexBelow(random_.NextUniform(), 100);
    } while (repeatsEarlier(drawnIndex, n));
    const auto bankIndex = static_cast<std::size_t>(drawnIndex[slot]);
    g_.drawWord[slot] = g_.bankWord[bankIndex];
    if (ui_.Option2.Value) {
      g_.quizReading[slot] = g_.bankReading[bankIndex];
    } else {
      // Outside Option2 every reading is cleared, and this happens on each pass of the loop.
      for (std::string& reading : g_.quizReading) reading.clear();
    }
  }
  // quizWord keeps the full draw order, because SplitAbsent later blanks the shown entries of
  // drawWord.
  g_.quizWord = g_.drawWord;
}

void WordDraw::PickShown() {
  std::array<Integer, 20> pickedPos{};  // only 0 to 9 are used
  for (int n = 0; n < 10; ++n) {
    const auto slot = static_cast<std::size_t>(n);
    do {
      pickedPos[slot] = IndexBelow(random_.NextUniform(), 20);
      // shownWord is written on every attempt, so the last accepted position is the one that
      // stays.
      g_.shownWord[slot] = g_.drawWord[static_cast<std::size_t>(pickedPos[slot])];
    } while (repeatsEarlier(pickedPos, n));
    if (ui_.Option2.Value) {
      g_.shownReading[slot] = g_.quizReading[static_cast<std::size_t>(pickedPos[slot])];
    } else {
      for (std::string& reading : g_.shownReading) reading.clear();
    }
  }
  g_.shownCopy = g_.shownWord;
}

void WordDraw::SplitAbsent() {
  // Every drawn word equal to some shown word is blanked; with distinct drawn words, the ten
  // picked ones are blanked.
  for (std::string& drawn : g_.drawWord) {
    for (const std::string& shown : g_.shownWord) {
      if (shown == drawn) drawn.clear();
    }
  }
  // Entries beyond the tenth keep what ClearGame left there.
  std::size_t c = 0;
  for (const std::string& drawn : g_.drawWord) {
    // The words left over are packed from absentWord[0] onward, still in question order.
    if (!drawn.empty()) g_.absentWord[c++] = drawn;
  }
}

}  // namespace sorato
