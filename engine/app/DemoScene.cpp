#include "engine/app/DemoScene.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/app/App.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace eng {
namespace {

constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr float kGroundY = -2.9f;          // the ground line of the play scene
constexpr float kCameraY = 3.4f;           // puts the ground in the lower fifth of the view
constexpr float kTextPixelsPerUnit = 60;   // 540-pixel-wide view: text drawn 1:1

Color Rgb(int r, int g, int b, int a = 255) { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }

GameObject* SpriteObject(const char* name, const Sprite* sprite, Vec2 at, int order, Color color = Color::White(),
                         Transform* parent = nullptr) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(Vec3(at));
  auto* r = go->AddComponent<SpriteRenderer>(sprite, color);
  r->SetSortingOrder(order);
  return go;
}

// A text line drawn with SDL_ttf into a sprite: white with a dark outline, pivot at its centre.
// Null (logged) when the font cannot be read.
const Sprite* TextSprite(const std::string& name, const std::string& text, int pointSize, Color fill) {
  // Made once per process (the atlas keeps them); asking the atlas would read its index.
  static std::map<std::string, const Sprite*> made;
  if (auto it = made.find(name); it != made.end()) return it->second;
  SpriteAtlas& atlas = SpriteAtlas::Main();
  if (TTF_WasInit() == 0 && TTF_Init() != 0) {
    Log::Error("demo: cannot start the font renderer: {}", TTF_GetError());
    return nullptr;
  }
  TTF_Font* font = TTF_OpenFont(kFontPath, pointSize);
  if (!font) {
    Log::Error("demo: cannot open the font {}: {}", kFontPath, TTF_GetError());
    return nullptr;
  }
  const int outline = std::max(2, pointSize / 12);
  const SDL_Color dark{20, 16, 30, 255};
  const SDL_Color light{static_cast<Uint8>(fill.r * 255), static_cast<Uint8>(fill.g * 255),
                        static_cast<Uint8>(fill.b * 255), 255};
  TTF_SetFontOutline(font, outline);
  SDL_Surface* back = TTF_RenderUTF8_Blended(font, text.c_str(), dark);
  TTF_SetFontOutline(font, 0);
  SDL_Surface* front = TTF_RenderUTF8_Blended(font, text.c_str(), light);
  TTF_CloseFont(font);
  if (!back || !front) {
    if (back) SDL_FreeSurface(back);
    if (front) SDL_FreeSurface(front);
    Log::Error("demo: cannot draw the text '{}'", text);
    return nullptr;
  }
  SDL_Rect inner{outline, outline, front->w, front->h};
  SDL_SetSurfaceBlendMode(front, SDL_BLENDMODE_BLEND);
  SDL_BlitSurface(front, nullptr, back, &inner);
  SDL_FreeSurface(front);
  const int w = back->w, h = back->h;
  Texture* tex = atlas.AddTexture(Texture::FromSurface(back, name));
  Sprite s;
  s.name = name;
  s.texture = tex;
  s.rect = {0, 0, static_cast<float>(w), static_cast<float>(h)};
  s.pixelsPerUnit = kTextPixelsPerUnit;
  return made[name] = atlas.AddSprite(std::move(s));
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

// Flashes its sprite when a pointer goes down on it, and offers itself to scripts as the named
// control `controlName` (pressed where it is drawn, so a scripted press takes the finger's path).
class DemoButton : public Behaviour {
 public:
  std::string controlName = "play";  // the name scripts press it by
  float flashSeconds = 0.25f;        // how long a press shows

  int presses() const { return presses_; }
  void OnEnable() override {
    token_ = Input::RegisterControl(controlName, {[this]() -> std::optional<Vec2> { return CanvasCentre(); }});
  }
  void OnDisable() override { Input::UnregisterControl(token_); }
  void Update() override {
    auto* r = gameObject()->GetComponent<SpriteRenderer>();
    const std::optional<Rect> area = CanvasRect();
    for (const PointerEvent& e : Input::PointerEvents())
      if (e.phase == EPointerPhase::Down && area && area->Contains(e.position)) {
        ++presses_;
        flashLeft_ = flashSeconds;
        Log::Info("demo: {} pressed by pointer {} (press {})", controlName, e.id, presses_);
      }
    flashLeft_ = std::max(0.f, flashLeft_ - Time::UnscaledDeltaTime());
    if (r) r->material()->SetFloat(Material::kFlashAmount, flashLeft_ > 0 ? 0.6f : 0.f);
  }

 private:
  // The sprite's bounds in canvas units (null without a camera).
  std::optional<Rect> CanvasRect() const {
    Camera* cam = Camera::Main();
    auto* r = gameObject()->GetComponent<SpriteRenderer>();
    if (!cam || !r) return std::nullopt;
    const Rect b = r->bounds();
    const Vec3 lo = cam->WorldToScreenPoint({b.x, b.y, 0});
    const Vec3 hi = cam->WorldToScreenPoint({b.x + b.w, b.y + b.h, 0});
    const Vec2 a = Screen::ViewToCanvas({lo.x, lo.y}), c = Screen::ViewToCanvas({hi.x, hi.y});
    return Rect{a.x, a.y, c.x - a.x, c.y - a.y};
  }
  std::optional<Vec2> CanvasCentre() const {
    const std::optional<Rect> r = CanvasRect();
    return r ? std::optional<Vec2>(r->Center()) : std::nullopt;
  }

  int token_ = 0;
  int presses_ = 0;
  float flashLeft_ = 0;
};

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

  // Title and a label where the thumb buttons go.
  if (const Sprite* title = TextSprite("demo/title", "STORMFANG", 64, Color::White()))
    SpriteObject("Title", title, {0, 10.3f}, 100);
  if (const Sprite* sub = TextSprite("demo/subtitle", "engine demo", 30, Rgb(255, 230, 120)))
    SpriteObject("Subtitle", sub, {0, 9.3f}, 100);
  const Sprite* button = atlas.CreateSolidSprite("demo/button", 300, 110, Color::White());
  GameObject* play = SpriteObject("PlayButton", button, {0, -3.9f}, 90, Rgb(240, 140, 40));
  play->AddComponent<DemoButton>();
  cam->AddComponent<DemoQuit>();
  if (const Sprite* label = TextSprite("demo/play", "PLAY", 40, Color::White()))
    SpriteObject("Label", label, {0, 0}, 91, Color::White(), play->transform());
}

}  // namespace

void DemoScene::Register(int buildIndex) { SceneManager::AddScene(buildIndex, kName, [] { Build(); }); }

void DemoScene::Build() { BuildWorld(); }

}  // namespace eng
