/*
 * Builds the opening screen and its animation in code. Needs names the layout nodes, Controller
 * keys those same names in a single clip, and BuildOpeningScreen puts the animator on the root and
 * hands it to GoMain. A node renamed in the layout has to be renamed in both Needs and Controller.
 */
#include "game/ui/lobby/Opening.h"

#include "engine/core/GameObject.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/ui/EventSystem.h"
#include "game/audio/AudioManager.h"
#include "game/ui/ScreenBuilder.h"
#include "game/ui/ScreenLibrary.h"
#include "game/ui/lobby/GoMain.h"

namespace {
using eng::EAnimProperty;
using EPart = LayoutNeed::EPart;

void Scale(eng::AnimationClip& clip, const std::string& path, float t, float s) {
  clip.Key(path, EAnimProperty::ScaleX, t, s).Key(path, EAnimProperty::ScaleY, t, s);
}
}  // namespace

std::vector<LayoutNeed> Opening::Needs() {
  return {{"OpeningLogo", EPart::Image}, {"OpeningSlash", EPart::Image}, {"OpeningGlow", EPart::Image}};
}

std::shared_ptr<const eng::AnimatorController> Opening::Controller() {
  auto clip = std::make_shared<eng::AnimationClip>("Opening", false);
  // Two equal keys hold a value: the slash stays at width 0 until 0.15 s, then opens to full width
  // by 0.45 s. The glow and logo below wait the same way, until 0.4 s and 0.35 s.
  clip->Key("OpeningSlash", EAnimProperty::ScaleX, 0, 0)
      .Key("OpeningSlash", EAnimProperty::ScaleX, 0.15f, 0)
      .Key("OpeningSlash", EAnimProperty::ScaleX, 0.45f, 1)
      .Key("OpeningSlash", EAnimProperty::Rotation, 0, -8);
  Scale(*clip, "OpeningGlow", 0, 0);
  Scale(*clip, "OpeningGlow", 0.4f, 0);
  Scale(*clip, "OpeningGlow", 0.7f, 1.1f);
  Scale(*clip, "OpeningGlow", 1.0f, 1);
  Scale(*clip, "OpeningLogo", 0, 0);
  Scale(*clip, "OpeningLogo", 0.35f, 0);
  Scale(*clip, "OpeningLogo", 0.65f, 1.2f);
  Scale(*clip, "OpeningLogo", 0.85f, 1);
  clip->Key("OpeningLogo", EAnimProperty::Rotation, 0.35f, -10)
      .Key("OpeningLogo", EAnimProperty::Rotation, 0.65f, 3)
      .Key("OpeningLogo", EAnimProperty::Rotation, 0.85f, 0)
      .Event(0.5f, "Strike");
  // The last key is at 1.0 s, so the longer length leaves the finished logo standing for another
  // 1.4 s.
  clip->SetLength(kLength);
  auto c = std::make_shared<eng::AnimatorController>();
  c->AddState("Opening", clip);
  return c;
}

eng::GameObject* BuildOpeningScreen() {
  eng::GameObject::Create("EventSystem")->AddComponent<eng::EventSystem>();
  const BuiltScreen screen = ScreenBuilder::Build(ScreenLibrary::Get(Opening::kLayout, Opening::Needs()));
  auto* anim = screen.root()->AddComponent<eng::Animator>(Opening::Controller());
  // Receives the clip's event at 0.5 s, while the logo is still growing; the name must match the
  // one given in Controller.
  anim->eventHandler = [](std::string_view e) {
    if (e == "Strike") AudioManager::GetOrCreate()->PlaySFX("player_lightning");
  };
  screen.root()->AddComponent<GoMain>()->openingAnim = anim;
  return screen.root();
}
