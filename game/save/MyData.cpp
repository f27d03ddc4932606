/*
 * Converts the player record to and from its stored bytes and Base64 text. ToBytes and FromBytes
 * pass a generic lambda to VisitFields, which calls it with each field's stored name and a
 * reference to the member; the lambda picks the encoding from the member's type at compile time.
 * Reading goes from text to bytes to BinaryRecord to fields: a failure before the fields gives
 * nullopt, while one bad field only costs that field its stored value.
 */
#include "game/save/MyData.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <type_traits>

#include "engine/core/Log.h"
#include "game/content/EnumText.h"
#include "game/save/Base64.h"
#include "game/save/BinaryRecord.h"

namespace {

// Every persisted field, in declaration order: the one list both directions walk.
template <typename Data, typename F>
void VisitFields(Data& d, F&& f) {
  // These strings are the stored names: renaming one makes existing records lose that value, and a
  // member not listed here is neither saved nor loaded. Data is const when writing and mutable
  // when reading.
  f("isShowTutorials", d.isShowTutorials);
  f("isShowSecondTutorialsGoShop", d.isShowSecondTutorialsGoShop);
  f("isShowSecondTutorialsGacha", d.isShowSecondTutorialsGacha);
  f("isShowSecondTutorialsGoInventory", d.isShowSecondTutorialsGoInventory);
  f("isShowSecondTutorialsUpgrade", d.isShowSecondTutorialsUpgrade);
  f("isRemoveADS", d.isRemoveADS);
  f("isDoubleCoin", d.isDoubleCoin);
  f("isSoundOn", d.isSoundOn);
  f("isMusicOn", d.isMusicOn);
  f("watchedRateUs", d.watchedRateUs);
  f("getHiddenItem", d.getHiddenItem);
  f("petGachaPlaying", d.petGachaPlaying);
  f("gameClear", d.gameClear);
  f("coin", d.coin);
  f("crystal", d.crystal);
  f("myBestWave", d.myBestWave);
  f("gamePlayCount", d.gamePlayCount);
  f("rvWatchedCount", d.rvWatchedCount);
  f("isSendWatch3Times", d.isSendWatch3Times);
  f("myCostumeHead", d.myCostumeHead);
  f("myCostumeClothes", d.myCostumeClothes);
  f("myCostumePants", d.myCostumePants);
  f("myCostumeHat", d.myCostumeHat);
  f("myCostumeShield", d.myCostumeShield);
  f("myPet", d.myPet);
  f("reduceFlashes", d.reduceFlashes);
}

// The type written for an enumeration field: its own name, so a reader can tell a head from a pet.
template <typename E>
constexpr std::string_view EnumTypeName();
// The general template has no body, so a field of a new enumeration type needs its own
// specialization here. The text is stored and compared on reading, so changing it sends old values
// back to first-run ones.
template <>
constexpr std::string_view EnumTypeName<ECostumeHead>() {
  return "ECostumeHead";
}
template <>
constexpr std::string_view EnumTypeName<ECostumeClothes>() {
  return "ECostumeClothes";
}
template <>
constexpr std::string_view EnumTypeName<ECostumePants>() {
  return "ECostumePants";
}
template <>
constexpr std::string_view EnumTypeName<ECostumeHat>() {
  return "ECostumeHat";
}
template <>
constexpr std::string_view EnumTypeName<ECostumeShield>() {
  return "ECostumeShield";
}
template <>
constexpr std::string_view EnumTypeName<EPet>() {
  return "EPet";
}

// The range a number field may hold; anything outside is a value no build writes.
struct Range {
  std::int32_t min, max;
};
// Balances may use the whole non-negative range, so only negative ones are changed.
constexpr Range kBalance{0, std::numeric_limits<std::int32_t>::max()};
constexpr Range kCount{0, MyData::kMaxCount};

// A new balance field must be named here, or it is cut to kMaxCount when read.
Range RangeOf(std::string_view field) { return field == "coin" || field == "crystal" ? kBalance : kCount; }

std::string Shown(const BinaryRecord::Field& f) {
  // The number is added just for four-byte values of types other than Int32: an EPet field holding
  // -1 reads as "of type EPet (-1)".
  if (f.type == BinaryRecord::kInt32 || f.value.size() != 4) return "of type " + f.type;
  std::uint32_t u = 0;
  for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(f.value[i]) << (8 * i);
  return "of type " + f.type + " (" + std::to_string(static_cast<std::int32_t>(u)) + ")";
}

}  // namespace

