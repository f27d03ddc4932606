#pragma once
// What the local game service offers, as its console would configure it: leaderboards (id and
// display name) and achievements (id, name, description), in display order. Authored in
// content/gameservices.json; a broken file throws ContentError naming the file, the entry and the
// problem.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

struct GameServiceCatalog {
  static constexpr std::string_view kFileName = "gameservices.json";
  static constexpr std::size_t kIdLength = 18;  // every console id has this many characters

  struct Leaderboard {
    std::string id;
    std::string name;  // shown on the leaderboard screen; the kit-based front end loads by it
  };
  struct Achievement {
    std::string id;
    std::string name;
    std::string description;
  };

  std::vector<Leaderboard> leaderboards;
  std::vector<Achievement> achievements;

  static GameServiceCatalog Load(const std::filesystem::path& folder);
  // By id, or (leaderboards) by display name; null when absent.
  const Leaderboard* FindLeaderboard(std::string_view idOrName) const;
  const Achievement* FindAchievement(std::string_view id) const;
};
