#pragma once
// What the bot keeps across scenes: the run in progress and the report. A run, as the report counts
// it, is one lobby visit (what the lobby bot pressed and spent there) and the play that follows, up
// to the next arrival in the lobby; a start straight into play opens its run there. Each finished run
// is one JSON line appended to --autoplay-report (see ToJson for the fields).
//
// Balances are watched frame by frame: a rise of the coin or diamond balance is earned, a fall is
// spent. Seconds are the engine's: `realSeconds` unscaled (what a player sits through, frozen
// moments and loading covers included), `simSeconds` scaled game time.
//
// Process-wide: GetOrCreate() makes it (kept across scene loads); Instance() may be null.
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ServiceSingleton.h"

class AutoPlayRecord : public eng::Behaviour, public eng::ServiceSingleton<AutoPlayRecord> {
 public:
  static constexpr std::string_view kObjectName = "AutoPlayRecord";

  struct HeartLoss {
    int wave = 0;
    std::string source;  // the building's template or the hazard's kind (PlayEvents::heroHitBy)
  };
  struct Run {
    int index = 0;           // 1 for the first run of the process
    bool played = false;     // a play scene was entered in this run
    bool complete = false;   // it came back to the lobby (or ended the process on its end screen)
    int startStage = 0;      // the start point (-1 the tutorial)
    int startWave = 0;       // the first wave of the run
    int waveReached = 0;     // the highest wave seen
    int score = 0;           // the score at game over
    bool gameOver = false;   // the run ended on the end screen
    bool gameClear = false;  // the last boss fell
    long long coinsEarned = 0, coinsSpent = 0;
    long long diamondsEarned = 0, diamondsSpent = 0;
    std::vector<HeartLoss> heartsLost;
    std::map<std::string, int> skills;  // skill name -> times fired
    int slashes = 0;                    // jump-gauge slashes launched
    int continuesOffered = 0, continuesTaken = 0;
    std::vector<int> bossesBeaten;        // the stage of each boss beaten in the run
    std::vector<std::string> lobbySteps;  // controls the lobby bot pressed before the run
    std::string weapon;                   // the held weapon's key at the start of play
    int weaponLevel = 0;
    std::string damage;  // the hero's strike damage at the start of play (decimal)
    double realSeconds = 0, simSeconds = 0;
  };

  // --autoplay-report: appends finished runs to `file` (already truncated by the start-up).
  void SetReportFile(std::filesystem::path file) { reportFile_ = std::move(file); }

  // The run in progress (opened on first use).
  Run& Current();
  // The play scene's bot took over: the run's start point, weapon and damage.
  void PlayStarted(int stage, int wave, std::string weapon, int level, std::string damage);
  void HeartLost(int wave, std::string_view source);
  void SkillFired(std::string_view skill) { ++Current().skills[std::string(skill)]; }
  // Closes the run in progress: a played run becomes a report line (and joins Finished()).
  void FinishRun();
  int RunsFinished() const { return static_cast<int>(finished_.size()); }
  const std::vector<Run>& Finished() const { return finished_; }

  static nlohmann::json ToJson(const Run& run);

  void Update() override;
  void OnDestroy() override;

 private:
  void Init() {}
  void WriteLine(const Run& run) const;
  friend class eng::ServiceSingleton<AutoPlayRecord>;

  std::filesystem::path reportFile_;
  bool open_ = false;
  Run run_;
  std::vector<Run> finished_;
  long long lastCoin_ = -1, lastDiamond_ = -1;  // balances last seen; -1 before the first frame
};
