#pragma once
// What the game asks of a purchasing provider (the mobile services kit's in-app purchases, by
// role). The shipped provider is LocalPurchaseProvider, a sandbox that charges nothing; a real
// store SDK plugs in behind the same interface (IAPManager::SetProvider).
//
// Contract: InitiatePurchase answers exactly once per call, with onPurchaseCompleted or
// onPurchaseFailed, on the main thread, possibly frames later. RestorePurchases raises
// onPurchaseCompleted once for every one-time product the player's account owns (none for
// consumables) and nothing else. Products are addressed by their names ("stormfang_…").
#include <string>
#include <string_view>

#include "engine/core/Event.h"

// Why a purchase did not go through.
enum class EPurchaseFailure {
  UserCancelled,  // the player backed out of the confirmation
  Declined,       // the store refused the payment
  Unavailable,    // the store could not be reached, or does not sell the product
  AlreadyOwned,   // a one-time product the account owns already
  Busy,           // another purchase is still waiting for its answer
};

std::string_view ToString(EPurchaseFailure reason);

class PurchaseProvider {
 public:
  virtual ~PurchaseProvider() = default;

  // Starts the purchase of `product`.
  virtual void InitiatePurchase(const std::string& product) = 0;
  // Starts the restore of the account's one-time products.
  virtual void RestorePurchases() = 0;
  // A purchase has been started and has not been answered yet.
  virtual bool IsBusy() const = 0;

  eng::Event<std::string> onPurchaseCompleted;                 // product name
  eng::Event<std::string, EPurchaseFailure> onPurchaseFailed;  // product name, reason
};
