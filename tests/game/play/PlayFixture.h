#pragma once
// The play core in a small scene: an engine with a fixed seed, a scratch preference store, the play
// screen's controller, the hero and the camera rig as the play scene builds them, the game manager
// with its effects, and buildings of plain test floors (solid pictures of a known height, trigger
// boxes on "Floor"). Sounds of the play core are collected by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "game/buildings/Building.h"
#include "game/buildings/BuildingTemplates.h"
#include "game/buildings/Floor.h"
#include "game/play/CameraFollow.h"
#include "game/play/Character.h"
#include "game/play/GameManager.h"
#include "game/play/PlaySfx.h"
#include "game/play/PlayTemplates.h"
#include "game/play/PlayerController.h"
#include "game/play/RunState.h"
#include "game/play/WeaponBase.h"
#include "game/save/PlayerInfo.h"
#include "game/ui/play/UIGameManager.h"
#include "tests/support/PlayEventLog.h"

namespace play_test {

// A test building: `floors` plain floors of `floorHeight`.
struct BuildingSetup {
  int floors = 3;
  float floorHeight = 1.5f;
  EFloorAnchor anchor = EFloorAnchor::ALL;
  bool hold = true;  // kinematic and still: the building stays where it is put
};

class PlayTest : public ::testing::Test {
 protected:
  static constexpr double kDt = 1.0 / 60.0;
  static constexpr float kGround = -2.9f;

  void SetUp() override {
    eng::PlayerPrefs::OpenTemporary();
    engine.emplace();
    eng::Random::InitState(777);
    eng::Time::SetTimeScale(1);
    BuildingTemplates::SetupLayers();
    if (eng::SpriteAtlas::Main().assetDir() != SF_ASSET_DIR) eng::SpriteAtlas::Main().SetAssetDir(SF_ASSET_DIR);
    PlayerInfo::GetOrCreate()->selectStageNum = 0;
    sfxToken = SfxPlayed().Subscribe([this](std::string_view n) { sounds.emplace_back(n); });
    ui = eng::GameObject::Create("UIGameManager")->AddComponent<UIGameManager>();
    heroObj = BuildHero(nullptr, HeroLook{});
    hero = heroObj->GetComponent<PlayerController>();
    body = heroObj->GetComponent<Character>();
    rig = BuildCameraRig(heroObj->transform());
    gm = BuildGameManager(rig->transform())->GetComponent<GameManager>();
    Frames(2);  // the hero finds his parts when the scene starts; the rig measures its offsets
    hero->myWeapon->SetMyDamage(1000);
    sounds.clear();
  }
  void TearDown() override {
    SfxPlayed().Unsubscribe(sfxToken);
    engine.reset();
    eng::PlayerPrefs::Close();
    eng::Time::SetTimeScale(1);
  }

  void Frames(int n, double dt = kDt) {
    for (int i = 0; i < n; ++i) engine->Tick(dt);
  }
  void Seconds(double s) { Frames(static_cast<int>(std::lround(s / kDt))); }
  template <typename Pred>
  bool RunUntil(Pred pred, int maxFrames = 1200) {
    for (int i = 0; i < maxFrames; ++i) {
      if (pred()) return true;
      engine->Tick(kDt);
    }
    return pred();
  }

  int SoundCount(std::string_view name) const {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), name));
  }

  // A floor template `height` units tall with its pivot at the bottom.
  static eng::Template FloorTemplate(float height = 1.5f) {
    return [height] {
      eng::GameObject* go = eng::GameObject::Create("TestFloor");
      go->SetLayer(BuildingTemplates::kFloorLayer);
      eng::GameObject* model = eng::GameObject::Create("Sprite", go->transform());
      const std::string name = "play_test/floor/" + std::to_string(static_cast<int>(height * 100));
      eng::SpriteAtlas& atlas = eng::SpriteAtlas::Main();
      const eng::Sprite* s = atlas.Has(name) ? atlas.Get(name)
                                             : atlas.CreateSolidSprite(name, 906, static_cast<int>(height * 100),
                                                                       {0.5f, 0.6f, 0.4f, 1}, {0.5f, 0});
      model->AddComponent<eng::SpriteRenderer>(s);
      auto* box = go->AddComponent<eng::BoxCollider2D>(eng::Vec2{9.06f, height});
      box->SetOffset({0, height / 2});
      box->SetIsTrigger(true);
      auto* floor = go->AddComponent<Floor>();
      floor->isFlipXRandom = false;
      return go;
    };
  }

  // A building of plain floors whose lowest floor stands at `y`; hit points 10^6 per floor unless set.
  Building* SpawnBuilding(float y, BuildingSetup s = {}) {
    eng::Template t = [s] {
      eng::GameObject* go = eng::GameObject::Create("TestBuilding");
      go->SetLayer(BuildingTemplates::kBuildingLayer);
      auto* rb = go->AddComponent<eng::Rigidbody2D>();
      rb->SetFreezeRotation(true);
      go->AddComponent<eng::BoxCollider2D>(eng::Vec2{Building::kColliderWidth, 1});
      auto* b = go->AddComponent<Building>();
      b->floorAnchor = s.anchor;
      for (int i = 0; i < s.floors; ++i) b->floorObjs.push_back(FloorTemplate(s.floorHeight));
      b->templateName = "play_test";
      return go;
    };
    Building* b = eng::Instantiate<Building>(t, {0, y, 0}, 0);
    b->AllSetHp(BigInteger(1000000));
    if (s.hold) {
      b->rigidbody2D->SetIsKinematic(true);
      b->rigidbody2D->SetVelocity({0, 0});
    }
    return b;
  }
  static BigInteger Lost(const Floor* f) { return f->maxHp - f->nowHp(); }

  std::optional<eng::Engine> engine;
  UIGameManager* ui = nullptr;
  GameManager* gm = nullptr;
  eng::GameObject* heroObj = nullptr;
  PlayerController* hero = nullptr;
  Character* body = nullptr;
  eng::GameObject* rig = nullptr;
  std::vector<std::string> sounds;
  eng::Event<std::string_view>::Token sfxToken = 0;
};

}  // namespace play_test
