#include "game/ui/play/PlayScreen.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/ScreenBuilder.h"
#include "game/ui/ScreenLibrary.h"
#include "game/ui/play/ThumbButton.h"
#include "game/ui/play/UIGameManager.h"

namespace {

using EPart = LayoutNeed::EPart;

constexpr int kHeartSlots = 4;  // three hearts and the pet's bonus heart
constexpr const char* kLabels[] = {"Score",      "Wave",      "FloorBarHp", "Combo",
                                   "WaveBanner", "StageName", "BossBanner", "EndBanner"};
constexpr const char* kThumbs[] = {"left", "right", "shield", "jump", "attack", "pause"};

std::string HeartName(int i) { return "Heart" + std::to_string(i); }

}  // namespace

std::vector<LayoutNeed> PlayScreen::Needs() {
  std::vector<LayoutNeed> needs;
  for (const char* name : kLabels) needs.push_back({name, EPart::Text});
  for (int i = 0; i < kHeartSlots; ++i) needs.push_back({HeartName(i), EPart::Image});
  needs.push_back({"FloorBar", EPart::Any});
  needs.push_back({"FloorBarFill", EPart::Image});
  for (const char* name : kThumbs) needs.push_back({name, EPart::Image});
  return needs;
}

eng::GameObject* BuildPlayScreen() {
  eng::GameObject::Create("EventSystem")->AddComponent<eng::EventSystem>();
  const BuiltScreen screen = ScreenBuilder::Build(ScreenLibrary::Get(PlayScreen::kLayout, PlayScreen::Needs()));
  eng::GameObject* canvasObj = screen.root();
  auto* ui = canvasObj->AddComponent<UIGameManager>();
  ui->runFlow = true;

  ui->scoreText = screen.Get<eng::Text>("Score");
  ui->waveText = screen.Get<eng::Text>("Wave");
  for (int i = 0; i < kHeartSlots; ++i) ui->hearts.emplace_back(screen.Get<eng::Image>(HeartName(i)));
  ui->floorBarObj = screen.Find("FloorBar");
  ui->floorBarFill = screen.Get<eng::Image>("FloorBarFill");
  ui->floorBarText = screen.Get<eng::Text>("FloorBarHp");
  ui->comboText = screen.Get<eng::Text>("Combo");
  ui->waveBannerText = screen.Get<eng::Text>("WaveBanner");
  ui->stageNameText = screen.Get<eng::Text>("StageName");
  ui->bossText = screen.Get<eng::Text>("BossBanner");
  ui->endText = screen.Get<eng::Text>("EndBanner");

  auto thumb = [&](const char* name) { return screen.Find(name)->AddComponent<ThumbButton>(); };
  thumb("left")->onDown = [ui] { ui->MoveLeft(); };
  thumb("right")->onDown = [ui] { ui->MoveRight(); };
  ThumbButton* shield = thumb("shield");
  shield->onDown = [ui] { ui->ShieldOn(); };
  shield->onUp = [ui] { ui->ShieldOff(); };
  ThumbButton* jump = thumb("jump");
  jump->onDown = [ui] { ui->JumpReady(); };
  jump->onUp = [ui] { ui->Jump(); };
  thumb("attack")->onDown = [ui] { ui->Attack(); };  // one strike per press; the X key strikes every frame it is held
  thumb("pause")->onDown = [ui] { ui->GamePause(); };
  return canvasObj;
}
