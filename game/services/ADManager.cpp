#include "game/services/ADManager.h"

#include "engine/core/GameObject.h"
#include "game/save/PlayerInfo.h"
#include "game/services/LocalAdProvider.h"

ADManager::ADManager() : provider_(std::make_unique<LocalAdProvider>()) {}
ADManager::~ADManager() = default;

ADManager* ADManager::Instance() {
  if (ADManager* m = instance_.get()) return m;
  eng::GameObject* g = eng::GameObject::Create("ADManager");
  eng::DontDestroyOnLoad(g);
  auto* m = g->AddComponent<ADManager>();
  instance_ = m;  // at once: the first call may come inside a scene's build, before Awake
  return m;
}

void ADManager::Awake() {
  if (instance_ && instance_.get() != this) {
    eng::Destroy(gameObject());
    return;
  }
  instance_ = this;
  eng::DontDestroyOnLoad(gameObject());
}

void ADManager::OnDestroy() {
  if (instance_.get() == this) instance_.reset();
}

bool ADManager::IsNoAds() const { return PlayerInfo::Instance()->myData.isRemoveADS; }

void ADManager::SetProvider(std::unique_ptr<AdProvider> provider) { provider_ = std::move(provider); }
