#pragma once
// A screen described as data (content/ui/*.json): a tree of named nodes, each a rectangle on the
// canvas with at most one graphic (an image or a text by dictionary key) and optional parts (a
// button, a toggle, a fade group, a canvas layer, a control name for scripts). The play screen,
// the lobby's pages, popups, the loading cover and the local ad are all such files, built by
// ScreenBuilder; the code that drives a screen finds its nodes by name and attaches behaviour.
//
// File shape (the top level is the root node; keys that start with "_" are comments):
//   {"name": "PlayCanvas", "canvas": {"sortingOrder": 0}, "children": [ node, ... ]}
// A node:
//   "name"       unique in the file (code finds nodes by it)
//   "anchor"     [x, y]: both anchors at one point of the parent (0..1), or "anchorMin"/"anchorMax"
//   "pivot"      [x, y] 0..1 of its own rectangle (default the centre)
//   "pos"        anchored position, canvas units, y up (default [0, 0])
//   "size"       size delta, canvas units (default [100, 100]; with stretched anchors, the inset)
//   "active"     false: built hidden (default true)
//   "image"      {"sprite", "color", "type": simple|sliced|filled, "fillMethod": horizontal|vertical|
//                 radial360, "fillOrigin", "fillAmount", "preserveAspect", "raycast"}
//   "text"       {"key" (dictionary key; absent: code fills it), "size", "color", "align" (UpperLeft ..
//                 LowerRight), "wrap", "fit" (true: shrinks, down to half its size, until the text
//                 fits the rectangle: for labels whose length depends on the language),
//                 "outline": {"width", "color"}, "raycast"}
//   "button"     {"transition": none|tint|sprite, "pressedSprite"}: a click button on the node's graphic
//   "toggle"     {"isOn", "graphic": the name of the descendant node shown while on}
//   "group"      {"alpha", "blocksRaycasts", "interactable"}: fades and gates the subtree
//   "canvas"     {"sortingOrder"}: the root's canvas, or a nested layer drawn and hit on its own
//   "control"    a control name for scripts and bots (unique in the file)
//   "children"   [ node, ... ] drawn in order, later ones on top
// Colours are [r, g, b] or [r, g, b, a], each 0..1. A graphic is hit by pointers when "raycast"
// says so; by default only the graphic of a button, a toggle or a control is.
//
// Load validates everything it reads and stops at the first problem with one line that names the
// file, the node and the problem (ContentError), e.g.
//   content/ui/play.json: node "PlayCanvas/Score": text: key "scroe" is not in the dictionary
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextAnchor.h"

class ContentFile;
class GameDictionary;

struct LayoutImage {
  std::string sprite;  // atlas name; empty: a plain colour
  eng::Color color = eng::Color::White();
  eng::EImageType type = eng::EImageType::Simple;
  eng::EFillMethod fillMethod = eng::EFillMethod::Horizontal;
  int fillOrigin = 0;
  float fillAmount = 1;
  bool preserveAspect = false;
};

struct LayoutText {
  std::string key;  // dictionary key; empty: the code that drives the screen fills the text
  int size = 40;    // canvas units
  eng::Color color = eng::Color::White();
  eng::ETextAnchor align = eng::ETextAnchor::MiddleCenter;
  bool wrap = true;                                 // false: lines run past the edges
  bool fit = false;                                 // shrinks (to half of `size` at most) to fit
  int outlineWidth = 0;                             // 0: no outline
  eng::Color outlineColor{0.08f, 0.06f, 0.12f, 1};  // the dark ink of text over the game world
};

struct LayoutButton {
  eng::ETransition transition = eng::ETransition::ColorTint;
  std::string pressedSprite;  // sprite transition: the face while pressed
};

struct LayoutToggle {
  bool isOn = false;
  std::string graphic;  // name of the descendant node shown while on; empty: none
};

struct LayoutGroup {
  float alpha = 1;
  bool blocksRaycasts = true;
  bool interactable = true;
};

struct LayoutNode {
  std::string name;
  std::string path;  // "PlayCanvas/FloorBar/Fill": where it sits, for messages
  eng::Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f};
  eng::Vec2 pos{};
  eng::Vec2 size{100, 100};
  bool active = true;
  std::optional<LayoutImage> image;
  std::optional<LayoutText> text;
  bool raycast = false;  // the node's graphic is hit by pointers
  std::optional<LayoutButton> button;
  std::optional<LayoutToggle> toggle;
  std::optional<LayoutGroup> group;
  std::optional<int> canvasSortingOrder;
  std::string control;  // empty: none
  std::vector<LayoutNode> children;
};

// What the code that drives a screen needs of it: a node by name with the part it attaches to.
struct LayoutNeed {
  enum class EPart { Any, Image, Text, Button, Toggle, Group };
  std::string name;
  EPart part = EPart::Any;
};

// What the file's references are checked against; an empty check is skipped.
struct LayoutChecks {
  std::function<bool(std::string_view)> hasSprite;  // atlas names
  const GameDictionary* dictionary = nullptr;       // text keys
};

class ScreenLayout {
 public:
  // Reads and validates `folder/file` ("ui/play.json"). Throws ContentError.
  static ScreenLayout Load(const std::filesystem::path& folder, std::string_view file,
                           const std::vector<LayoutNeed>& needs = {}, const LayoutChecks& checks = {});
  // The same for text read elsewhere; `path` names it in errors.
  static ScreenLayout Parse(std::string path, std::string_view text, const std::vector<LayoutNeed>& needs = {},
                            const LayoutChecks& checks = {});

  std::string path;  // the file, as errors name it
  LayoutNode root;

  // The node of that name, or null.
  const LayoutNode* Find(std::string_view name) const;

 private:
  static ScreenLayout Read(const ContentFile& file, const std::vector<LayoutNeed>& needs, const LayoutChecks& checks);
};
