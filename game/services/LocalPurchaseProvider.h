#pragma once
// The shipped purchasing provider, a sandbox that charges nothing: a purchase opens
// LocalPurchaseDialog, which says so, and the player confirms with BUY or backs out with CANCEL.
// What the sandbox store answers to BUY is `answer` (the program's --iap approve|decline|fail), so
// headless runs reproduce every outcome.
//
// The account: the one-time products bought (ProductCatalog) are kept in a ledger of their own,
// the file "sandbox-purchases.json" beside the preference store, the way a platform account keeps
// them apart from the game's save: a game whose save was wiped (a fresh store) gets them back from
// RestorePurchases. The ledger is written (atomically: a temporary file renamed over it) before
// the completion is raised. Without a store file (memory-only sessions) the ledger is kept in
// memory.
#include <filesystem>
#include <set>
#include <string>

#include "game/services/PurchaseProvider.h"

class LocalPurchaseProvider : public PurchaseProvider {
 public:
  enum class EAnswer { Approve, Decline, Fail };
  static constexpr const char* kLedgerFile = "sandbox-purchases.json";

  EAnswer answer = EAnswer::Approve;  // the sandbox store's answer to BUY

  // Opens the confirmation; a product the catalogue does not hold fails as Unavailable, a one-time
  // product the account owns as AlreadyOwned, a second purchase while one waits as Busy (each at
  // once, without the dialog).
  void InitiatePurchase(const std::string& product) override;
  // Completes every one-time product of the ledger, in catalogue order.
  void RestorePurchases() override;
  bool IsBusy() const override { return busy_; }

  // The one-time products the account owns.
  std::set<std::string> Owned() const;
  // Where the ledger lives: beside the open preference store; empty when the store is memory-only.
  static std::filesystem::path LedgerPath();

 private:
  void Answer(const std::string& product, bool bought);
  void Record(const std::string& product);
  bool busy_ = false;
  std::set<std::string> memoryLedger_;  // the ledger of a memory-only session
};
