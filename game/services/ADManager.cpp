/*
 * Starts with the local ad provider and reads the no-ads state from the save on each call.
 */
#include "game/services/ADManager.h"

#include "game/save/PlayerInfo.h"
#include "game/services/LocalAdProvider.h"

ADManager::ADManager() : provider_(std::make_unique<LocalAdProvider>()) {}
ADManager::~ADManager() = default;

void ADManager::Awake() { BringUp(); }

bool ADManager::IsNoAds() const { return PlayerInfo::GetOrCreate()->myData.isRemoveADS; }

// The previous provider is destroyed here, along with its events, so handlers must be subscribed
// again on the new one.
void ADManager::SetProvider(std::unique_ptr<AdProvider> provider) { provider_ = std::move(provider); }
