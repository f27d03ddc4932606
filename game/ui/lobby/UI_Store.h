#pragma once
// The lobby's store page: weapon boxes for coins or diamonds (each behind the confirmation
// StorePopup), the diamonds-for-coins exchange, three free rewards behind rewarded videos with
// their cool-downs, and the in-app products (diamond bundles, packs, ad removal, double coins)
// through the purchasing service (IAPManager). Won weapons go into the inventory at once and are
// then revealed one by one (GachaSystem, under gachaDirectionObj).
//
// What is paid or won is saved before it is shown: the price and every won weapon are in the
// preference store before the reveal starts, a free reward's cool-down before its reward, and a
// pack's bought flag together with its grant.
//
// One-time products are granted once: a completion (a purchase or a restore) of a pack the save
// records as bought, of ad removal or of double coins already owned grants nothing more.
//
// Handlers live while the page is enabled: the purchase events and the rewarded-video completion
// are heard only then. Dump events: `gacha` {box, keys (draw order)}, `purchase` {product, result}.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/seq/Sequence.h"
#include "game/content/Enums.h"
#include "game/services/PurchaseProvider.h"

namespace eng {
class Button;
class GameObject;
class Image;
}  // namespace eng
class GachaSystem;
class GetItemDirection;
class RewardedVideoOffer;
class StorePopup;

class UI_Store : public eng::Behaviour {
 public:
  // --- what the store charges and grants ---
  static constexpr int kWoodPrice = 1000, kWood10Price = 10000;                               // coins
  static constexpr int kSilverPrice = 5000, kSilver10Price = 50000;                           // coins
  static constexpr int kGoldPrice = 100, kGold10Price = 1000;                                 // diamonds
  static constexpr int kBatch10 = 11;                                                         // weapons of a "10" box
  static constexpr int kCoinSmallPrice = 10, kCoinMiddlePrice = 100, kCoinLargePrice = 1000;  // diamonds
  static constexpr int kFreeDiamonds = 10;
  static constexpr int kFreeWoodCount = 8, kFreeSilverCount = 2;
  static constexpr int kFreeDiamondCool = 0, kFreeWoodCool = 10, kFreeSilverCool = 30;  // minutes (+2 s)
  static constexpr float kSpendDuration = 0.2f;                                         // count of a payment, seconds
  static constexpr float kPackRevealDelay = 2;   // real seconds from a pack's grant to its reveal
  static constexpr int kFullPetsDiamonds = 300;  // the super noble pack's pet, when every pet is owned
  // Reward indices of the free videos (indexads).
  static constexpr int kAdDiamond = 1, kAdWoodBox = 2, kAdSilverBox = 3;

  // --- state ---
  std::vector<EWeapon> cRankList, bRankList, aRankList, sRankList;  // weapons of each class
  std::vector<EWeapon> getWeaponList;                               // won and not yet revealed, in draw order
  float delay = 1.6f;                                               // count of a reward flying into the counter
  float duration = 0.6f;

  // --- scene references ---
  eng::Ref<eng::GameObject> gachaDirectionObj;
  eng::Ref<eng::Image> blackImage;
  eng::Ref<GachaSystem> gachaSystem;
  eng::Ref<eng::GameObject> gachaPetObj;  // the pets page's free hatch; may be empty
  eng::Ref<GetItemDirection> getItemDirectionManager;
  eng::Ref<StorePopup> storePopup;
  eng::Ref<RewardedVideoOffer> adOffer;  // the page's rewarded videos (holds indexads)
  // Buy look and sold-out label of each one-time product, and the card that opens it.
  struct OneTime {
    eng::Ref<eng::GameObject> btn, soldout;
    eng::Ref<eng::Button> card;
  };
  OneTime noAds, coinDouble, packStarter, packKnight, packNoble, packSuperNoble;
  std::vector<eng::Ref<eng::GameObject>> starterPacks;
  eng::Ref<eng::Button> freeDiaBtn, freeGoldBtn, freeExpenGoldBtn;
  eng::Ref<eng::GameObject> freeDiaBtnObj, freeGoldBoxBtnObj, freeExpenGoldBoxBtnObj;
  eng::Ref<eng::GameObject> freeDiaCoolObj, freeGoldBoxCoolObj, freeExpenGoldBoxCoolObj;
  eng::Ref<eng::GameObject> tutorial2GaCha;  // the lobby tutorial's box step on this page
  std::array<eng::Ref<eng::GameObject>, 3> tabPanels;
  std::array<eng::Ref<eng::Image>, 3> tabImages;
  // The pets page's free hatch for the super noble pack; empty: the pack grants kFullPetsDiamonds
  // instead of the hatch.
  std::function<void()> onFreePetHatch;

