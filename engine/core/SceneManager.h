#pragma once
// Scenes by build index and name. Each registered scene is a function that builds its objects.
// LoadScene replaces the active scene at the start of the next frame; LoadSceneAsync prepares it
// and holds activation while `allowSceneActivation` is false.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace eng {

class Scene;

struct AsyncOperation {
  float progress = 0;  // 0.9 once prepared; 1 when done
  bool isDone = false;
  bool allowSceneActivation = true;
  Event<> completed;
};

class SceneManager {
 public:
  using Builder = std::function<void()>;
  // Build settings: a scene's index is its place in the registration order unless given.
  static void AddScene(int buildIndex, std::string name, Builder build);
  static void ClearScenes();
  static int SceneCountInBuildSettings();

  static bool LoadScene(int buildIndex);
  static bool LoadScene(std::string_view name);
  // Builds the scene now instead of next frame (start-up and tests).
  static bool LoadSceneImmediate(int buildIndex);
  static bool LoadSceneImmediate(std::string_view name);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
  static Scene* GetActiveScene();

  // Engine side: advances background loads once per frame.
  static void Pump();

 private:
  struct Entry {
    int buildIndex;
    std::string name;
    Builder build;
  };
  static std::vector<Entry>& Entries();
  static const Entry* FindEntry(int buildIndex);
  static const Entry* FindEntry(std::string_view name);
  static bool Load(const Entry* e, bool immediate);
  static std::shared_ptr<AsyncOperation> LoadAsync(const Entry* e);
};

}  // namespace eng
