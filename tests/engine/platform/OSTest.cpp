/*
 * Checks which links OS::OpenURL hands to the desktop opener and how OS derives a language code
 * from locale texts and environment variables. The link tests replace the process spawner with a
 * recorder, so nothing is started, and gather error lines from the log. The language tests need no
 * fixture, but the environment one overwrites four variables and restores them at its end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/OS.h"

using eng::OS;

namespace {

// Holds what the spawner and the log receive during one test. Both callbacks capture this, so
// TearDown has to detach them before the object goes away.
class OSTest : public ::testing::Test {
 protected:
  void SetUp() override {
    OS::SetSpawnerForTests([this](const std::vector<std::string>& argv) {
      spawned.push_back(argv);
      // True reports a successful start, which OpenURL passes on as its own result.
      return true;
    });
    token = eng::Log::OnLine().Subscribe([this](eng::ELogLevel level, const std::string& text) {
      if (level == eng::ELogLevel::Error) errors.push_back(text);
    });
  }
  void TearDown() override {
    OS::SetSpawnerForTests(nullptr);
    eng::Log::OnLine().Unsubscribe(token);
  }
  std::vector<std::vector<std::string>> spawned;
  std::vector<std::string> errors;
  eng::Event<eng::ELogLevel, const std::string&>::Token token = 0;
};

}  // namespace

TEST_F(OSTest, OpensWebAndStoreLinksAsOneArgument) {
  for (const char* url : {"https://example.com/privacy?a=1&b=$(id);rm|`x`", "http://example.com",
                          "market://details?id=com.example.stormfang", "HTTPS://EXAMPLE.COM"}) {
    SCOPED_TRACE(url);
    spawned.clear();
    EXPECT_TRUE(OS::OpenURL(url));
    // Stops here on a wrong count, since the next line indexes the first entry.
    ASSERT_EQ(spawned.size(), 1u);
    // The link stays a single argument, so characters such as $( ) ; and | reach the opener as
    // plain text and no shell interprets them.
    EXPECT_EQ(spawned[0], (std::vector<std::string>{"xdg-open", url}));
  }
  EXPECT_TRUE(errors.empty());
}

TEST_F(OSTest, RefusesEverythingElseWithoutStartingAnything) {
  for (const char* url :
       {"file:///etc/passwd", "javascript:alert(1)", "--help", "", "https:", "ftp://example.com",
        "https://example.com/a b", "https://example.com/\nrm", "mailto:a@example.com", "/usr/bin/xterm"}) {
    SCOPED_TRACE(url);
    errors.clear();
    EXPECT_FALSE(OS::OpenURL(url));
    EXPECT_EQ(errors.size(), 1u);  // the refusal is logged
  }
  // One check after the loop covers all the links, because the recorder is not cleared in between.
  EXPECT_TRUE(spawned.empty());
}

TEST(OSLanguage, LocaleTextsGiveTheirLanguageCode) {
  struct Case {
    const char* locale;
    const char* code;
  };
  const Case cases[] = {{"ko_KR.UTF-8", "ko"}, {"es_ES", "es"},   {"en", "en"},   {"pt-BR", "pt"},
                        {"de_DE@euro", "de"},  {"FIL_PH", "fil"}, {"C", ""},      {"POSIX", ""},
                        {"C.UTF-8", ""},       {"", ""},          {"english", ""}};
  // The code is the part before the separator in lower case: "FIL_PH" gives "fil", while "english"
  // gives an empty text.
  for (const Case& c : cases) EXPECT_EQ(OS::LanguageFromLocale(c.locale), c.code) << c.locale;
}

TEST(OSLanguage, EnvironmentVariablesAreReadInPriorityOrder) {
  const char* vars[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
  // An optional keeps an unset variable apart from one set to an empty text.
  std::vector<std::optional<std::string>> saved;
  for (const char* v : vars)
    saved.push_back(std::getenv(v) ? std::optional<std::string>(std::getenv(v)) : std::nullopt);
  // Sets all four variables on each call, null meaning unset, so nothing is left over from the
  // previous step.
  auto set = [](const char* language, const char* all, const char* messages, const char* lang) {
    auto put = [](const char* name, const char* value) { value ? setenv(name, value, 1) : unsetenv(name); };
    put("LANGUAGE", language);
    put("LC_ALL", all);
    put("LC_MESSAGES", messages);
    put("LANG", lang);
  };
  set(nullptr, nullptr, nullptr, "ko_KR.UTF-8");
  EXPECT_EQ(OS::SystemLanguage(), "ko");
  set(nullptr, "es_ES.UTF-8", nullptr, "ko_KR.UTF-8");
  EXPECT_EQ(OS::SystemLanguage(), "es");
  set("C:ko:en", "C", nullptr, "en_US.UTF-8");  // LANGUAGE's first usable entry
  // "C" is skipped inside the list and "ko" wins over both the later "en" and LC_ALL.
  EXPECT_EQ(OS::SystemLanguage(), "ko");
  set(nullptr, "C", "POSIX", "es_MX");  // "C" and "POSIX" say nothing about a language
  EXPECT_EQ(OS::SystemLanguage(), "es");
  for (std::size_t i = 0; i < saved.size(); ++i) saved[i] ? setenv(vars[i], saved[i]->c_str(), 1) : unsetenv(vars[i]);
}
