/*
 * Supplies the local purchase provider at construction, so provider() has an object to return from
 * the start; SetProvider destroys the previous one, which ends references taken from it.
 */
#include "game/services/IAPManager.h"

#include "game/services/LocalPurchaseProvider.h"

std::string_view ToString(EPurchaseFailure reason) {
  switch (reason) {
    case EPurchaseFailure::UserCancelled:
      return "cancelled";
    case EPurchaseFailure::Declined:
      return "declined";
    case EPurchaseFailure::Unavailable:
      return "unavailable";
    case EPurchaseFailure::AlreadyOwned:
      return "alreadyOwned";
    case EPurchaseFailure::Busy:
      return "busy";
  }
  // Reached only by a value outside the listed reasons.
  return "unknown";
}

IAPManager::IAPManager() : provider_(std::make_unique<LocalPurchaseProvider>()) {}
IAPManager::~IAPManager() = default;

void IAPManager::Awake() { BringUp(); }

void IAPManager::SetProvider(std::unique_ptr<PurchaseProvider> provider) { provider_ = std::move(provider); }
