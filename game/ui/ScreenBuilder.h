#pragma once
// Builds a screen from its layout (ScreenLayout) and hands back its nodes by name, so the code that
// drives the screen attaches behaviour to them:
//   BuiltScreen screen = ScreenBuilder::Build(ScreenLibrary::Get(PlayScreen::kLayout, needs));
//   screen.Get<eng::Text>("Score")->SetText("0");
// Texts with a dictionary key get a Translator (translated in the current language's font when
// they start); texts the code fills get the current language's font at once. A node with a control
// name gets a NamedControl. The whole tree awakes together once it is built, like a template.
#include <map>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
class RectTransform;
}
class ScreenLayout;

class BuiltScreen {
 public:
  // The root node's object (the canvas object for a layout with a root canvas).
  eng::GameObject* root() const { return root_.get(); }
  // The node called `name`, or null (with a log line) when the layout has none or it is gone.
  eng::GameObject* Find(std::string_view name) const;
  // A component of that node, or null.
  template <typename T>
  T* Get(std::string_view name) const {
    eng::GameObject* g = Find(name);
    return g ? g->GetComponent<T>() : nullptr;
  }
  eng::RectTransform* Rect(std::string_view name) const;

 private:
  friend class ScreenBuilder;
  eng::Ref<eng::GameObject> root_;
  std::map<std::string, eng::Ref<eng::GameObject>, std::less<>> nodes_;
};

class ScreenBuilder {
 public:
  // Builds the layout's tree under `parent` (null: at the top of the scene, as a root canvas when
  // the layout's root has one).
  static BuiltScreen Build(const ScreenLayout& layout, eng::RectTransform* parent = nullptr);
};
