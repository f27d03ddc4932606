/*
 * Builds the achievements list once, from the rows handed to Open. The rows are moved into the
 * screen first, then the frame, the summary line and one panel per row are laid out from top to
 * bottom. Whether a row has an unlock date decides its whole look.
 */
#include "game/services/AchievementsScreen.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using eng::Color;
using eng::ETextAnchor;

namespace {
constexpr Color kLockedRow{0.78f, 0.76f, 0.8f, 1};  // tint of a locked row's panel
constexpr Color kLockedMedal{0.3f, 0.28f, 0.34f, 1};
constexpr Color kUnlockedDate{0.2f, 0.55f, 0.25f, 1};
}  // namespace

int AchievementsScreen::UnlockedCount() const {
  return static_cast<int>(std::count_if(rows.begin(), rows.end(), [](const Row& r) { return r.unlocked.has_value(); }));
}

AchievementsScreen* AchievementsScreen::Open(std::vector<Row> rows) {
  eng::GameObject* go = NewCanvas("AchievementsScreen");
  auto* s = go->AddComponent<AchievementsScreen>();
  // The parameter is moved from here, so the code below must read s->rows.
  s->rows = std::move(rows);
  s->BuildFrame("ACHIEVEMENTS", "icon/achievement");

  eng::RectTransform* body = s->root();
  Label(Box("Summary", body, {0, 640}, {kListWidth, 90}), 56, kInk, ETextAnchor::MiddleCenter)
      ->SetText(fmt::format("{} of {} unlocked", s->UnlockedCount(), s->rows.size()));
  // y is the centre of a row: half a row below kListTop puts the first row's top edge on it. Each
  // further row lies 214 lower, 200 of height plus a gap of 14.
  float y = kListTop - kRowHeight / 2;
  for (const Row& r : s->rows) {
    const bool open = r.unlocked.has_value();
    eng::RectTransform* row = Box("Row", body, {0, y}, {kListWidth, kRowHeight});
    y -= kRowHeight + kRowGap;
    auto* back = Picture(row, "ui/panel", true);
    if (!open) back->SetColor(kLockedRow);

    eng::RectTransform* medal = Box("Medal", row, {-390, 0}, {150, 150});
    auto* medalImage = Picture(medal, "icon/achievement");
    if (!open) {
      medalImage->SetColor(kLockedMedal);
      Picture(Box("Lock", medal, {40, -40}, {90, 90}), "icon/lock");
    }
    Label(Box("Name", row, {40, 48}, {620, 70}), 52, open ? kInk : kMuted, ETextAnchor::MiddleLeft)->SetText(r.name);
    Label(Box("Description", row, {40, -10}, {620, 56}), 38, kMuted, ETextAnchor::MiddleLeft)->SetText(r.description);
    if (open) {
      // Reading the date is valid only inside this branch, where it is known to be set. The first
      // ten characters are kept, the length of a date such as 2024-05-01.
      Label(Box("Date", row, {40, -58}, {620, 44}), 34, kUnlockedDate, ETextAnchor::MiddleLeft)
          ->SetText("Unlocked " + r.unlocked->ToString().substr(0, 10));
      Picture(Box("Check", row, {410, 0}, {110, 110}), "icon/check");
    }
  }
  return s;
}
