/*
 * Turns a layout tree into live game objects. Build brackets the work between BeginConstruction
 * and EndConstruction, while the recursive Builder::Node creates an object per layout node, parent
 * before children, and turns the node's optional parts into components. Along the way it records
 * the objects by name in the map that the returned BuiltScreen owns. Callers then reach nodes
 * through Find and Rect, which answer null for a name that is absent or whose object is gone.
 */
#include "game/ui/ScreenBuilder.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/NamedControl.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/i18n/LanguageManager.h"
#include "game/i18n/Translator.h"
#include "game/ui/ScreenLayout.h"

namespace {

// The map belongs to the BuiltScreen being filled; the builder only borrows it, so it must not
// outlive that screen.
class Builder {
 public:
  explicit Builder(std::map<std::string, eng::Ref<eng::GameObject>, std::less<>>& nodes) : nodes_(nodes) {}

  eng::GameObject* Node(const LayoutNode& n, eng::RectTransform* parent, bool isRoot) {
    eng::GameObject* g = eng::GameObject::Create(n.name, parent ? parent->transform() : nullptr);
    if (n.canvasSortingOrder) {
      auto* canvas = g->AddComponent<eng::Canvas>();
      canvas->SetSortingOrder(*n.canvasSortingOrder);
      // Overriding is skipped only for a root built without a parent; the same root placed under
      // one, or a canvas on an inner node, gets it.
      if (!isRoot || parent) canvas->SetOverrideSorting(true);
    }
    eng::RectTransform* rt = eng::RectTransform::Of(g);
    rt->SetAnchors(n.anchorMin, n.anchorMax);
    rt->SetPivot(n.pivot);
    rt->SetSizeDelta(n.size);
    rt->SetAnchoredPosition(n.pos);
    nodes_[n.name] = g;

    eng::Graphic* graphic = nullptr;
    // A layout that went through Reader has an image or a text but not both, so `graphic` ends up
    // as the node's single drawing, or null.
    if (n.image) graphic = Image(g, *n.image);
    if (n.text) graphic = Text(g, *n.text);
    if (graphic) graphic->SetRaycastTarget(n.raycast);
    if (n.group) {
      auto* group = g->AddComponent<eng::CanvasGroup>();
      group->SetAlpha(n.group->alpha);
      group->SetBlocksRaycasts(n.group->blocksRaycasts);
      group->SetInteractable(n.group->interactable);
    }
    if (n.button) {
      auto* button = g->AddComponent<eng::Button>();
      button->transition = n.button->transition;
      if (!n.button->pressedSprite.empty())
        button->spriteState.pressedSprite = eng::SpriteAtlas::Main().Get(n.button->pressedSprite);
    }
    if (!n.control.empty()) g->AddComponent<eng::NamedControl>(n.control);

    // Children come before the toggle part because its graphic is a descendant, found in nodes_
    // only once that subtree exists.
    for (const LayoutNode& c : n.children) Node(c, rt, false);

    if (n.toggle) {
      auto* toggle = g->AddComponent<eng::Toggle>();
      toggle->SetIsOn(n.toggle->isOn, false);
      if (!n.toggle->graphic.empty())
        if (auto it = nodes_.find(n.toggle->graphic); it != nodes_.end() && it->second)
          toggle->SetGraphic(it->second->GetComponent<eng::Graphic>());
    }
    if (!n.active) g->SetActive(false);
    return g;
  }

 private:
  static eng::Image* Image(eng::GameObject* g, const LayoutImage& def) {
    auto* image = g->AddComponent<eng::Image>();
    if (!def.sprite.empty()) image->SetSprite(def.sprite);
    image->SetColor(def.color);
    image->SetType(def.type);
    image->SetFillMethod(def.fillMethod);
    image->SetFillOrigin(def.fillOrigin);
    image->SetFillAmount(def.fillAmount);
    image->SetPreserveAspect(def.preserveAspect);
    return image;
  }

  static eng::Text* Text(eng::GameObject* g, const LayoutText& def) {
    auto* text = g->AddComponent<eng::Text>();
    text->SetFontSize(def.size);
    text->SetColor(def.color);
    text->SetAlignment(def.align);
    text->SetHorizontalOverflow(def.wrap ? eng::EHorizontalWrapMode::Wrap : eng::EHorizontalWrapMode::Overflow);
    if (def.fit) {
      // Integer halving sets the lower bound: size 40 may shrink to 20, and size 1 gives 0, which
      // max lifts to 1.
      text->SetResizeTextRange(std::max(1, def.size / 2), def.size);
      text->SetResizeTextForBestFit(true);
    }
    if (def.outlineWidth > 0) {
      text->SetOutline(true);
      text->SetOutlineWidth(def.outlineWidth);
      text->SetOutlineColor(def.outlineColor);
    }
    // Every label speaks the current language in its font: a fixed label through its Translator,
    // one the code fills (numbers, formatted texts) with the font set here.
    if (const LanguageManager* lm = LanguageManager::instance(); lm && !lm->getLanguageFont().empty())
      text->SetFont(lm->getLanguageFont());
    if (!def.key.empty()) g->AddComponent<Translator>(def.key);
    return text;
  }

  std::map<std::string, eng::Ref<eng::GameObject>, std::less<>>& nodes_;
};

}  // namespace

// The map's std::less<> lets a string_view search without building a std::string. The second test
// catches a node that was built but whose object has since gone; both cases log the screen's root
// name, or "?" when the root itself is gone.
eng::GameObject* BuiltScreen::Find(std::string_view name) const {
  const auto it = nodes_.find(name);
  if (it == nodes_.end() || !it->second) {
    eng::Log::Info("screen '{}' has no node '{}'", root_ ? root_->name() : std::string("?"), name);
    return nullptr;
  }
  return it->second.get();
}

eng::RectTransform* BuiltScreen::Rect(std::string_view name) const {
  eng::GameObject* g = Find(name);
  return g ? eng::RectTransform::Of(g) : nullptr;
}

BuiltScreen ScreenBuilder::Build(const ScreenLayout& layout, eng::RectTransform* parent) {
  BuiltScreen screen;
  eng::Engine& engine = eng::Engine::Get();
  engine.BeginConstruction();
  screen.root_ = Builder(screen.nodes_).Node(layout.root, parent, true);
  engine.EndConstruction();
  return screen;
}
