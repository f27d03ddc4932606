#include "engine/app/DemoScene.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/app/StateDump.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace eng {
namespace {

constexpr float kGroundY = -2.9f;  // the ground line of the play scene
constexpr float kCameraY = 3.4f;   // puts the ground in the lower fifth of the view

Color Rgb(int r, int g, int b, int a = 255) { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }

GameObject* SpriteObject(const char* name, const Sprite* sprite, Vec2 at, int order, Color color = Color::White(),
                         Transform* parent = nullptr) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(Vec3(at));
  auto* r = go->AddComponent<SpriteRenderer>(sprite, color);
  r->SetSortingOrder(order);
  return go;
}

// Sways its object left and right and bobs it: proof that frames advance in a screenshot series.
class DemoSway : public Behaviour {
 public:
  float amplitude = 0.35f;  // world units each side
  float speed = 1.5f;       // radians per second of scaled time
  void Start() override { origin_ = transform()->localPosition(); }
  void Update() override {
    const float t = static_cast<float>(Time::TimeSinceStart()) * speed;
    transform()->SetLocalPosition(origin_ + Vec3(std::sin(t) * amplitude, std::fabs(std::sin(t * 2)) * 0.15f, 0));
  }

 private:
  Vec3 origin_;
};

// The demo's PLAY button: a click bursts sparks and flashes the hero. It offers itself to scripts as
// the named control `controlName`, pressed at its centre, so a scripted press takes a finger's path
// through the event system.
class DemoPlayButton : public Behaviour {
 public:
  std::string controlName = DemoScene::kControlName;  // the name scripts press it by
  float flashSeconds = 0.25f;                         // how long the hero flashes after a click
  int burstCount = 40;                                // sparks per click
  Ref<ParticleSystem> sparks;
  Ref<SpriteRenderer> hero;
  std::vector<Ref<Rigidbody2D>> crates;

  int clicks() const { return clicks_; }
  void OnEnable() override {
    // What a test or bot can read of the demo: clicks and where the crates are.
    StateDump::AddField("demo", [this] {
      nlohmann::json list = nlohmann::json::array();
      for (const Ref<Rigidbody2D>& body : crates)
        if (body) list.push_back({{"x", body->position().x}, {"y", body->position().y}});
      return nlohmann::json{{"clicks", clicks_}, {"crates", list}};
    });
    token_ =
        Input::RegisterControl(controlName, {[this]() -> std::optional<Vec2> {
                                 return Vec2(transform()->position().xy());  // canvas units: the pivot is the centre
                               }});
    if (auto* b = gameObject()->GetComponent<Button>()) click_ = b->onClick.Subscribe([this] { OnClick(); });
  }
  void OnDisable() override {
    StateDump::RemoveField("demo");
    Input::UnregisterControl(token_);
    if (auto* b = gameObject()->GetComponent<Button>()) b->onClick.Unsubscribe(click_);
  }
  void Update() override {
    flashLeft_ = std::max(0.f, flashLeft_ - Time::UnscaledDeltaTime());
    if (hero) hero->material()->SetFloat(Material::kFlashAmount, flashLeft_ > 0 ? 0.7f : 0.f);
  }

 private:
  void OnClick() {
    ++clicks_;
    flashLeft_ = flashSeconds;
    if (sparks) sparks->Emit(burstCount);
    Log::Info("demo: {} clicked ({} so far)", controlName, clicks_);
    StateDump::Event("click", {{"control", controlName}, {"clicks", clicks_}});
  }

  int token_ = 0;
  Event<>::Token click_ = 0;
  int clicks_ = 0;
  float flashLeft_ = 0;
};

RectTransform* UiBox(const char* name, RectTransform* parent, Vec2 anchor, Vec2 pos, Vec2 size) {
  RectTransform* rt = RectTransform::Create(name, parent);
  rt->SetAnchors(anchor, anchor);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(pos);
  return rt;
}

