#pragma once
// Resource ids issued by the game service's console: one leaderboard and five achievements.
// `GPGSDemoScript` and `SocialPlatformManager` take their ids from here; the local provider's
// catalogue (content/gameservices.json) describes the same ids.
#include <string_view>

struct GPGSIds {
  static constexpr std::string_view leaderboard_best_score = "CgkIs7rmfANGEAIQAQ";
  static constexpr std::string_view achievement_wave_10_clear = "CgkIs7rmfANGEAIQAg";
  static constexpr std::string_view achievement_wave_20_clear = "CgkIs7rmfANGEAIQAw";
  static constexpr std::string_view achievement_wave_30_clear = "CgkIs7rmfANGEAIQBA";
  static constexpr std::string_view achievement_wave_40_clear = "CgkIs7rmfANGEAIQBQ";
  static constexpr std::string_view achievement_legendary_weapon = "CgkIs7rmfANGEAIQBg";

  // The console's second set, issued for a test track of the service. Nothing reads it.
  struct Test {
    static constexpr std::string_view leaderboard_best_score = "CgkIs7rmfANGEAIQCA";
    static constexpr std::string_view achievement_wave_10_clear = "CgkIs7rmfANGEAIQCQ";
    static constexpr std::string_view achievement_wave_20_clear = "CgkIs7rmfANGEAIQCg";
    static constexpr std::string_view achievement_wave_30_clear = "CgkIs7rmfANGEAIQCw";
    static constexpr std::string_view achievement_wave_40_clear = "CgkIs7rmfANGEAIQDA";
    static constexpr std::string_view achievement_legendary_weapon = "CgkIs7rmfANGEAIQDQ";
  };
};
