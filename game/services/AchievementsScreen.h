#pragma once
// The local game service's achievements screen: how many are unlocked, then every achievement in
// the catalogue's order. An unlocked one shows its medal in colour, its name, description and the
// date it was unlocked, with a check mark; a locked one is greyed, its medal dark under a padlock.
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/LocalDateTime.h"
#include "game/services/ServiceScreen.h"

class AchievementsScreen : public ServiceScreen {
 public:
  static constexpr float kRowHeight = 200;
  static constexpr float kRowGap = 14;

  struct Row {
    std::string name;
    std::string description;
    std::optional<eng::LocalDateTime> unlocked;  // empty while locked
  };

  // Opens the screen over the active scene.
  static AchievementsScreen* Open(std::vector<Row> rows);

  // What the screen shows.
  std::vector<Row> rows;
  int UnlockedCount() const;
};
