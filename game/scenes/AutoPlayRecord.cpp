/*
 * Gathers one run at a time in run_ and turns it into report lines. Events reach the run through
 * Current(), which opens one on demand, while Update() adds time and balance changes each frame.
 * FinishRun() closes the run and stores it if it was played; OnDestroy() writes out a played run
 * that is still open.
 */
#include "game/scenes/AutoPlayRecord.h"

#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/save/PlayerInfo.h"

AutoPlayRecord::Run& AutoPlayRecord::Current() {
  if (!open_) {
    run_ = Run{};
    // Only played runs enter finished_, so the numbers in the report have no gaps.
    run_.index = RunsFinished() + 1;
    open_ = true;
  }
  return run_;
}

void AutoPlayRecord::PlayStarted(int stage, int wave, std::string weapon, int level, std::string damage) {
  Run& r = Current();
  r.played = true;
  r.startStage = stage;
  r.startWave = wave;
  r.waveReached = wave;
  r.weapon = std::move(weapon);
  r.weaponLevel = level;
  r.damage = std::move(damage);
}

void AutoPlayRecord::HeartLost(int wave, std::string_view source) {
  Current().heartsLost.push_back({wave, std::string(source.empty() ? "unknown" : source)});
}

void AutoPlayRecord::FinishRun() {
  if (!open_) return;
  open_ = false;
  if (!run_.played) return;  // a lobby visit that started nothing stays part of the next run
  // Set before the next two calls, since the report line and the stored copy both take the flag as
  // it is then.
  run_.complete = true;
  WriteLine(run_);
  finished_.push_back(run_);
}

void AutoPlayRecord::Update() {
  const MyData& d = PlayerInfo::GetOrCreate()->myData;
  const long long coin = d.coin, diamond = d.crystal;
  Run& r = Current();
  // Sees only the net change between two frames: 100 coins, then +50 and -30 within one frame,
  // counts as 20 earned and nothing spent.
  const auto tally = [](long long now, long long before, long long& earned, long long& spent) {
    if (now > before)
      earned += now - before;
    else
      spent += before - now;
  };
  // The first frame only sets the baseline; measured from -1, an opening balance of 500 would
  // count as 501 earned.
  if (lastCoin_ >= 0) {
    tally(coin, lastCoin_, r.coinsEarned, r.coinsSpent);
    tally(diamond, lastDiamond_, r.diamondsEarned, r.diamondsSpent);
  }
  lastCoin_ = coin;
  lastDiamond_ = diamond;
  r.realSeconds += eng::Time::UnscaledDeltaTime();
  r.simSeconds += eng::Time::DeltaTime();
}

void AutoPlayRecord::OnDestroy() {
  // The program ends inside a run (--frames): the run so far, marked incomplete.
  if (open_ && run_.played) WriteLine(run_);
}

nlohmann::json AutoPlayRecord::ToJson(const Run& r) {
  // Starts as an array so that a run without losses gives [] and not null.
  nlohmann::json hearts = nlohmann::json::array();
  std::map<std::string, int> bySource;
  for (const HeartLoss& h : r.heartsLost) {
    hearts.push_back({{"wave", h.wave}, {"source", h.source}});
    ++bySource[h.source];
  }
  return {{"run", r.index},
          {"complete", r.complete},
          {"startStage", r.startStage},
          {"startWave", r.startWave},
          {"waveReached", r.waveReached},
          {"score", r.score},
          {"gameOver", r.gameOver},
          {"gameClear", r.gameClear},
          {"bossesBeaten", r.bossesBeaten},
          {"coinsEarned", r.coinsEarned},
          {"coinsSpent", r.coinsSpent},
          {"diamondsEarned", r.diamondsEarned},
          {"diamondsSpent", r.diamondsSpent},
          {"heartsLost", hearts},
          {"heartsLostBy", bySource},
          {"skillsFired", r.skills},
          {"slashes", r.slashes},
          {"continuesOffered", r.continuesOffered},
          {"continuesTaken", r.continuesTaken},
          {"lobbySteps", r.lobbySteps},
          {"weapon", r.weapon},
          {"weaponLevel", r.weaponLevel},
          {"damage", r.damage},
          {"realSeconds", r.realSeconds},
          {"simSeconds", r.simSeconds}};
}

void AutoPlayRecord::WriteLine(const Run& run) const {
  if (reportFile_.empty()) return;
  std::ofstream out(reportFile_, std::ios::app);
  // A failed open costs only the report line: FinishRun() still stores the run.
  if (!out) {
    eng::Log::Error("cannot write the autoplay report '{}'", reportFile_.string());
    return;
  }
  out << ToJson(run).dump() << '\n';
}
