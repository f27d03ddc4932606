/*
 * Shows a start screen and leads from it into the play scene. Build attaches the behaviour to the
 * layout's root and connects the start button to GoGameScene, which settles the stage and then
 * raises the loading cover, whose callback loads the scene.
 */
#include "game/scenes/StandInLobby.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/save/PlayerInfo.h"
#include "game/scenes/GameScenes.h"
#include "game/ui/ScreenBuilder.h"
#include "game/ui/ScreenLibrary.h"
#include "game/ui/lobby/FrontUI.h"

namespace StandInLobby {
namespace {

class StandInLobbyScreen : public eng::Behaviour {
 public:
  void Start() override { FrontUI::GetOrCreate()->LoadingOff(); }
  void GoGameScene() {
    // The scene stays up while the cover comes on, so a second click could otherwise start another
    // load. The flag is not reset; a new lobby starts with a fresh one.
    if (started_) return;
    started_ = true;
    PlayerInfo* info = PlayerInfo::GetOrCreate();
    if (info->selectStageNum < 0) info->selectStageNum = 0;  // the tutorial is played once
    FrontUI::GetOrCreate()->LoadingOn([] { eng::SceneManager::LoadScene(GameScenes::kPlay); }, 0.5f);
  }

 private:
  bool started_ = false;
};

}  // namespace

std::vector<LayoutNeed> Needs() { return {{"StandInStart", LayoutNeed::EPart::Button}}; }

void Build() {
  eng::GameObject::Create("EventSystem")->AddComponent<eng::EventSystem>();
  const BuiltScreen screen = ScreenBuilder::Build(ScreenLibrary::Get(kLayout, Needs()));
  auto* lobby = screen.root()->AddComponent<StandInLobbyScreen>();
  if (auto* start = screen.Get<eng::Button>("StandInStart"))
    start->onClick.Subscribe([lobby] { lobby->GoGameScene(); });
}

}  // namespace StandInLobby
