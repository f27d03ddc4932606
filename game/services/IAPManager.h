#pragma once
// The game's purchasing service, one for the whole run of the program: the provider behind the
// interface (the local sandbox unless a real SDK is set). GetOrCreate() creates it on first use
// and keeps it across scene loads; Instance() may be null.
#include <memory>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/ServiceSingleton.h"
#include "game/services/PurchaseProvider.h"

class IAPManager : public eng::Behaviour, public eng::ServiceSingleton<IAPManager> {
 public:
  static constexpr std::string_view kObjectName = "IAPManager";  // the object GetOrCreate() makes

  IAPManager();  // with the local sandbox provider
  ~IAPManager() override;

  PurchaseProvider& provider() { return *provider_; }
  void SetProvider(std::unique_ptr<PurchaseProvider> provider);

  void Awake() override;

 private:
  friend class eng::ServiceSingleton<IAPManager>;
  void Init() {}
  std::unique_ptr<PurchaseProvider> provider_;
};
