#pragma once
// The game's advertising service, one for the whole run of the program: the provider behind the
// interface (the local one unless a real SDK is set), and the game's own no-ads state.
// Instance() creates it on first use and keeps it across scene loads; Current() may be null.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/services/AdProvider.h"

class ADManager : public eng::Behaviour {
 public:
  static ADManager* Instance();
  static ADManager* Current() { return instance_.get(); }

  ADManager();  // with the local provider
  ~ADManager() override;

  // The save flag isRemoveADS: the player bought ad removal.
  bool IsNoAds() const;

  AdProvider& provider() { return *provider_; }
  void SetProvider(std::unique_ptr<AdProvider> provider);

  void Awake() override;
  void OnDestroy() override;

 private:
  std::unique_ptr<AdProvider> provider_;
  static inline eng::Ref<ADManager> instance_;
};
