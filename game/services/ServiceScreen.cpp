/*
 * Builds the common frame out of code, without a layout file, and tracks the one open screen in
 * current_. A derived screen first gets its canvas from NewCanvas, which closes the previous
 * screen, and then calls BuildFrame, which registers it and sets root_. Rows can be added under
 * root() only after that.
 */
#include "game/services/ServiceScreen.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/NamedControl.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using eng::Color;
using eng::RectTransform;
using eng::Vec2;

namespace {
// The alpha of 0.72 leaves 28% of the game's picture showing through.
constexpr Color kBackdrop{0.03f, 0.02f, 0.06f, 0.72f};
constexpr Color kTitleOutline{0.35f, 0.06f, 0.1f, 1};
// The panel's top edge is at 1760 / 2 = 880 and the ribbon is 230 high, so it reaches 800 + 115 =
// 915 and stands 35 units above the panel.
constexpr float kRibbonY = 800;  // the title ribbon's centre
constexpr float kCloseY = -760;  // the CLOSE button's centre
}  // namespace

eng::GameObject* ServiceScreen::NewCanvas(const char* objectName) {
  if (ServiceScreen* open = current_.get()) open->Close();
  auto* go = eng::GameObject::Create(objectName);
  go->AddComponent<eng::Canvas>()->SetSortingOrder(kSortingOrder);
  return go;
}

void ServiceScreen::Close() {
  // Clearing the reference first makes Current() null as soon as Close returns, whenever the
  // object itself is torn down.
  if (current_.get() == this) current_.reset();
  eng::Destroy(gameObject());
}

void ServiceScreen::OnDestroy() {
  // Covers a screen destroyed without Close, for example with its scene. The comparison keeps an
  // old screen from clearing a newer one that has already registered.
  if (current_.get() == this) current_.reset();
}

RectTransform* ServiceScreen::Box(const char* name, RectTransform* parent, Vec2 pos, Vec2 size) {
  RectTransform* rt = RectTransform::Create(name, parent);
  // With both anchors on the parent's centre, the size delta is the box's real size and the
  // position is an offset from that centre.
  rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(pos);
  return rt;
}

eng::Text* ServiceScreen::Label(RectTransform* rt, int size, Color color, eng::ETextAnchor align, bool outline) {
  auto* t = rt->gameObject()->AddComponent<eng::Text>();
  t->SetFontSize(size);
  t->SetColor(color);
  t->SetAlignment(align);
  t->SetHorizontalOverflow(eng::EHorizontalWrapMode::Wrap);
  // Labels take no touches, so a press on a button's caption reaches the button beneath it.
  t->SetRaycastTarget(false);
  if (outline) {
    t->SetOutline(true);
    t->SetOutlineColor(kTitleOutline);
    // The outline grows with the font but never goes below 4: size 76 gives 6, size 64 gives 5,
    // and anything under 60 gives 4.
    t->SetOutlineWidth(std::max(4, size / 12));
  }
  return t;
}

eng::Image* ServiceScreen::Picture(RectTransform* rt, const char* sprite, bool sliced) {
  auto* image = rt->gameObject()->AddComponent<eng::Image>();
  image->SetSprite(sprite);
  image->SetType(sliced ? eng::EImageType::Sliced : eng::EImageType::Simple);
  image->SetPreserveAspect(!sliced);
  image->SetRaycastTarget(false);
  return image;
}

void ServiceScreen::BuildFrame(const std::string& title, const char* icon) {
  RectTransform* canvasRoot = RectTransform::Of(gameObject());
  current_ = this;

  // The backdrop stretches over the whole view and swallows touches meant for the game below.
  RectTransform* backdrop = RectTransform::Create("Backdrop", canvasRoot);
  backdrop->SetAnchors({0, 0}, {1, 1});
  backdrop->SetSizeDelta({0, 0});
  auto* shade = backdrop->gameObject()->AddComponent<eng::Image>();  // no sprite: a plain colour
  shade->SetColor(kBackdrop);
  shade->SetRaycastTarget(true);

  RectTransform* body = Box("Panel", canvasRoot, {0, 0}, {kPanelWidth, kPanelHeight});
  // The panel is centred on the canvas, so positions under root() are also relative to the view's
  // centre.
  root_ = body;
  Picture(body, "ui/popup", true)->SetRaycastTarget(true);

  RectTransform* ribbon = Box("Ribbon", body, {0, kRibbonY}, {1000, 230});
  Picture(ribbon, "ui/ribbon", true);
  Label(Box("Title", ribbon, {60, 20}, {700, 130}), 76, Color::White(), eng::ETextAnchor::MiddleCenter, true)
      ->SetText(title);
  Picture(Box("Icon", ribbon, {-370, 20}, {140, 140}), icon);

  RectTransform* close = Box("Close", body, {0, kCloseY}, {480, 160});
  auto* closeImage = Picture(close, "ui/button/green", true);
  // Picture turns touches off, so they are turned back on here for the button to receive clicks.
  closeImage->SetRaycastTarget(true);
  auto* button = close->gameObject()->AddComponent<eng::Button>();
  // The handler holds a Ref instead of a bare pointer and tests it at click time, in case the
  // screen has already gone.
  eng::Ref<ServiceScreen> self = this;
  button->onClick.Subscribe([self] {
    if (self) self->Close();
  });
  close->gameObject()->AddComponent<eng::NamedControl>(kCloseControl);
  Label(Box("Label", close, {0, 6}, {440, 120}), 64, Color::White(), eng::ETextAnchor::MiddleCenter, true)
      ->SetText("CLOSE");
}