Text* Label(RectTransform* rt, const std::string& text, int size, Color color) {
  auto* t = rt->gameObject()->AddComponent<Text>();
  t->SetText(text);
  t->SetFontSize(size);
  t->SetColor(color);
  t->SetAlignment(ETextAnchor::MiddleCenter);
  t->SetHorizontalOverflow(EHorizontalWrapMode::Overflow);
  t->SetOutline(true);
  t->SetOutlineColor(Rgb(20, 16, 30));
  t->SetOutlineWidth(std::max(4, size / 14));
  t->SetRaycastTarget(false);
  return t;
}

// Escape (the back key) leaves the demo, as it leaves the game from the lobby.
class DemoQuit : public Behaviour {
 public:
  void Update() override {
    if (Input::GetKeyDown(SDLK_ESCAPE)) App::Quit();
  }
};

void BuildWorld() {
  SpriteAtlas& atlas = SpriteAtlas::Main();
  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform()->SetPosition({0, kCameraY, -10});
  cam->AddComponent<Camera>()->SetBackgroundColor(Rgb(120, 186, 226));

  // Distant hills and the ground, lower in contrast than what stands on them.
  const Sprite* hill = atlas.CreateSolidSprite("demo/hill", 420, 300, Color::White(), {0.5f, 0.f});
  SpriteObject("Hill", hill, {-2.6f, kGroundY}, -20, Rgb(104, 160, 110));
  SpriteObject("Hill", hill, {2.9f, kGroundY}, -20, Rgb(92, 148, 100))->transform()->SetLocalScale({1.4f, 0.8f, 1});
  const Sprite* ground = atlas.CreateSolidSprite("demo/ground", 1000, 500, Color::White(), {0.5f, 1.f});
  SpriteObject("Ground", ground, {0, kGroundY}, -10, Rgb(96, 70, 48));
  const Sprite* grass = atlas.CreateSolidSprite("demo/grass", 1000, 24, Color::White(), {0.5f, 1.f});
  SpriteObject("Grass", grass, {0, kGroundY + 0.12f}, -9, Rgb(70, 150, 60));

  // The ground is solid: a static box whose top is the ground line.
  GameObject* groundBody = GameObject::Create("GroundBody");
  groundBody->transform()->SetPosition({0, kGroundY - 2.5f, 0});
  groundBody->AddComponent<BoxCollider2D>(Vec2{20, 5});

  // Crates dropped on the side lanes: dynamic boxes that fall, hit the ground and tumble.
  const Sprite* crate = atlas.CreateSolidSprite("demo/crate", 90, 90, Color::White());
  const Sprite* band = atlas.CreateSolidSprite("demo/crateBand", 90, 16, Color::White());
  struct Drop {
    float x, y, degrees;
  };
  std::vector<Ref<Rigidbody2D>> crates;
  for (const Drop& d : {Drop{2.8f, 1.6f, 25.f}, Drop{-2.6f, 0.2f, -10.f}, Drop{-2.9f, 3.2f, 40.f}}) {
    GameObject* c = SpriteObject("Crate", crate, {d.x, d.y}, 15, Rgb(186, 130, 64));
    c->transform()->SetLocalRotation(d.degrees);
    SpriteObject("Band", band, {0, 0}, 16, Rgb(120, 80, 40), c->transform());
    c->AddComponent<BoxCollider2D>(Vec2{0.9f, 0.9f})->SetBounciness(0.2f);
    Rigidbody2D* body = c->AddComponent<Rigidbody2D>();
    body->SetMass(20);
    crates.emplace_back(body);
  }

  // Lane markers at the hero's three lanes.
  const Sprite* lane = atlas.CreateSolidSprite("demo/lane", 90, 14, Color::White());
  for (float x : {-2.8f, 0.f, 2.8f}) SpriteObject("Lane", lane, {x, kGroundY - 0.25f}, -8, Rgb(230, 210, 150));

  // A building of three floors.
  const Sprite* floorBody = atlas.CreateSolidSprite("demo/floor", 860, 140, Color::White());
  const Sprite* window = atlas.CreateSolidSprite("demo/window", 110, 70, Color::White());
  const Color floorColors[] = {Rgb(176, 92, 70), Rgb(196, 120, 84), Rgb(214, 160, 90)};
  GameObject* building = GameObject::Create("Building");
  building->transform()->SetPosition({0, 3.6f, 0});
  for (int i = 0; i < 3; ++i) {
    GameObject* f = SpriteObject("Floor", floorBody, {0, i * 1.5f}, 10, floorColors[i], building->transform());
    for (float wx : {-3.0f, -1.0f, 1.0f, 3.0f})
      SpriteObject("Window", window, {wx, 0.1f}, 11, i == 2 ? Rgb(120, 240, 255) : Rgb(250, 236, 170), f->transform());
  }

  // Sparks bursting from the lowest floor, as a hit would make them.
  GameObject* sparks = GameObject::Create("Sparks");
  sparks->transform()->SetPosition({0, 2.9f, 0});
  auto* ps = sparks->AddComponent<ParticleSystem>();
  ps->duration = 1.f;
  ps->rateOverTime = 0;
  ps->bursts = {{0.8f, 28}};
  ps->shape = EParticleShape::Circle;
  ps->radius = 0.3f;
  ps->startLifetime = {0.5f, 0.9f};
  ps->startSpeed = {2.5f, 5.5f};
  ps->startSize = {0.12f, 0.3f};
  ps->startColor = Rgb(255, 236, 120);
  ps->startColor2 = Rgb(255, 140, 40);
  ps->gravityModifier = 0.6f;
  ps->simulationSpace = ESimulationSpace::World;
  ps->SetSortingOrder(50);

  // The hero stand-in: a body and a head in the middle lane.
  const Sprite* body = atlas.CreateSolidSprite("demo/hero", 80, 110, Color::White(), {0.5f, 0.f});
  GameObject* hero = SpriteObject("Hero", body, {0, kGroundY}, 20, Rgb(60, 80, 200));
  const Sprite* head = atlas.CreateSolidSprite("demo/head", 64, 56, Color::White(), {0.5f, 0.f});
  SpriteObject("Head", head, {0, 1.1f}, 21, Rgb(250, 210, 170), hero->transform());
  hero->AddComponent<DemoSway>();

  // The screen canvas: a title, and a button where the thumb controls go.
  auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
  GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  RectTransform* root = canvas->rectTransform();
  Label(UiBox("Title", root, {0.5f, 1.f}, {0, -200}, {1200, 220}), "STORMFANG", 170, Color::White());
  Label(UiBox("Subtitle", root, {0.5f, 1.f}, {0, -350}, {1200, 100}), "engine demo", 80, Rgb(255, 230, 120));
  RectTransform* buttonRt = UiBox("PlayButton", root, {0.5f, 0.f}, {0, 150}, {560, 200});
  buttonRt->gameObject()->AddComponent<Image>()->SetColor(Rgb(240, 140, 40));
  buttonRt->gameObject()->AddComponent<Button>();
  auto* play = buttonRt->gameObject()->AddComponent<DemoPlayButton>();
  play->sparks = Ref<ParticleSystem>(ps);
  play->hero = Ref<SpriteRenderer>(hero->GetComponent<SpriteRenderer>());
  play->crates = crates;
  RectTransform* labelRt = RectTransform::Create("Label", buttonRt);
  labelRt->SetAnchors({0, 0}, {1, 1});
  labelRt->SetSizeDelta({0, 0});
  Label(labelRt, "PLAY", 110, Color::White());
  cam->AddComponent<DemoQuit>();
}

}  // namespace

void DemoScene::Register(int buildIndex) {
  SceneManager::AddScene(buildIndex, kName, [] { Build(); });
}

void DemoScene::Build() { BuildWorld(); }

}  // namespace eng
