#pragma once
// The game's advertising service, one for the whole run of the program: the provider behind the
// interface (the local one unless a real SDK is set), and the game's own no-ads state.
// GetOrCreate() creates it on first use and keeps it across scene loads; Instance() may be null.
#include <memory>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/ServiceSingleton.h"
#include "game/services/AdProvider.h"

class ADManager : public eng::Behaviour, public eng::ServiceSingleton<ADManager> {
 public:
  static constexpr std::string_view kObjectName = "ADManager";  // the object GetOrCreate() makes

  ADManager();  // with the local provider
  ~ADManager() override;

  // The save flag isRemoveADS: the player bought ad removal.
  bool IsNoAds() const;

  AdProvider& provider() { return *provider_; }
  void SetProvider(std::unique_ptr<AdProvider> provider);

  void Awake() override;

 private:
  friend class eng::ServiceSingleton<ADManager>;
  void Init() {}
  std::unique_ptr<AdProvider> provider_;
};
