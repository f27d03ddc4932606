#pragma once
// The frame the game service's own screens share, drawn over everything the game shows: a dark
// backdrop that takes every touch, a popup panel with a title ribbon, and a CLOSE button (named
// control "serviceClose"). At most one service screen is open: opening one closes the other.
// A screen lives in the scene it was opened in, on its own canvas (sorting order kSortingOrder),
// and runs on real time, so it works while play is frozen.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/TextAnchor.h"

namespace eng {
class GameObject;
class RectTransform;
class Text;
class Image;
}  // namespace eng

class ServiceScreen : public eng::Behaviour {
 public:
  static constexpr int kSortingOrder = 1000;
  static constexpr const char* kCloseControl = "serviceClose";
  static constexpr float kPanelWidth = 1120;
  static constexpr float kPanelHeight = 1760;
  static constexpr float kListWidth = 980;  // rows inside the panel
  static constexpr float kListTop = 560;    // top of the list, canvas units above the view's centre

  // The open service screen, or null.
  static ServiceScreen* Current() { return current_.get(); }
  // Closes it (the CLOSE button).
  void Close();

  void OnDestroy() override;

 protected:
  // A new canvas object for a screen; closes the open service screen first.
  static eng::GameObject* NewCanvas(const char* objectName);
  // Builds the shared frame on this screen's canvas and makes it the open screen.
  void BuildFrame(const std::string& title, const char* icon);
  // The canvas root that rows are built under (origin at the view's centre, canvas units).
  eng::RectTransform* root() const { return root_.get(); }

  // Building blocks in canvas units, positions of centres relative to the view's centre.
  static eng::RectTransform* Box(const char* name, eng::RectTransform* parent, eng::Vec2 pos, eng::Vec2 size);
  static eng::Text* Label(eng::RectTransform* rt, int size, eng::Color color, eng::ETextAnchor align,
                          bool outline = false);
  static eng::Image* Picture(eng::RectTransform* rt, const char* sprite, bool sliced = false);

  static constexpr eng::Color kInk{0.2f, 0.13f, 0.25f, 1};  // text on the panel
  static constexpr eng::Color kMuted{0.45f, 0.4f, 0.47f, 1};

 private:
  static inline eng::Ref<ServiceScreen> current_;
  eng::Ref<eng::RectTransform> root_;
};
