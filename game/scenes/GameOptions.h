#pragma once
// The game's own command-line options, parsed by the application shell.
#include <string>
#include <vector>

namespace CLI {
class App;
}

struct GameOptions {
  // boot (the start-up chain) | lobby | play | fxpreview | demo | services | store | inventory | dressing | pets
  std::string scene = "boot";
  int stage = 0;                    // start point for --scene play: 0..5, -1 the tutorial
  bool stageGiven = false;          // --stage was on the command line (else the saved choice holds)
  std::string lang;                 // en | ko | es; empty: the system language
  std::string ads = "ready";        // ready | none: whether a rewarded video is ready
  std::string services = "online";  // online | offline: whether signing in to the game service succeeds
  std::string iap = "approve";      // approve | decline | fail: the sandbox store's answer to a purchase
  bool autoplay = false;            // a bot plays through the player's input path
  int autoplayRuns = 0;             // 0: the bot plays what it is given; N: N runs with the lobby between, then quit
  std::string autoplayReport;       // a file for one JSON line per bot run; empty: none
  bool invincible = false;          // the hero loses no hearts
  std::string weapon;  // a weapon key (SWORD_01 … STORMFANG) the hero holds for this run; empty: the saved choice
  bool boss = false;   // --scene play starts at the start stage's boss wave (the boss comes first)
  std::string pet;     // a pet key (NONE … PEGASUS) that follows the hero for this run; empty: the saved choice
  // Coins and diamonds the save is given at start (screenshots and trying the lobby's pages by
  // hand); empty: the balances as saved.
  std::vector<int> balances;

  static GameOptions& Current();
  // Adds the options to the parser, validating their values.
  static void AddTo(CLI::App& app);
};
