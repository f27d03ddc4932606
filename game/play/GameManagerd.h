#pragma once
// Effect preview controller: a development tool for browsing effect templates in a preview scene
// (the game's scenes do not use it). Clicking the background spawns the current template there;
// the arrow objects "UI-arrow-left" / "UI-arrow-right" (or the keys z / left and x / right) step
// through the list, wrapping, and are sent the message "Go"; space spawns at the origin; clicking
// the object "Instructions" removes it. The label shows "[<index + 1>] <template name>".
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class Text;
}  // namespace eng

// Behaviours that take the preview's messages (the arrows play their press animation on "Go").
class IPreviewMessageReceiver {
 public:
  virtual ~IPreviewMessageReceiver() = default;
  virtual void OnPreviewMessage(std::string_view message) = 0;
};

struct PreviewTemplate {
  std::string name;
  eng::Template make;
};

class GameManagerd : public eng::Behaviour {
 public:
  eng::Ref<eng::Text> text_fx_name;  // the label
  std::vector<PreviewTemplate> fx_prefabs;
  int index_fx = 0;

  // The label text for the current template.
  std::string Label() const;
  void Next();
  void Previous();
  // Spawns the current template at (x, y, 0); null when the list is empty.
  eng::GameObject* SpawnCurrent(eng::Vec2 at);
  // A click at a world point: what the pointer press does.
  void ClickAt(eng::Vec2 world);

 protected:
  void Start() override;
  void Update() override;

 private:
  void Refresh();
  static void SendGo(eng::GameObject* g);
};
