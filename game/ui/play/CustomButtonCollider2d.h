#pragma once
// A button on an object of the world: a finger that begins on its 2D collider (layer "UI", seen
// through uiCamera) presses it. It reads the frame's touches itself rather than the screen's event
// system, and ignores every touch while the play screen's touch block is up. onUpEvent exists for
// the scene's bindings but is never raised.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/content/Enums.h"

namespace eng {
class Camera;
class Collider2D;
class SpriteRenderer;
struct Sprite;
}  // namespace eng

class CustomButtonCollider2d : public eng::Behaviour {
 public:
  eng::Ref<eng::Camera> uiCamera;             // the first camera among its parents, else the main one
  eng::Ref<eng::Collider2D> collider2D;       // its own collider
  eng::Ref<eng::SpriteRenderer> targetImage;  // the face
  ButtonType type = ButtonType::Color;
  eng::Color onDownColor{0.3f, 0.3f, 0.3f, 1};
  eng::Color onUpColor = eng::Color::White();
  const eng::Sprite* onDownSprite = nullptr;
  const eng::Sprite* onUpSprite = nullptr;
  eng::Event<> onDownEvent, onUpEvent;

  void Awake() override;
  void Update() override;

 private:
  void ShowPressed(bool pressed);
};
