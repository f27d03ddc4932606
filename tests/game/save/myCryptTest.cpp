// The stage file cipher. The expected texts were computed independently with OpenSSL
// (`openssl enc -des-cbc -K 6b347a3977327165 -iv 6b347a3977327165 -base64`), so they pin the
// cipher, the padding and the encoding, not just a round trip.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "game/save/myCrypt.h"

namespace {

class Crypt : public ::testing::Test {
 protected:
  void SetUp() override {
    ::unsetenv(myCrypt::kKeySetting);
    ::unsetenv(myCrypt::kIvSetting);
    myCrypt::ResetKeys();
  }
  void TearDown() override { SetUp(); }
};

TEST_F(Crypt, TheDefaultKeyGivesTheKnownTextsAndTheyReadBackExactly) {
  EXPECT_EQ(myCrypt::Skey(), "k4z9w2qm");
  EXPECT_EQ(myCrypt::Siv(), "k4z9w2qm");
  const std::optional<std::string> empty = myCrypt::Encrypt("");
  ASSERT_TRUE(empty);
  EXPECT_EQ(*empty, "+84pEIbAuRk=");  // one block of padding: 12 Base64 characters
  EXPECT_EQ(myCrypt::Encrypt("{}"), "n6aZnAwpUAE=");

  for (const std::string text : {"", "{}", "12345678", "{\"name\":\"숲의 보스\",\"n\":1}"}) {
    const std::optional<std::string> back = myCrypt::Decrypt(*myCrypt::Encrypt(text));
    ASSERT_TRUE(back) << text;
    EXPECT_EQ(*back, text);
    EXPECT_EQ(back->size(), text.size());
  }
  // A whole block of text gets a whole block of padding.
  EXPECT_EQ(myCrypt::Encrypt("12345678")->size(), 24u);
  // Line breaks and spaces in a stored text are skipped, as the platform's reader does.
  EXPECT_EQ(myCrypt::Decrypt("n6aZ nAwp\r\nUAE=\n"), "{}");
}

TEST_F(Crypt, BrokenTextsAreRefusedWithTheirReason) {
  myCrypt::SetKeys("otherkey", "otherkey");
  const std::string otherKey = *myCrypt::Encrypt("{\"stage\":1}");
  myCrypt::ResetKeys();
  const std::string good = *myCrypt::Encrypt("{\"stage\":1}");
  struct Case {
    std::string text, why;
  };
  const std::vector<Case> cases = {
      {"", "not a whole number of DES blocks"},
      {good.substr(0, 12), "not a whole number of DES blocks"},  // cut after the first 9 bytes
      {good.substr(0, good.size() - 1), "not Base64 text"},
      {"n6aZnAwpUAE!", "not Base64 text"},
      {"@@@@", "not Base64 text"},
      {otherKey, "wrong padding (another key, or a damaged file)"},
      {*myCrypt::Encrypt("\xff\xfe{}"), "not UTF-8 text"},
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_EQ(myCrypt::Decrypt(c.text, &why), std::nullopt) << c.text;
    EXPECT_EQ(why, c.why) << c.text;
  }
}

TEST_F(Crypt, KeyAndIvComeFromTheSettingsAndAnUnusableSettingRefusesEverything) {
  ::setenv(myCrypt::kKeySetting, "12345678", 1);
  ::setenv(myCrypt::kIvSetting, "abcdefgh", 1);
  myCrypt::ResetKeys();
  EXPECT_EQ(myCrypt::Skey(), "12345678");
  EXPECT_EQ(myCrypt::Siv(), "abcdefgh");
  const std::string text = *myCrypt::Encrypt("{}");
  EXPECT_NE(text, "n6aZnAwpUAE=");
  EXPECT_EQ(myCrypt::Decrypt(text), "{}");

  ::setenv(myCrypt::kKeySetting, "short", 1);
  myCrypt::ResetKeys();
  std::string why;
  EXPECT_EQ(myCrypt::Encrypt("{}", &why), std::nullopt);
  EXPECT_EQ(myCrypt::Decrypt("n6aZnAwpUAE=", &why), std::nullopt);
  EXPECT_EQ(why, "the stage data key settings are unusable");
  // An override that is not 8 bytes changes nothing; a good one makes the cipher usable again.
  EXPECT_FALSE(myCrypt::SetKeys("k4z9w2qm", "k4z9w2q"));
  EXPECT_EQ(myCrypt::Skey(), "");
  EXPECT_TRUE(myCrypt::SetKeys("k4z9w2qm", "k4z9w2qm"));
  EXPECT_EQ(myCrypt::Decrypt("n6aZnAwpUAE="), "{}");
}

}  // namespace
