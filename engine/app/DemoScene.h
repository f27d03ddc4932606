#pragma once
// A small scene that exercises the engine until the game's own scenes exist: sprites, a box
// falling onto a floor, a button with a label, a particle burst.
namespace eng {

class DemoScene {
 public:
  static constexpr const char* kName = "Demo";
  static constexpr const char* kControlName = "play";  // the named control of its button
  // Adds the scene to the build settings at `buildIndex`.
  static void Register(int buildIndex);
  // Builds the scene's objects into the scene being loaded.
  static void Build();
};

}  // namespace eng
