#pragma once
// The local game service's leaderboard screen: the board's name and its runs, best first, each
// with its rank, its score (digits grouped in threes) and the date it was reached; "No scores yet"
// when the board is empty. The top three ranks wear gold, silver and bronze.
#include <string>
#include <vector>

#include "game/services/LocalGameService.h"
#include "game/services/ServiceScreen.h"

class LeaderboardScreen : public ServiceScreen {
 public:
  static constexpr float kRowHeight = 110;
  static constexpr float kRowGap = 8;

  // Opens the screen over the active scene.
  static LeaderboardScreen* Open(const std::string& boardName, std::vector<LocalGameService::Entry> entries);

  // What the screen shows.
  std::string boardName;
  std::vector<LocalGameService::Entry> entries;
};
