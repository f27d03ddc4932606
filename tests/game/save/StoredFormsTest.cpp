// The stored forms of the save record: padded standard Base64, the self-describing binary record,
// and MyData over both (old and new records load, broken ones are refused with a reason).
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "game/save/Base64.h"
#include "game/save/BinaryRecord.h"
#include "game/save/MyData.h"

namespace save_test {
namespace {

// Checks the save record layer by layer: Base64 text over bytes, BinaryRecord over those bytes,
// and MyData over both. MyData writes its members as named, typed fields, ToBytes encodes them and
// ToBase64 turns them into text; FromBase64 and FromBytes go the other way. The tests build
// records by hand with BinaryRecord to give MyData input that its own writer would not produce.
// Damage to the container refuses the whole record with a reason, while a bad value in one field
// is repaired and listed. Bytes turns text into the unsigned bytes these calls take.
std::vector<std::uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

TEST(Base64Test, EncodesTheStandardVectorsAndReadsThemBack) {
  // The lengths cover each padding case: one byte left over gives two equals signs, two give one,
  // and a full group of three gives none. The last row splits into the 6-bit values 63, 63, 56 and
  // 62, which brings in the slash and the plus sign.
  const std::pair<const char*, const char*> cases[] = {{"", ""},
                                                       {"f", "Zg=="},
                                                       {"fo", "Zm8="},
                                                       {"foo", "Zm9v"},
                                                       {"foob", "Zm9vYg=="},
                                                       {"fooba", "Zm9vYmE="},
                                                       {"foobar", "Zm9vYmFy"},
                                                       {"\xff\xfe\x3e", "//4+"}};
  for (const auto& [plain, encoded] : cases) {
    EXPECT_EQ(Base64::Encode(Bytes(plain)), encoded);
    EXPECT_EQ(Base64::Decode(encoded), Bytes(plain)) << encoded;
  }
  std::vector<std::uint8_t> all;
  for (int i = 0; i < 256; ++i) all.push_back(static_cast<std::uint8_t>(i));
  EXPECT_EQ(Base64::Decode(Base64::Encode(all)), all);
}

TEST(Base64Test, RefusesAnythingButPaddedStandardText) {
  // Besides wrong lengths, white space and misplaced padding, this refuses the URL-safe minus and
  // underscore. In Zh== the h is 33, binary 100001, so bits that belong to no byte are set; Zg==
  // is the one accepted spelling of that byte.
  for (const char* bad :
       {"Zg", "Zg=", "Zm9v\n", "Zm 9v", "Zm9v====", "=Zg=", "Zg=a", "Zh==", "Zm-v", "Zm_v", "Zm9\xc3"})
    EXPECT_FALSE(Base64::Decode(bad).has_value()) << bad;
}

TEST(BinaryRecordTest, RoundTripsNamedTypedFieldsIncludingOnesThisBuildDoesNotKnow) {
  BinaryRecord rec("Probe");
  rec.AddBool("flag", true);
  rec.AddInt32("count", -123456);
  rec.AddInt32("pet", 7, "EPet");
  // A field of a type without its own Add method goes in as raw bytes and must come back whole.
  rec.AddField({"later", "Double", {1, 2, 3, 4, 5, 6, 7, 8}});
  auto back = BinaryRecord::Decode(rec.Encode());
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->typeName(), "Probe");
  ASSERT_EQ(back->fields().size(), 4u);
  EXPECT_EQ(back->GetBool("flag"), true);
  EXPECT_EQ(back->GetInt32("count"), -123456);
  EXPECT_EQ(back->GetInt32("pet", "EPet"), 7);
  EXPECT_EQ(back->Find("later")->value.size(), 8u);
  // A value is read only as the type it was written with.
  EXPECT_FALSE(back->GetInt32("pet").has_value());
  EXPECT_FALSE(back->GetBool("count").has_value());
  EXPECT_FALSE(back->GetInt32("missing").has_value());
}

TEST(BinaryRecordTest, RefusesEveryCutShortRecordAndTrailingBytes) {
  BinaryRecord rec("MyData");
  rec.AddBool("isSoundOn", true);
  rec.AddInt32("coin", 5);
  const auto bytes = rec.Encode();
  std::string why;
  for (std::size_t n = 0; n < bytes.size(); ++n)
    EXPECT_FALSE(BinaryRecord::Decode(std::span(bytes).first(n), &why)) << "cut at " << n;
  // The last try in the loop was one byte short of the whole record, so the reason read here is
  // from a cut inside the final field.
  EXPECT_NE(why.find("ends early"), std::string::npos) << why;
  auto longer = bytes;
  longer.push_back(0);
  EXPECT_FALSE(BinaryRecord::Decode(longer, &why));
  auto wrongMagic = bytes;
  wrongMagic[0] = 'X';
  EXPECT_FALSE(BinaryRecord::Decode(wrongMagic, &why));
  EXPECT_NE(why.find("magic"), std::string::npos) << why;
}

// Gives a record whose values can show a lost field: sound and music start on, so they are turned
// off here. The crystal value is the largest Int32 and must survive unchanged, while gamePlayCount
// is capped at kMaxCount when read. reduceFlashes is not set and keeps its initial value.
MyData Changed() {
  MyData d;
  d.isShowTutorials = d.isShowSecondTutorialsGoShop = d.isShowSecondTutorialsGacha = true;
  d.isShowSecondTutorialsGoInventory = d.isShowSecondTutorialsUpgrade = d.isRemoveADS = true;
  d.isDoubleCoin = d.watchedRateUs = d.getHiddenItem = d.petGachaPlaying = d.gameClear = true;
  d.isSoundOn = d.isMusicOn = false;
  d.isSendWatch3Times = true;
  d.coin = 13435;
  d.crystal = 2147483647;
  d.myBestWave = 60;
  d.gamePlayCount = 12;
  d.rvWatchedCount = 3;
  d.myCostumeHead = ECostumeHead::WHITE;
  d.myCostumeClothes = ECostumeClothes::WARRIOR;
  d.myCostumePants = ECostumePants::PUNK;
  d.myCostumeHat = ECostumeHat::STRAW;
  d.myCostumeShield = ECostumeShield::ANGEL;
  d.myPet = EPet::PEGASUS;
  return d;
}

TEST(MyDataTest, TheRecordNamesItsTypeAndEveryFieldInOrderWithItsType) {
  const MyData d = Changed();
  EXPECT_EQ(MyData::FromBase64(d.ToBase64()), d);
  EXPECT_EQ(MyData::FromBytes(MyData{}.ToBytes()), MyData{});

  // Reads the container without MyData's reader, so a wrong name or type cannot be hidden by a
  // reader that makes the same mistake.
  auto rec = BinaryRecord::Decode(*Base64::Decode(d.ToBase64()));
  ASSERT_TRUE(rec.has_value());
  EXPECT_EQ(rec->typeName(), "MyData");
  std::vector<std::string> layout;
  for (const auto& f : rec->fields()) layout.push_back(f.name + ":" + f.type);
  // The names and types are part of the save format. A field stored under a new name would be
  // missing for the reader, and players' old values would fall back to the first-run ones. Enum
  // fields carry the enum's name as their type, although the value is an Int32.
  const std::vector<std::string> expected{"isShowTutorials:Boolean",
                                          "isShowSecondTutorialsGoShop:Boolean",
                                          "isShowSecondTutorialsGacha:Boolean",
                                          "isShowSecondTutorialsGoInventory:Boolean",
                                          "isShowSecondTutorialsUpgrade:Boolean",
                                          "isRemoveADS:Boolean",
                                          "isDoubleCoin:Boolean",
                                          "isSoundOn:Boolean",
                                          "isMusicOn:Boolean",
                                          "watchedRateUs:Boolean",
                                          "getHiddenItem:Boolean",
                                          "petGachaPlaying:Boolean",
                                          "gameClear:Boolean",
                                          "coin:Int32",
                                          "crystal:Int32",
                                          "myBestWave:Int32",
                                          "gamePlayCount:Int32",
                                          "rvWatchedCount:Int32",
                                          "isSendWatch3Times:Boolean",
                                          "myCostumeHead:ECostumeHead",
                                          "myCostumeClothes:ECostumeClothes",
                                          "myCostumePants:ECostumePants",
                                          "myCostumeHat:ECostumeHat",
                                          "myCostumeShield:ECostumeShield",
                                          "myPet:EPet",
                                          "reduceFlashes:Boolean"};
  EXPECT_EQ(layout, expected);
  EXPECT_EQ(rec->GetInt32("myPet", "EPet"), static_cast<int>(EPet::PEGASUS));
}

TEST(MyDataTest, OlderAndNewerRecordsLoad) {
  // An older build wrote fewer fields, in another order; a newer one adds a field of a new type.
  BinaryRecord older("MyData");
  // The writer puts coin before crystal; the reverse order here shows that fields are found by
  // name.
  older.AddInt32("crystal", 40);
  older.AddInt32("coin", 1234);
  older.AddBool("isMusicOn", false);
  auto d = MyData::FromBytes(older.Encode());
  ASSERT_TRUE(d.has_value());
  MyData expected;
  expected.coin = 1234;
  expected.crystal = 40;
  expected.isMusicOn = false;
  EXPECT_EQ(*d, expected) << "missing fields keep their first-run values (sound on, Normal costumes)";

  BinaryRecord newer("MyData");
  // The unknown field comes first, so the reader must step over its eight bytes to reach the two
  // it knows.
  newer.AddField({"seasonPassUntil", "Int64", {1, 2, 3, 4, 5, 6, 7, 8}});
  newer.AddInt32("myPet", static_cast<int>(EPet::CAT), "EPet");
  newer.AddBool("gameClear", true);
  d = MyData::FromBytes(newer.Encode());
  ASSERT_TRUE(d.has_value());
  EXPECT_EQ(d->myPet, EPet::CAT);
  EXPECT_TRUE(d->gameClear);
}

// Values no build writes: each field is repaired on its own and named in one repair line.
TEST(MyDataTest, ValuesNoBuildWritesAreRepairedFieldByFieldAndNamed) {
  struct Case {
    const char* field;
    std::function<void(BinaryRecord&)> plant;
    std::function<bool(const MyData&)> repaired;
  };
  // Negative amounts become 0 and a count that is too large becomes kMaxCount. A value of the
  // wrong type is not converted: isSoundOn stored as Int32 0 goes back to true, not to false. An
  // enum value must be in range and carry its own enum's name, so a head number labelled
  // ECostumeClothes is dropped.
  const Case cases[] = {
      {"coin", [](BinaryRecord& r) { r.AddInt32("coin", -5); }, [](const MyData& d) { return d.coin == 0; }},
      {"crystal", [](BinaryRecord& r) { r.AddInt32("crystal", INT_MIN); },
       [](const MyData& d) { return d.crystal == 0; }},
      {"gamePlayCount", [](BinaryRecord& r) { r.AddInt32("gamePlayCount", INT_MAX); },
       [](const MyData& d) { return d.gamePlayCount == MyData::kMaxCount; }},
      {"myBestWave", [](BinaryRecord& r) { r.AddInt32("myBestWave", -1); },
       [](const MyData& d) { return d.myBestWave == 0; }},
      {"coin", [](BinaryRecord& r) { r.AddBool("coin", true); }, [](const MyData& d) { return d.coin == 0; }},
      {"isSoundOn", [](BinaryRecord& r) { r.AddInt32("isSoundOn", 0); }, [](const MyData& d) { return d.isSoundOn; }},
      {"isMusicOn",
       [](BinaryRecord& r) {
         // AddBool can only store a real bool, so the byte 2 goes in through AddField. A Boolean
         // byte other than 0 or 1 counts as damage.
         r.AddField({"isMusicOn", "Boolean", {2}});
       },
       [](const MyData& d) { return d.isMusicOn; }},
      {"myPet", [](BinaryRecord& r) { r.AddInt32("myPet", static_cast<int>(EPet::END), "EPet"); },
       [](const MyData& d) { return d.myPet == EPet::NONE; }},
      {"myCostumeHat", [](BinaryRecord& r) { r.AddInt32("myCostumeHat", -1, "ECostumeHat"); },
       [](const MyData& d) { return d.myCostumeHat == ECostumeHat::NONE; }},
      {"myCostumeHead",
       [](BinaryRecord& r) { r.AddInt32("myCostumeHead", static_cast<int>(ECostumeHead::ROLL), "ECostumeClothes"); },
       [](const MyData& d) { return d.myCostumeHead == ECostumeHead::Normal; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    BinaryRecord rec("MyData");
    rec.AddInt32("rvWatchedCount", 9);  // a good field beside the bad one is kept
    c.plant(rec);
    std::vector<std::string> repairs;
    auto d = MyData::FromBytes(rec.Encode(), nullptr, &repairs);
    ASSERT_TRUE(d.has_value());
    EXPECT_TRUE(c.repaired(*d));
    EXPECT_EQ(d->rvWatchedCount, 9);
    // The record holds just two fields, so a single repair line also shows that absent fields are
    // not reported as repairs.
    ASSERT_EQ(repairs.size(), 1u);
    // The space after the name keeps a longer field name with the same beginning from matching.
    EXPECT_NE(repairs[0].find(std::string("field ") + c.field + " "), std::string::npos) << repairs[0];
  }
  std::vector<std::string> repairs;
  EXPECT_TRUE(MyData::FromBytes(MyData{}.ToBytes(), nullptr, &repairs));
  EXPECT_TRUE(repairs.empty()) << "a record this build wrote needs no repair";
}

TEST(MyDataTest, TextThatIsNoMyDataRecordIsRefusedWithAReason) {
  BinaryRecord other("MyInventoryData");
  other.AddInt32("coin", 1);
  const auto good = MyData{}.ToBytes();
  // Each text fails one layer further in: not Base64, bytes that are no record, a record cut in
  // half, and a whole record of another type. The last has a valid coin field, so the type name
  // alone must refuse it.
  const std::string cases[] = {
      "not base64 at all",
      Base64::Encode(Bytes("hello world")),
      Base64::Encode(std::span(good).first(good.size() / 2)),
      Base64::Encode(other.Encode()),
  };
  for (const std::string& text : cases) {
    std::string why;
    EXPECT_FALSE(MyData::FromBase64(text, &why).has_value()) << text;
    EXPECT_FALSE(why.empty()) << text;
  }
}

}  // namespace
}  // namespace save_test
