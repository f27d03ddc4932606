// playshots: the game with one more option, --stage-moment NAME, that brings the play screen to a
// moment hard to reach by input within a few seconds, by raising what play itself raises (floor
// hits of each kind, combos, coins, the boss wave's loss, the last boss beaten). The screen that
// is pictured is the game's own, reacting as in a run. Used with --screenshot for the pictures in
// docs/screenshots (scripts/play-screenshots.sh); not shipped.
//   hud    a combo, floating numbers of all three kinds and a coin flight over a running wave
//   offer  the last heart lost in a boss wave: the continue offer
//   clear  the last boss beaten: the game-clear show with the credits
#include <CLI/CLI.hpp>
#include <string>

#include "engine/app/App.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/buildings/Building.h"
#include "game/buildings/BuildingManager.h"
#include "game/buildings/Floor.h"
#include "game/buildings/StageInfo.h"
#include "game/play/GameManager.h"
#include "game/play/PlayEvents.h"
#include "game/play/PlayerController.h"
#include "game/play/RunState.h"
#include "game/scenes/GameOptions.h"
#include "game/scenes/GameScenes.h"
#include "game/ui/play/GetItemDirection.h"
#include "game/ui/play/UIGameManager.h"

namespace {

std::string& Moment() {
  static std::string moment;
  return moment;
}

// Lives across scene loads; acts once the run has started, counting frames from there.
class Stager : public eng::Behaviour {
 public:
  void Update() override {
    GameManager* gm = GameManager::Instance();
    UIGameManager* ui = UIGameManager::Instance();
    BuildingManager* bm = BuildingManager::Instance();
    if (!gm || !ui || !bm || !gm->IsGameStart()) return;
    ++frame_;
    if (Moment() == "hud") Hud(gm, ui, bm);
    if (Moment() == "offer" && frame_ == 30) Offer(bm);
    if (Moment() == "clear" && frame_ == 30) PlayEvents::Current().gameClear.Emit();
  }

 private:
  // Strikes as the hero lands them (his damage ±20 %, ×3 critical, a 40 % bonus hit), one every
  // eight frames, and a floor breaking with its coins.
  void Hud(GameManager* gm, UIGameManager* ui, BuildingManager* bm) {
    if (frame_ < 60 || frame_ > 100 || frame_ % 8) return;
    const Building* b = bm->spawnBuildingList.empty() ? nullptr : bm->spawnBuildingList.front().get();
    const PlayerController* hero = PlayerController::Instance();
    if (!b || b->floorList.empty() || !hero) return;
    const eng::Vec3 at{hero->transform()->position().x, b->floorList.front()->transform()->position().y + 0.5f, 0};
    PlayEvents& ev = PlayEvents::Current();
    const int k = frame_ / 8;
    const BigInteger damage = hero->MyDamage() * (90 + (k * 37) % 30) / 100;
    gm->AddCombo();
    if (k % 2 == 0)
      ev.criticalDamageDealt.Emit(damage * 3, at);
    else
      ev.damageDealt.Emit(damage, at);
    ev.bonusDamageDealt.Emit(damage * 4 / 10, at + eng::Vec3{0, 0.9f, 0});
    if (frame_ == 80) {
      gm->AddScore(50);
      ev.coinsDropped.Emit(14);
      if (ui->getItemDirectionManager) ui->getItemDirectionManager->GetCoin();
    }
  }
  static void Offer(BuildingManager* bm) {
    for (auto& b : bm->spawnBuildingList)
      if (b) eng::Destroy(b->gameObject());
    bm->spawnBuildingList.clear();
    bm->SetBuildingLevel(10);
    if (StageInfo* theme = bm->selectStageInfo()) theme->SpawnBoss();
    RunState::Current().characterHp = 1;
    PlayEvents::Current().heroHit.Emit();
  }
  int frame_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  eng::App::AddOptions(GameOptions::AddTo);
  eng::App::AddOptions([](CLI::App& cli) {
    cli.add_option("--stage-moment", Moment(), "hud | offer | clear")->check(CLI::IsMember({"hud", "offer", "clear"}));
  });
  return eng::App::Run(argc, argv, [] {
    GameScenes::Startup();
    eng::GameObject* g = eng::GameObject::Create("Stager");
    g->AddComponent<Stager>();
    eng::DontDestroyOnLoad(g);
  });
}
