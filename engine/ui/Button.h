#pragma once
// A clickable control: raises onClick when a pointer goes down and up on it (EventSystem) while it is
// interactable (its own flag and every CanvasGroup above). Its look follows its state (normal,
// highlighted while a pressed pointer is over it elsewhere, pressed, disabled) through the target
// graphic: a colour tint (faded over colors.fadeDuration of real time; the tint multiplies the
// graphic's own colour, which the game keeps) or a sprite swap on an Image.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace eng {

struct Sprite;
class Image;

enum class ETransition { None, ColorTint, SpriteSwap };

struct ColorBlock {
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.784f, 0.784f, 0.784f, 1};
  Color disabledColor{0.784f, 0.784f, 0.784f, 0.5f};
  float colorMultiplier = 1;  // scales the tint (1 as given)
  float fadeDuration = 0.1f;  // seconds of real time
};

struct SpriteState {
  const Sprite* highlightedSprite = nullptr;
  const Sprite* pressedSprite = nullptr;
  const Sprite* disabledSprite = nullptr;
};

class Button : public Behaviour,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler {
 public:
  enum class EState { Normal, Highlighted, Pressed, Disabled };

  ETransition transition = ETransition::ColorTint;
  ColorBlock colors;
  SpriteState spriteState;
  Event<> onClick;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool v) { interactable_ = v; }
  // Own flag and every CanvasGroup above (up to one ignoring its parents).
  bool IsInteractable() const;
  // The graphic the transition drives (default: the Graphic on the button's own object).
  Graphic* targetGraphic() const;
  void SetTargetGraphic(Graphic* g) { target_ = g; }
  EState state() const;

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerClick(PointerEventData& e) override;
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void ApplyState(bool instant);

  bool interactable_ = true;
  mutable Ref<Graphic> target_;
  int pressedBy_ = -1;   // pointer holding the button, -1 none
  bool inside_ = false;  // a pressed pointer is over the button
  Color tintFrom_ = Color::White();
  Color tintTo_ = Color::White();
  float tintTime_ = 0;
  bool tintSet_ = false;
  const Sprite* normalSprite_ = nullptr;  // the image's sprite before a swap
  bool swapped_ = false;
};

}  // namespace eng
