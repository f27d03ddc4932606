/*
 * Holds one process-wide set of options and binds the command-line parser to it. AddTo resets the
 * set and registers the options with their checks; parsing then writes into the same object, which
 * the scenes read through Current().
 */
#include "game/scenes/GameOptions.h"

#include <CLI/CLI.hpp>

#include "game/content/Enums.h"

GameOptions& GameOptions::Current() {
  static GameOptions options;
  return options;
}

void GameOptions::AddTo(CLI::App& app) {
  GameOptions& o = Current();
  // Assigned in place, so values from an earlier parse are gone while the references bound below
  // stay valid.
  o = GameOptions{};
  // The boot scene opens play for a name it does not recognise, so this list stops a misspelling
  // from starting a run.
  app.add_option("--scene", o.scene, "scene to start in")
      ->check(CLI::IsMember(
          {"boot", "lobby", "play", "fxpreview", "demo", "services", "store", "inventory", "dressing", "pets"}));
  // A callback, because two fields change: "--stage 0" equals the default and differs from no
  // option by stageGiven alone.
  app.add_option_function<int>(
         "--stage",
         [&o](const int& s) {
           o.stage = s;
           o.stageGiven = true;
         },
         "start point for --scene play (0..5, -1 the tutorial)")
      ->check(CLI::Range(-1, 5));
  // The check applies to a given value, so the empty default survives when the option is absent.
  app.add_option("--lang", o.lang, "language code")->check(CLI::IsMember({"en", "ko", "es"}));
  app.add_option("--ads", o.ads, "whether a rewarded video is ready")->check(CLI::IsMember({"ready", "none"}));
  app.add_option("--services", o.services, "whether signing in to the game service succeeds")
      ->check(CLI::IsMember({"online", "offline"}));
  app.add_option("--iap", o.iap, "the sandbox store's answer to a purchase")
      ->check(CLI::IsMember({"approve", "decline", "fail"}));
  app.add_flag("--autoplay", o.autoplay, "a bot plays through the player's input path");
  app.add_option_function<int>(
         "--autoplay-runs",
         [&o](const int& n) {
           o.autoplayRuns = n;
           o.autoplay = true;
         },
         "the bot plays N runs in a row with the lobby between them, then the program ends (implies --autoplay)")
      ->check(CLI::Range(1, 100000));
  app.add_option("--autoplay-report", o.autoplayReport, "file for one JSON line per bot run");
  app.add_flag("--invincible", o.invincible, "the hero loses no hearts");
  app.add_option("--weapon", o.weapon, "weapon key the hero holds for this run (the save is not changed)")
      ->check([](const std::string& key) {
        // An empty result accepts the key and other text is the error shown. END is refused even
        // if it parses.
        const auto w = Parse<EWeapon>(key);
        return w && *w != EWeapon::END ? std::string() : "unknown weapon '" + key + "'";
      });
  app.add_flag("--boss", o.boss, "start at the stage's boss wave: its warning and the boss come first");
  app.add_option("--pet", o.pet, "pet key that follows the hero for this run (the save is not changed)")
      ->check([](const std::string& key) {
        const auto p = Parse<EPet>(key);
        return p && *p != EPet::END ? std::string() : "unknown pet '" + key + "'";
      });
  // "500,20" splits into 500 coins and 20 diamonds. The range applies to each number and its top
  // fits a 32-bit int.
  app.add_option("--balances", o.balances, "COIN,DIAMOND: both balances set in the save at start")
      ->expected(2)
      ->delimiter(',')
      ->check(CLI::Range(0, 1000000000));
}
