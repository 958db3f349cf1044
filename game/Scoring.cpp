// SPDX-FileCopyrightText: 2026 The ソラト authors
// SPDX-License-Identifier: MIT
#include "Scoring.h"

#include <vector>

#include "Texts.h"

namespace sorato {

namespace {

// An entry counts as correct when its bytes begin with texts::Circle, so an entry marked "○ "
// passes and one given "× " does not.
bool markedCorrect(const std::string& entry) {
  return entry.starts_with(texts::Circle);
}

// With a verdict ending in " : " and a score of 7, the caption is that verdict followed by "7/10".
std::string scoreText(std::string_view verdict, Integer score) {
  return std::string(verdict) + std::to_string(score) + "/10";
}

// The heading, an empty line, and the first ten entries of the list.
template <std::size_t N>
std::string headedList(std::string_view heading, const std::array<std::string, N>& list) {
  // The empty string_view becomes the blank line after the heading. begin() + 10 needs N of at
  // least 10, and any entries past the tenth are not shown.
  std::vector<std::string_view> lines{heading, ""};
  lines.insert(lines.end(), list.begin(), list.begin() + 10);
  return texts::JoinLines(lines);
}

}  // namespace

// An of 10 gets the first verdict, 0 to 5 the second, and 6 to 9 the last; for example, 5 gets the
// second.
std::string Scoring::ShownVerdict(Integer an) {
  if (an == 10) return scoreText("すばらしい！ : ", an);
  if (an <= 5) return scoreText("大丈夫ですか？ : ", an);
  return scoreText("よくできました : ", an);
}

// Bn is judged in four bands: 0, then 1 to 2, then 3 to 6, then 7 or more.
std::string Scoring::AbsentVerdict(Integer bn) {
  if (bn == 0) return scoreText("優秀です : ", bn);
  if (bn < 3) return scoreText("勘違いですね : ", bn);
  if (bn < 7) return scoreText("大丈夫ですか？ : ", bn);
  return scoreText("絶望的！ : ", bn);
}

void Scoring::btnA_Click() {
  // Abtn is set to False at the end, so a second click returns here at once and the scores are not
  // counted twice.
  if (g_.Abtn != True) return;
  ui_.lblA.Visible = true;
  ui_.lblB.Visible = true;
  ui_.lblAn.Visible = true;
  ui_.lblBn.Visible = true;
  g_.An = 0;
  g_.Bn = 0;
  ui_.btn1Jun.Enabled = true;
  ui_.btn2Jun.Enabled = true;
  ui_.btnQ.Enabled = false;
  ui_.btnY.Enabled = false;
  ui_.btnN.Enabled = false;
  // Once an unmarked entry is prefixed, every entry starts with "○" or "×". Only the "○" ones add
  // to An: "○ ねこ" counts, while "いぬ" becomes "× いぬ" and does not.
  for (std::size_t i = 0; i < 10; ++i) {
    std::string& entry = g_.shownWord[i];
    if (!markedCorrect(entry)) entry = std::string(texts::CrossMark) + entry;
    if (markedCorrect(entry)) ++g_.An;
  }
  for (std::size_t i = 0; i < 10; ++i) {
    std::string& entry = g_.absentWord[i];
    if (!markedCorrect(entry)) entry = std::string(texts::CrossMark) + entry;
    // Here the count goes the other way: Bn counts the absent entries left with "× ", and
    // AbsentVerdict rates 0 best.
    if (!markedCorrect(entry)) ++g_.Bn;
  }
  // This runs after both loops, so the lists show the marks just added.
  ShowResultLists();
  ui_.lblC.Visible = false;
  ui_.lblAn.Caption = ShownVerdict(g_.An);
  ui_.lblBn.Caption = AbsentVerdict(g_.Bn);
  g_.Abtn = False;
}

void Scoring::ShowResultLists() {
  ui_.lblA.Caption = headedList(texts::ShownHeading, g_.shownWord);
  ui_.lblB.Caption = headedList(texts::AbsentHeading, g_.absentWord);
}

}  // namespace sorato
