#pragma once
// The player's save record: currencies, tutorial flags, options, purchases that change play, the
// best wave, the worn costumes and pet. PlayerInfo owns the one instance; other code changes its
// fields through PlayerInfo::GetOrCreate()->myData and then calls PlayerInfo::SaveData (the balances
// change only through AddCoin / AddDiamond).
//
// Stored form: a BinaryRecord of type "MyData" holding every field below by name, in this order,
// with its type ("Boolean", "Int32", or the enumeration's name), as padded standard Base64 text.
// Reading finds fields by name: unknown fields are skipped and a missing field keeps its first-run
// value, so records of older and newer builds load. A value no build writes is repaired field by
// field and reported in `repairs` (one line naming the field each): a field of another type or
// holding no member of its enumeration takes its first-run value, a negative balance or count
// becomes 0, a count above kMaxCount stops there.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/content/Enums.h"

struct MyData {
  static constexpr std::string_view kTypeName = "MyData";
  // Highest best wave, run count and video count a record may hold: far below the int limit, so
  // the increments of a session never wrap.
  static constexpr std::int32_t kMaxCount = 1'000'000'000;

  bool isShowTutorials = false;                   // the in-play tutorial has been completed
  bool isShowSecondTutorialsGoShop = false;       // lobby tutorial: "go to the shop" step pending
  bool isShowSecondTutorialsGacha = false;        // lobby tutorial: "open a box" step pending
  bool isShowSecondTutorialsGoInventory = false;  // lobby tutorial: "go to the inventory" step pending
  bool isShowSecondTutorialsUpgrade = false;      // lobby tutorial: "upgrade a weapon" step pending
  bool isRemoveADS = false;                       // the no-ads product is owned
  bool isDoubleCoin = false;                      // the double-coin product is owned
  bool isSoundOn = true;                          // sound effects enabled
  bool isMusicOn = true;                          // music enabled
  bool watchedRateUs = false;                     // the rate-us pop-up has been offered
  bool getHiddenItem = false;                     // the hidden reward behind the lobby logo is taken
  bool petGachaPlaying = false;                   // a paid pet hatch started and its pet is not granted yet
  bool gameClear = false;                         // the last wave has been cleared once
  std::int32_t coin = 0;                          // coin balance
  std::int32_t crystal = 0;                       // diamond balance
  std::int32_t myBestWave = 0;                    // highest wave reached
  std::int32_t gamePlayCount = 0;                 // runs started
  std::int32_t rvWatchedCount = 0;                // rewarded videos watched to the end
  bool isSendWatch3Times = false;                 // three rewarded videos were watched
  ECostumeHead myCostumeHead = ECostumeHead::Normal;
  ECostumeClothes myCostumeClothes = ECostumeClothes::Normal;
  ECostumePants myCostumePants = ECostumePants::Normal;
  ECostumeHat myCostumeHat = ECostumeHat::NONE;
  ECostumeShield myCostumeShield = ECostumeShield::DEFAULT;
  EPet myPet = EPet::NONE;
  bool reduceFlashes = false;  // option: screen flashes capped, camera shakes halved (ComfortOptions)

  std::vector<std::uint8_t> ToBytes() const;
  std::string ToBase64() const;
  // nullopt with a one-line reason in `error` when the bytes are no MyData record. A record that
  // reads only after repairs lists them in `repairs`.
  static std::optional<MyData> FromBytes(std::span<const std::uint8_t> bytes, std::string* error = nullptr,
                                         std::vector<std::string>* repairs = nullptr);
  static std::optional<MyData> FromBase64(std::string_view text, std::string* error = nullptr,
                                          std::vector<std::string>* repairs = nullptr);

  bool operator==(const MyData&) const = default;
};