std::vector<std::uint8_t> MyData::ToBytes() const {
  BinaryRecord rec{std::string(kTypeName)};
  VisitFields(*this, [&rec](const char* name, const auto& value) {
    using T = std::remove_cvref_t<decltype(value)>;
    if constexpr (std::is_same_v<T, bool>)
      rec.AddBool(name, value);
    else if constexpr (std::is_enum_v<T>)
      rec.AddInt32(name, static_cast<std::int32_t>(value), EnumTypeName<T>());
    else
      rec.AddInt32(name, value);
  });
  return rec.Encode();
}

std::string MyData::ToBase64() const { return Base64::Encode(ToBytes()); }

std::optional<MyData> MyData::FromBytes(std::span<const std::uint8_t> bytes, std::string* error,
                                        std::vector<std::string>* repairs) {
  std::string why;
  auto rec = BinaryRecord::Decode(bytes, &why);
  if (!rec) {
    if (error) *error = why;
    return std::nullopt;
  }
  // Without this check, a well-formed record of another kind that shares no field names would load
  // as a new player's.
  if (rec->typeName() != kTypeName) {
    if (error) *error = "the record is a \"" + rec->typeName() + "\", not a \"MyData\"";
    return std::nullopt;
  }
  MyData d;  // first-run values for whatever the record lacks
  auto repaired = [&](std::string line) {
    if (repairs) repairs->push_back(std::move(line));
  };
  VisitFields(d, [&](const char* name, auto& value) {
    using T = std::remove_cvref_t<decltype(value)>;
    // Absent and wrong are told apart here: a missing field is only logged, while one present with
    // a bad type or value counts as a repair.
    const BinaryRecord::Field* f = rec->Find(name);
    if (!f) {
      eng::Log::Info("MyData: field {} is absent; first-run value kept", name);
      return;
    }
    if constexpr (std::is_same_v<T, bool>) {
      if (auto v = rec->GetBool(name))
        value = *v;
      else
        repaired(fmt::format("field {} {} is no Boolean; first-run value {}", name, Shown(*f), value));
    } else if constexpr (std::is_enum_v<T>) {
      auto v = rec->GetInt32(name, EnumTypeName<T>());
      // END marks the end of the members and is not one itself, hence the strict upper bound
      // before the cast.
      if (v && *v >= 0 && *v < static_cast<std::int32_t>(T::END))
        value = static_cast<T>(*v);
      else
        repaired(fmt::format("field {} {} is no {} member; first-run value {}", name, Shown(*f), EnumTypeName<T>(),
                             ToString(value)));
    } else {
      auto v = rec->GetInt32(name);
      if (!v) {
        repaired(fmt::format("field {} {} is no Int32; first-run value {}", name, Shown(*f), value));
        return;
      }
      const Range r = RangeOf(name);
      // A coin of -5 becomes 0 and a myBestWave of 2,000,000,000 becomes 1,000,000,000, while coin
      // may keep that amount.
      value = std::clamp(*v, r.min, r.max);
      if (value != *v)
        repaired(fmt::format("field {} holds {}, outside {}..{}; set to {}", name, *v, r.min, r.max, value));
    }
  });
  return d;
}

std::optional<MyData> MyData::FromBase64(std::string_view text, std::string* error, std::vector<std::string>* repairs) {
  auto bytes = Base64::Decode(text);
  if (!bytes) {
    if (error) *error = "the text is not padded standard Base64";
    return std::nullopt;
  }
  return FromBytes(*bytes, error, repairs);
}
