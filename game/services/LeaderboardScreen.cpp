/*
 * Builds the whole screen once, in Open: canvas, frame and board name, then either a notice or one
 * row per entry. Ranks come from the position in the list, so the caller must pass the entries
 * already sorted best first.
 */
#include "game/services/LeaderboardScreen.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/BigInteger.h"

using eng::Color;
using eng::ETextAnchor;

namespace {
// Indexed by row position 0 to 2; later rows use kMuted.
constexpr Color kRankColors[] = {{0.86f, 0.6f, 0.08f, 1}, {0.5f, 0.55f, 0.64f, 1}, {0.72f, 0.42f, 0.2f, 1}};
constexpr Color kBestRow{1, 0.92f, 0.62f, 1};  // tint of the best run's row
}  // namespace

LeaderboardScreen* LeaderboardScreen::Open(const std::string& boardName, std::vector<LocalGameService::Entry> entries) {
  eng::GameObject* go = NewCanvas("LeaderboardScreen");
  auto* s = go->AddComponent<LeaderboardScreen>();
  s->boardName = boardName;
  // The parameter is emptied by this move, so everything below reads s->entries.
  s->entries = std::move(entries);
  s->BuildFrame("LEADERBOARD", "icon/leaderboard");

  eng::RectTransform* body = s->root();
  Label(Box("BoardName", body, {0, 640}, {kListWidth, 90}), 60, kInk, ETextAnchor::MiddleCenter)->SetText(boardName);
  if (s->entries.empty()) {
    Label(Box("Empty", body, {0, 100}, {kListWidth, 200}), 56, kMuted, ETextAnchor::MiddleCenter)
        ->SetText("No scores yet.\nFinish a run to set one.");
    return s;
  }
  // y is a row's centre, so the first lies half a row (55) below kListTop. Each step goes down 110
  // + 8 = 118, which puts the third row's centre at kListTop - 291.
  float y = kListTop - kRowHeight / 2;
  for (std::size_t i = 0; i < s->entries.size(); ++i, y -= kRowHeight + kRowGap) {
    const LocalGameService::Entry& e = s->entries[i];
    eng::RectTransform* row = Box("Row", body, {0, y}, {kListWidth, kRowHeight});
    auto* back = Picture(row, "ui/panel", true);
    if (i == 0) back->SetColor(kBestRow);
    const Color rankColor = i < 3 ? kRankColors[i] : kMuted;
    Label(Box("Rank", row, {-400, 0}, {130, kRowHeight}), 64, rankColor, ETextAnchor::MiddleCenter, false)
        ->SetText(std::to_string(i + 1));
    Label(Box("Score", row, {-60, 0}, {520, kRowHeight}), 60, kInk, ETextAnchor::MiddleLeft)
        ->SetText(BigInteger(e.score).ToStringN0());
    Label(Box("Date", row, {280, 0}, {300, kRowHeight}), 42, kMuted, ETextAnchor::MiddleRight)
        ->SetText(e.date.ToString().substr(0, 10));
  }
  return s;
}