  int indexads() const;

  // --- openers (the confirmation with the item's record) ---
  void WoodBox();
  void Wood10Box();
  void SilverBox();
  void Silver10Box();
  void GoldBox();
  void Gold10Box();
  void GoldSmall();
  void GoldMiddle();
  void GoldLarge();
  void BuyStarterPack();
  void BuyKnightPack();
  void BuyNoblePack();
  void BuySuperNoblePack();
  // --- confirmed actions ---
  void GoldGacha1000();
  void GoldGacha10000();
  void GoldGacha5000Expensive();
  void GoldGacha50000Expensive();
  void DiamondGachaOne();
  void DiamondGachaEleven();
  void BuyCoinSmall();
  void BuyCoinMiddle();
  void BuyCoinLarge();
  void WoodBoxTutorial() { TutoGacha(); }
  void TutoGacha();
  // --- free rewards ---
  void ShowADSDiamond();
  void ShowADSGoldBox();
  void ShowADSExpensiveGoldBox();
  void DiaAdButtonOn();
  void DiaAdButtonOff();
  void GoldBoxAdButtonOn();
  void GoldBoxAdButtonOff();
  void ExpenGoldBoxAdButtonOn();
  void ExpenGoldBoxAdButtonOff();
  // --- the reveal ---
  void ShowNext();
  void GachaOk();
  void ScrollBlock(bool block);
  eng::Sequence WeaponGetDirection(float startDelay);
  // --- draws ---
  EWeapon GetRandomWeapon_C_A() const;
  EWeapon GetRandomWeapon_B_S() const;
  EWeapon GetRandomWeapon_S() const;
  void GetWeaponNORMAL_EPIC(int count);
  void GetWeaponEPIC_UNIQUE(int count);
  void GetWeaponLEGENDARY(int count);
  // True when the balance holds `needCoin`; otherwise the centred message, false.
  bool IsMoreHaveCoin(int needCoin) const;
  bool IsMoreHaveDiamond(int needCoin) const;
  // --- in-app products (UI_StoreInapp.cpp) ---
  void BuyDiamondSmall();
  void BuyDiamondMiddle();
  void BuyDiamondLarge();
  void BuyDiamondLarge2();
  void BuyDiamondLarge3();
  void CallPackStarter();
  void CallPackKnight();
  void CallPackNoble();
  void CallPackSuperNoble();
  void BuyNoADS();
  void BuyCoinDouble();
  void Restore();
  void PurchaseCompletedHandler(const std::string& product);
  void PurchaseFailedHandler(const std::string& product, EPurchaseFailure reason);
  void BuyDiamondSmallSuccess();
  void BuyDiamondMiddleSuccess();
  void BuyDiamondLargeSuccess();
  void BuyDiamondLargeSuccess2();
  void BuyDiamondLargeSuccess3();
  void BuyStarterPackSuccess();
  void BuyKnightPackSuccess();
  void BuyNoblePackSuccess();
  void BuySuperNoblePackSuccess();
  void BuyDiamondSuccess();
  void NoAdsCheck();
  void DoubleCoinCheck();
  void PackCheck();
  eng::Sequence SuperNoblePackPetGetDirection(float time);

  void ShowTab(int index);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  enum class ETable { C_A, B_S, S };
  void Popup(std::string_view item, void (UI_Store::*action)(), bool purple);
  // A paid box: the price (coins or diamonds), the batch and its box picture.
  void PaidBox(bool clickSound, bool diamonds, int price, ETable table, int count, std::string_view box);
  void DrawBatch(ETable table, int count, std::string_view box);
  void BuyCoin(int price, int coins);
  void AdReward(int reward);
  void StartReveal(float startDelay);
  void DiamondBundle(int diamonds);
  // The pack's grant, once: false (nothing granted) when the save records it as bought already.
  bool PackGrant(EStorePack pack, int coins, int diamonds, int weapons, std::string_view box);
  void SetOneTime(const OneTime& item, bool soldOut);
  static void BuyProduct(std::string_view product);

  eng::Event<std::string>::Token completedToken_ = 0;
  eng::Event<std::string, EPurchaseFailure>::Token failedToken_ = 0;
};
