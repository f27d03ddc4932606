#pragma once
// A play field in miniature for the building tests: an engine with a fixed seed, a scratch
// preference store, the play screen's controller, the game manager, a hero standing in the middle
// lane and the spawner with no backgrounds. Buildings are made from small test floors (solid
// pictures of a known height) or from the shipped templates.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "game/buildings/Building.h"
#include "game/buildings/BuildingManager.h"
#include "game/buildings/BuildingServices.h"
#include "game/buildings/BuildingTemplates.h"
#include "game/buildings/Floor.h"
#include "game/buildings/FloorBreakEffect.h"
#include "game/play/Character.h"
#include "game/play/GameManager.h"
#include "game/play/PlayerController.h"
#include "game/play/RunState.h"
#include "game/save/PlayerInfo.h"
#include "game/ui/play/UIGameManager.h"
#include "tests/support/PlayEventLog.h"

namespace buildings_test {

// Counts what a floor asks of its break effect.
class CountingEffect : public FloorBreakEffect {
 public:
  int brokenEffects = 0, brokenSounds = 0, hitSounds = 0, groundSounds = 0;
  void BrokenEffect() override { ++brokenEffects; }
  void BrokenSound() override { ++brokenSounds; }
  void HitSound() override { ++hitSounds; }
  void OnGroundSound() override { ++groundSounds; }
};

struct TestFloor {
  float height = 1.5f;  // units
  EFloorType type = EFloorType::NONE;
  float hpRatio = 1;
  bool isOnePunch = false;
};

class BuildingTest : public ::testing::Test {
 protected:
  static constexpr double kDt = 1.0 / 60.0;

  void SetUp() override {
    eng::PlayerPrefs::OpenTemporary();
    engine.emplace();
    eng::Random::InitState(20240501);
    eng::Time::SetTimeScale(1);
    BuildingServices::Reset();
    BuildingTemplates::SetupLayers();
    ui = eng::GameObject::Create("UIGameManager")->AddComponent<UIGameManager>();
    gm = eng::GameObject::Create("GameManager")->AddComponent<GameManager>();
    MakeHero();
    PlayerInfo::GetOrCreate()->selectStageNum = 0;
    Frames(1);  // the hero finds his body and weapon when the scene starts
  }
  void TearDown() override {
    engine.reset();
    eng::PlayerPrefs::Close();
    eng::Time::SetTimeScale(1);
    BuildingServices::Reset();
  }

  void MakeHero() {
    eng::GameObject* go = eng::GameObject::Create("Character");
    go->transform()->SetPosition({0, ConstValueGround(), 0});
    eng::GameObject::Create("Model", go->transform());
    auto* rb = go->AddComponent<eng::Rigidbody2D>();
    rb->SetBodyType(eng::ERigidbodyType2D::Kinematic);
    rb->SetMass(Character::kMass);
    rb->SetFreezeRotation(true);
    auto* box = go->AddComponent<eng::BoxCollider2D>(eng::Vec2{0.8f, 1.6f});
    box->SetOffset({0, 0.8f});
    box->SetIsTrigger(true);
    body = go->AddComponent<Character>();
    hero = go->AddComponent<PlayerController>();
  }
  static float ConstValueGround() { return -2.9f; }

  // The spawner, waking now with PlayerInfo's selectStageNum (no backgrounds unless given).
  BuildingManager* MakeManager(const std::vector<eng::Ref<eng::GameObject>>& backgrounds = {}) {
    return eng::Instantiate([backgrounds] {
             eng::GameObject* go = eng::GameObject::Create("BuildingManager");
             auto* m = go->AddComponent<BuildingManager>();
             m->backGroundObjs = backgrounds;
             return go;
           })
        ->GetComponent<BuildingManager>();
  }

