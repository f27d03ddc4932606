/*
 * Steps through a list of effect templates and spawns the current one from mouse or keyboard
 * input. Update turns input into ClickAt, Next, Previous or SpawnCurrent, and each step redraws
 * the label. The index stays within the list because both steps wrap, and an empty list makes them
 * do nothing.
 */
#include "game/play/GameManagerd.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"

void GameManagerd::Start() { Refresh(); }

std::string GameManagerd::Label() const {
  if (fx_prefabs.empty()) return {};
  // The index counts from 0 and the label from 1, so index 0 reads "[1] " followed by the name.
  return "[" + std::to_string(index_fx + 1) + "] " + fx_prefabs[static_cast<std::size_t>(index_fx)].name;
}

void GameManagerd::Refresh() {
  if (text_fx_name) text_fx_name->SetText(Label());
}

void GameManagerd::Next() {
  if (fx_prefabs.empty()) return;
  index_fx = (index_fx + 1) % static_cast<int>(fx_prefabs.size());
  Refresh();
}

void GameManagerd::Previous() {
  if (fx_prefabs.empty()) return;
  const int n = static_cast<int>(fx_prefabs.size());
  // Adding n keeps the remainder from going negative: with 15 entries, index 0 gives (0 - 1 + 15)
  // % 15 = 14, the last one.
  index_fx = (index_fx - 1 + n) % n;
  Refresh();
}

eng::GameObject* GameManagerd::SpawnCurrent(eng::Vec2 at) {
  if (fx_prefabs.empty()) return nullptr;
  const eng::Template& t = fx_prefabs[static_cast<std::size_t>(index_fx)].make;
  return t ? eng::Instantiate(t, eng::Vec3{at.x, at.y, 0}, 0) : nullptr;
}

void GameManagerd::SendGo(eng::GameObject* g) {
  if (!g) return;
  for (eng::Component* c : g->GetComponents<eng::Component>())
    if (auto* r = dynamic_cast<IPreviewMessageReceiver*>(c)) r->OnPreviewMessage("Go");
}

void GameManagerd::ClickAt(eng::Vec2 world) {
  // The background lies under everything: any other object at the point takes the click.
  eng::Collider2D* c = nullptr;
  for (eng::Collider2D* hit : eng::Physics2D::OverlapPointAll(world)) {
    // The pick is replaced only while it is the backdrop, so the first other object found is kept
    // whatever the order of hits.
    if (!c || c->gameObject()->name() == "BG") c = hit;
  }
  if (!c) return;
  eng::GameObject* g = c->gameObject();
  const std::string& name = g->name();
  if (name == "BG") {
    SpawnCurrent(world);
  } else if (name == "UI-arrow-right") {
    SendGo(g);
    Next();
  } else if (name == "UI-arrow-left") {
    SendGo(g);
    Previous();
  } else if (name == "Instructions") {
    eng::Destroy(g);
  }
}

void GameManagerd::Update() {
  if (eng::Input::GetMouseButtonDown(0)) {
    if (eng::Camera* cam = eng::Camera::Main()) {
      const eng::Vec2 m = eng::Input::mousePosition();
      // Mouse positions are in screen units, while colliders and spawns use world units.
      const eng::Vec3 w = cam->ScreenToWorldPoint({m.x, m.y, 0});
      ClickAt(w.xy());
    }
  }
  if (eng::Input::GetKeyDown("z") || eng::Input::GetKeyDown("Left")) {
    // The keys send the same message as a click, so the arrow plays its press either way.
    SendGo(eng::GameObject::Find("UI-arrow-left"));
    Previous();
  }
  if (eng::Input::GetKeyDown("x") || eng::Input::GetKeyDown("Right")) {
    SendGo(eng::GameObject::Find("UI-arrow-right"));
    Next();
  }
  if (eng::Input::GetKeyDown("Space")) SpawnCurrent({0, 0});
}
