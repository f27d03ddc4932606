/*
 * Puts one object between the game and the active GameService. Awake claims the instance slot,
 * Start runs the start-up sequence only for the claimant, and that sequence activates the adapter
 * before it logs in. Later calls look the service up through GameService::Active() each time
 * instead of using the adapter, so they follow whichever platform is active.
 */
#include "game/services/GPGSDemoScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/seq/Wait.h"
#include "game/services/GameService.h"

void GPGSDemoScript::Awake() {
  if (!RegisterInstance()) return;  // a later copy destroys its own object
  // Reached only after a successful registration, so a duplicate neither starts the sequence nor
  // clears the platform when it is destroyed.
  isInstance_ = true;
}

void GPGSDemoScript::Start() {
  if (isInstance_) StartSequence("StartUp", StartUp());
}

// Clears the active platform only while it is still this object's adapter; one activated elsewhere
// stays.
void GPGSDemoScript::OnDestroy() {
  // instance_ already reads null here (a destroyed object reads as absent at once).
  if (!isInstance_) return;
  // The front end lives as long as the program; its platform goes with it (an engine's end).
  if (adapter && GameService::Active() == adapter.get()) GameService::Activate(nullptr);
}

eng::Sequence GPGSDemoScript::StartUp() {
  co_await eng::wait::Seconds(kSurviveLoadsAfter);
  eng::DontDestroyOnLoad(gameObject());
  co_await eng::wait::Seconds(kActivateAfter);
  if (adapter) {
    adapter->SetDebugLog(true);
    GameService::Activate(adapter);
  }
  // Must precede login(): a service may complete the sign-in inside the Authenticate call, as
  // LocalGameService does, and the callback's postScore reads this id.
  leaderboard = leaderboardBestScore;
  if (!Authenticated()) login();
}

bool GPGSDemoScript::Authenticated() const {
  const GameService* s = GameService::Active();
  return s && s->IsAuthenticated();
}

void GPGSDemoScript::login() {
  GameService* s = GameService::Active();
  if (!s) {
    eng::Log::Info("Login failed");
    return;
  }
  // The callback may outlive this object, so it holds a Ref and tests it before posting.
  eng::Ref<GPGSDemoScript> self = this;
  s->Authenticate([self](bool success) {
    if (!success) {
      eng::Log::Info("Login failed");
      return;
    }
    eng::Log::Info("Login Sucess");
    if (self) self->postScore(eng::PlayerPrefs::GetInt(kHighScoreKey, kHighScoreDefault));
  });
}

void GPGSDemoScript::postScore(std::int64_t score) {
  // A true result also proves that Active() is not null, which the next statement relies on.
  if (!Authenticated()) return;
  GameService::Active()->ReportScore(
      score, leaderboard, [](bool success) { eng::Log::Info(success ? "Add Score Sucess" : "Add Score Fail"); });
}

void GPGSDemoScript::postAchievement(const std::string& achID, double progress) {
  if (!Authenticated()) return;
  GameService::Active()->ReportProgress(
      achID, progress, [](bool success) { eng::Log::Info("postAchievement Result : {}", success ? "True" : "False"); });
}

void GPGSDemoScript::WaveClearAchievementCheck(int num) {
  eng::Log::Info("WaveClearAchievementCheck");
  const std::string* id = nullptr;
  switch (num) {
    case 1:
      id = &achievementClearWave10;
      break;
    case 2:
      id = &achievementClearWave20;
      break;
    case 3:
      id = &achievementClearWave30;
      break;
    case 4:
      id = &achievementClearWave40;
      break;
    default:
      return;  // the bosses of waves 50 and 60 have no achievement
  }
  postAchievement(*id, 100.0);
}

void GPGSDemoScript::postLegendaryAch() { postAchievement(achievementLEGENDARYWEAPON, 100); }

void GPGSDemoScript::displayLeaderboard() {
  // No sign-in check here, unlike the two reports; the service decides whether its screen opens.
  if (GameService* s = GameService::Active())
    s->ShowLeaderboardUI(leaderboard);
  else
    eng::Log::Info("displayLeaderboard: no game service is active yet");
}

void GPGSDemoScript::displayAchievement() {
  if (GameService* s = GameService::Active())
    s->ShowAchievementsUI();
  else
    eng::Log::Info("displayAchievement: no game service is active yet");
}