  // A floor template: a solid picture `f.height` tall on a "Sprite" child, a trigger box on the
  // layer "Floor", the Floor and a counting break effect.
  static eng::Template FloorTemplate(TestFloor f = {}) {
    return [f] {
      eng::GameObject* go = eng::GameObject::Create("TestFloor");
      go->SetLayer(BuildingTemplates::kFloorLayer);
      eng::GameObject* model = eng::GameObject::Create("Sprite", go->transform());
      const std::string name = "test/floor/" + std::to_string(static_cast<int>(f.height * 100));
      const eng::Sprite* s = eng::SpriteAtlas::Main().Has(name)
                                 ? eng::SpriteAtlas::Main().Get(name)
                                 : eng::SpriteAtlas::Main().CreateSolidSprite(
                                       name, 906, static_cast<int>(f.height * 100), {0.6f, 0.5f, 0.4f, 1}, {0.5f, 0});
      model->AddComponent<eng::SpriteRenderer>(s);
      auto* box = go->AddComponent<eng::BoxCollider2D>(eng::Vec2{9.06f, f.height});
      box->SetOffset({0, f.height / 2});
      box->SetIsTrigger(true);
      auto* floor = go->AddComponent<Floor>();
      floor->myType = f.type;
      floor->hpRatio = f.hpRatio;
      floor->isOnePunch = f.isOnePunch;
      floor->isFlipXRandom = false;
      go->AddComponent<CountingEffect>();
      return go;
    };
  }

  struct BuildingSetup {
    EBuilding kind = EBuilding::NONE;
    EFloorAnchor anchor = EFloorAnchor::ALL;
    bool inverse = false;
    std::vector<eng::Template> floors;
    float offset = 0;
  };
  static eng::Template BuildingTemplate(BuildingSetup s) {
    return [s = std::move(s)] {
      eng::GameObject* go = eng::GameObject::Create("TestBuilding");
      go->SetLayer(BuildingTemplates::kBuildingLayer);
      auto* rb = go->AddComponent<eng::Rigidbody2D>();
      rb->SetFreezeRotation(true);
      go->AddComponent<eng::BoxCollider2D>(eng::Vec2{Building::kColliderWidth, 1});
      auto* b = go->AddComponent<Building>();
      b->myBuildingType = s.kind;
      b->floorAnchor = s.anchor;
      b->floorAnchorInverse = s.inverse;
      b->floorObjs = s.floors;
      b->offset = s.offset;
      b->templateName = "test";
      return go;
    };
  }
  // A building of `floorCount` plain floors at height y, listed with the spawner when there is one.
  Building* Spawn(BuildingSetup s, float y = 13.1f) {
    Building* b = eng::Instantiate<Building>(BuildingTemplate(std::move(s)), {0, y, 0}, 0);
    if (BuildingManager* bm = BuildingManager::Instance()) bm->AddBuilding(b);
    return b;
  }
  Building* SpawnPlain(int floorCount, float y = 13.1f, EFloorAnchor anchor = EFloorAnchor::ALL, bool inverse = false) {
    BuildingSetup s;
    s.anchor = anchor;
    s.inverse = inverse;
    for (int i = 0; i < floorCount; ++i) s.floors.push_back(FloorTemplate());
    return Spawn(std::move(s), y);
  }
  static CountingEffect* Effect(Floor* f) { return f->gameObject()->GetComponent<CountingEffect>(); }

  void Frames(int n, double dt = kDt) {
    for (int i = 0; i < n; ++i) engine->Tick(dt);
  }
  // Runs frames until `pred` holds; false when it did not within `maxFrames`.
  template <typename Pred>
  bool RunUntil(Pred pred, int maxFrames = 2000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (pred()) return true;
      engine->Tick(kDt);
    }
    return pred();
  }

  std::optional<eng::Engine> engine;
  UIGameManager* ui = nullptr;
  GameManager* gm = nullptr;
  PlayerController* hero = nullptr;
  Character* body = nullptr;
};

}  // namespace buildings_test
