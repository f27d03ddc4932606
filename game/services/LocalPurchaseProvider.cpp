/*
 * Takes a purchase through its checks, the dialog and the configured answer, and keeps one-time
 * purchases in a small JSON ledger. InitiatePurchase either fails at once or sets busy_ and opens
 * the dialog, whose callback brings control to Answer, where the completed or failed event is
 * raised. The ledger is read afresh on each use rather than cached, so Owned, Record and
 * RestorePurchases work from what is stored.
 */
#include "game/services/LocalPurchaseProvider.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/i18n/Translate.h"
#include "game/services/LocalPurchaseDialog.h"
#include "game/services/ProductCatalog.h"

std::filesystem::path LocalPurchaseProvider::LedgerPath() {
  const std::filesystem::path store = eng::PlayerPrefs::StorePath();
  return store.empty() ? std::filesystem::path() : store.parent_path() / kLedgerFile;
}

std::set<std::string> LocalPurchaseProvider::Owned() const {
  const std::filesystem::path path = LedgerPath();
  if (path.empty()) return memoryLedger_;
  std::set<std::string> owned;
  std::ifstream in(path, std::ios::binary);
  if (!in) return owned;  // nothing bought yet
  // With exceptions turned off, malformed text yields a discarded value that is not an object, so
  // it falls into the check below instead of throwing.
  const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  if (!doc.is_object() || !doc.contains("owned") || !doc["owned"].is_array()) {
    eng::Log::Error("the sandbox purchase ledger {} does not read; it is taken as empty", path.string());
    return owned;
  }
  // Names that are not strings or not in the catalogue are skipped. Record writes back what this
  // returns, so the next purchase also drops them from the file.
  for (const auto& name : doc["owned"])
    if (name.is_string() && ProductCatalog::Find(name.get<std::string>())) owned.insert(name.get<std::string>());
  return owned;
}

void LocalPurchaseProvider::Record(const std::string& product) {
  std::set<std::string> owned = Owned();
  owned.insert(product);
  const std::filesystem::path path = LedgerPath();
  if (path.empty()) {
    memoryLedger_ = owned;
    return;
  }
  const std::filesystem::path temp = path.string() + ".tmp";
  {
    // The inner scope closes the stream before the rename. A failed write returns early and leaves
    // the previous ledger untouched.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << nlohmann::json{{"owned", owned}}.dump(1) << '\n';
    out.flush();
    if (!out) {
      eng::Log::Error("the sandbox purchase ledger {} could not be written", temp.string());
      return;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) eng::Log::Error("the sandbox purchase ledger {} could not be replaced: {}", path.string(), ec.message());
}

void LocalPurchaseProvider::InitiatePurchase(const std::string& product) {
  const ProductInfo* info = ProductCatalog::Find(product);
  if (!info) {
    onPurchaseFailed.Raise(product, EPurchaseFailure::Unavailable);
    return;
  }
  // Busy is tested before ownership, so asking for an owned product while the dialog is open
  // reports Busy, not AlreadyOwned.
  if (busy_) {
    onPurchaseFailed.Raise(product, EPurchaseFailure::Busy);
    return;
  }
  if (info->oneTime && Owned().count(product)) {
    onPurchaseFailed.Raise(product, EPurchaseFailure::AlreadyOwned);
    return;
  }
  busy_ = true;
  // The product name is captured by value because the answer comes in a later frame, when the
  // caller's string may be gone.
  LocalPurchaseDialog::GetOrCreate()->Show(Translate(info->titleKey), std::string(info->listPrice),
                                           [this, product](bool bought) { Answer(product, bought); });
}

void LocalPurchaseProvider::Answer(const std::string& product, bool bought) {
  // Cleared before any event is raised, so a handler can start the next purchase straight away
  // without getting Busy.
  busy_ = false;
  if (!bought) {
    onPurchaseFailed.Raise(product, EPurchaseFailure::UserCancelled);
    return;
  }
  switch (answer) {
    case EAnswer::Approve:
      // Find cannot return null here: InitiatePurchase checked the same name against the constant
      // table before opening the dialog.
      if (ProductCatalog::Find(product)->oneTime) Record(product);
      onPurchaseCompleted.Raise(product);
      return;
    case EAnswer::Decline:
      onPurchaseFailed.Raise(product, EPurchaseFailure::Declined);
      return;
    case EAnswer::Fail:
      onPurchaseFailed.Raise(product, EPurchaseFailure::Unavailable);
      return;
  }
}

void LocalPurchaseProvider::RestorePurchases() {
  const std::set<std::string> owned = Owned();
  for (const ProductInfo& p : ProductCatalog::kProducts)
    if (owned.count(std::string(p.name))) onPurchaseCompleted.Raise(std::string(p.name));
}
