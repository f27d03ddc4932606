// Translation: fallback to the default language, duplicate entries, missing keys, the empty key,
// the font per language, registration, the device language (AUTO), a forced language, the
// authored dictionary, and fixed labels (Translator).
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/GameTables.h"
#include "game/i18n/LanguageManager.h"
#include "game/i18n/Translator.h"

namespace {

using L = SystemLanguage;

// Gives each test a fresh engine, a copy of the debug log and a known device language. The locale
// variables and the forced language belong to the whole process, so they are put back afterwards;
// otherwise one test would change the language of the next.
class LanguageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    token_ = eng::Log::OnLine().Subscribe([this](eng::ELogLevel, const std::string& line) { log.push_back(line); });
    for (const char* var : kLocaleVars) {
      const char* v = std::getenv(var);
      // Copied, because the pointer from getenv may not survive the setenv calls that follow.
      // nullopt keeps "not set" apart from "set to an empty text".
      savedEnv_.push_back(v ? std::optional<std::string>(v) : std::nullopt);
    }
    // Must come after the loop above, which saves the values this call overwrites.
    SetDeviceLocale("en_US.UTF-8");
  }
  void TearDown() override {
    // The engine goes first, while the log handler is still subscribed, so a line written during
    // its shutdown still finds a live fixture.
    engine.reset();
    eng::SceneManager::ClearScenes();
    LanguageManager::ClearForcedLanguage();
    for (std::size_t i = 0; i < std::size(kLocaleVars); ++i) {
      if (savedEnv_[i])
        setenv(kLocaleVars[i], savedEnv_[i]->c_str(), 1);
      else
        unsetenv(kLocaleVars[i]);
    }
    eng::Log::OnLine().Unsubscribe(token_);
  }

  static void SetDeviceLocale(const char* locale) {
    // LANGUAGE, LC_ALL and LC_MESSAGES take precedence over LANG, so all of them are cleared; one
    // left over from the developer's shell would decide the language instead.
    for (const char* var : kLocaleVars) unsetenv(var);
    setenv("LANG", locale, 1);
  }

  // A manager switched to MANUAL on `lang` after it awoke, with English as the default and the small
  // dictionary below.
  LanguageManager* Manager(L lang, const char* name = "lm") {
    // The manager awakes inside AddComponent, before it has words or fonts. That is why the font
    // has to be chosen again with setCurrentFont once the fields are set.
    auto* lm = eng::GameObject::Create(name)->AddComponent<LanguageManager>();
    Configure(*lm);
    lm->mode = LanguageManager::Mode::MANUAL;
    lm->language = lang;
    lm->setCurrentFont();
    return lm;
  }
  // A manager configured before it awakes, as a scene builds it.
  LanguageManager* Awoken(LanguageManager::Mode mode, L lang = L::English) {
    // Between these two calls the manager is built but does not awake yet; it does so at
    // EndConstruction and then finds its mode, language, words and fonts in place.
    eng::Engine::Get().BeginConstruction();
    auto* lm = eng::GameObject::Create("lm")->AddComponent<LanguageManager>();
    Configure(*lm);
    lm->mode = mode;
    lm->language = lang;
    eng::Engine::Get().EndConstruction();
    return lm;
  }
  static void Configure(LanguageManager& lm) {
    lm.defaultLanguage = L::English;
    // Each word stands for one edge case, and the tests rely on the positions: the empty id is at
    // index 3 and "noDefault" at index 4. "hello" appears twice to show which entry serves.
    lm.words = {
        {"hello", {{L::English, "Hello"}, {L::Korean, "안녕"}}},
        {"onlyDefault", {{L::English, "Only English"}}},
        {"twice", {{L::Korean, "first"}, {L::English, "Eng"}, {L::Korean, "second"}}},
        {"", {{L::English, "blank"}}},
        {"noDefault", {{L::Korean, "Korean only"}}},
        {"hello", {{L::English, "Later hello"}}},
    };
    // The second Korean font must lose to the first.
    lm.fonts = {{L::English, "DejaVuSans-Bold"}, {L::Korean, "NanumGothicBold"}, {L::Korean, "Other"}};
  }
  // Searches for a part of a line in all lines since the log was last cleared, so an earlier call
  // can satisfy it too.
  bool Logged(const std::string& text) const {
    for (const auto& l : log)
      if (l.find(text) != std::string::npos) return true;
    return false;
  }

  static constexpr const char* kLocaleVars[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
  // Built together with the fixture, before SetUp. It is optional so that TearDown can destroy it
  // ahead of the other cleanup.
  std::optional<eng::Engine> engine{std::in_place};
  std::vector<std::string> log;

 private:
  eng::Event<eng::ELogLevel, const std::string&>::Token token_ = 0;
  std::vector<std::optional<std::string>> savedEnv_;
};

struct TranslateCase {
  L language;
  const char* id;
  const char* expected;
  const char* logLine;  // expected debug line, or null for none
};

TEST_F(LanguageTest, TranslateFallsBackToTheDefaultLanguageThenToEmpty) {
  const TranslateCase cases[] = {
      {L::Korean, "hello", "안녕", nullptr},
      {L::Korean, "onlyDefault", "Only English", nullptr},  // only in the default language
      {L::Korean, "twice", "first", nullptr},               // the first of two entries
      {L::Spanish, "twice", "Eng", nullptr},
      {L::Korean, "", "blank", nullptr},  // the empty key is a key like any other
      {L::Korean, "noDefault", "Korean only", nullptr},
      {L::Spanish, "noDefault", "", "There is no translated default words"},
      {L::English, "Hello", "", "Invalid word ID"},  // keys are case-sensitive
      {L::English, "missing", "", "Invalid word ID"},
      {L::English, "hello", "Hello", nullptr},  // the first word of an id serves
  };
  for (const TranslateCase& c : cases) {
    SCOPED_TRACE(std::string(c.id) + " in " + std::string(SystemLanguageName(c.language)));
    LanguageManager* lm = Manager(c.language);
    // Creating a manager for Spanish already logs that the language has no font. Clearing here
    // leaves only what translate writes, which the check for an empty log needs.
    log.clear();
    EXPECT_EQ(lm->translate(c.id), c.expected);
    if (c.logLine)
      EXPECT_TRUE(Logged(c.logLine));
    else
      EXPECT_TRUE(log.empty());
  }
  LanguageManager* lm = Manager(L::Korean);
  // Removing index 3 moves "noDefault" from 4 to 3, the index used in the checks below.
  lm->words.erase(lm->words.begin() + 3);  // without a word of empty id, "" is a missing key
  EXPECT_EQ(lm->translate(""), "");
  EXPECT_EQ(lm->indexOf("noDefault"), 3);
  EXPECT_EQ(lm->indexOf("nothing"), -1);
  EXPECT_EQ(lm->getTranslated(3), "Korean only");
  // indexOf returns -1 for an unknown id, so getTranslated must accept it, and an index past the
  // end, with an empty text.
  EXPECT_EQ(lm->getTranslated(-1), "");
  EXPECT_EQ(lm->getTranslated(99), "");
}

TEST_F(LanguageTest, TheFontIsTheLanguagesFirstElseTheDefaultLanguagesElseNone) {
  EXPECT_EQ(Manager(L::Korean)->getLanguageFont(), "NanumGothicBold");
  // Has to stand before the Japanese manager is made: the log is not cleared in between, and that
  // manager writes this very line.
  EXPECT_FALSE(Logged("Set current font FAIL"));
  EXPECT_EQ(Manager(L::Japanese)->getLanguageFont(), "DejaVuSans-Bold");
  EXPECT_TRUE(Logged("Set current font FAIL, Set Default font"));
  LanguageManager* bare = Manager(L::Japanese);
  bare->fonts = {{L::Korean, "NanumGothicBold"}};
  // Manager has already chosen the English font here. It is cleared so that the check shows what
  // the second choice finds when neither Japanese nor the default language has a font.
  bare->currentFont.clear();
  bare->setCurrentFont();
  EXPECT_EQ(bare->getLanguageFont(), "");
}

TEST_F(LanguageTest, AutoTakesTheDeviceLanguageManualKeepsItsOwnAndAForcedOneWins) {
  SetDeviceLocale("ko_KR.UTF-8");
  LanguageManager* lm = Awoken(LanguageManager::Mode::AUTO);
  EXPECT_EQ(lm->language, L::Korean);
  EXPECT_EQ(lm->translate("hello"), "안녕");
  EXPECT_EQ(lm->getLanguageFont(), "NanumGothicBold");

  // The locale is read again for each new manager, so changing it here affects the managers made
  // from now on and not the Korean one above.
  SetDeviceLocale("es_ES.UTF-8");
  EXPECT_EQ(Awoken(LanguageManager::Mode::AUTO)->language, L::Spanish);
  EXPECT_EQ(Awoken(LanguageManager::Mode::MANUAL, L::Korean)->language, L::Korean);

  // An unknown code is refused and leaves no forced language behind.
  EXPECT_FALSE(LanguageManager::ForceLanguage("xx"));
  EXPECT_FALSE(LanguageManager::ForcedLanguage().has_value());
  ASSERT_TRUE(LanguageManager::ForceLanguage("ko"));
  EXPECT_EQ(Awoken(LanguageManager::Mode::AUTO)->language, L::Korean);
  // A forced language replaces only the device language: a manager in MANUAL mode keeps its own.
  EXPECT_EQ(Awoken(LanguageManager::Mode::MANUAL, L::English)->language, L::English);
  LanguageManager::ClearForcedLanguage();
  // With the forced language gone the device decides again, still set to Spanish from above.
  EXPECT_EQ(Awoken(LanguageManager::Mode::AUTO)->language, L::Spanish);

  SetDeviceLocale("C");  // no language: the system reports English
  EXPECT_EQ(Awoken(LanguageManager::Mode::AUTO)->language, L::English);
}

TEST_F(LanguageTest, TheFirstManagerServesUntilItIsDestroyedThenTheNextCreatedTakesOver) {
  EXPECT_EQ(LanguageManager::instance(), nullptr);
  LanguageManager* first = Awoken(LanguageManager::Mode::MANUAL, L::Korean);
  LanguageManager* second = Awoken(LanguageManager::Mode::MANUAL, L::English);
  EXPECT_EQ(LanguageManager::instance(), first);
  EXPECT_EQ(second->getLanguageFont(), "DejaVuSans-Bold");  // every manager chooses its own font
  eng::Destroy(first->gameObject());
  // Destroy takes effect during the frame, so a tick is needed before the instance is checked.
  engine->Tick(1.0 / 60);
  // The second manager is still alive but does not move up; the place stays empty until another
  // manager awakes.
  EXPECT_EQ(LanguageManager::instance(), nullptr);
  LanguageManager* third = Awoken(LanguageManager::Mode::MANUAL, L::Spanish);
  EXPECT_EQ(LanguageManager::instance(), third);
}

TEST_F(LanguageTest, AllTextOfALanguageInDictionaryOrder) {
  LanguageManager* lm = Manager(L::English);
  // Texts are joined without a separator. Words without a Korean text add nothing, and "twice"
  // adds both of its entries, although translate would use only the first.
  EXPECT_EQ(lm->getAllText(L::Korean), "안녕firstsecondKorean only");
  EXPECT_EQ(lm->logAllTextUnique(L::Korean), "안녕firstsecondKorean only");
  // Neither call above writes to the log, whatever the name of the second suggests; logAllText
  // below does.
  EXPECT_TRUE(log.empty());
  lm->logAllText(L::English);
  EXPECT_TRUE(Logged("All English Text : HelloOnly EnglishEngblankLater hello"));
}

TEST_F(LanguageTest, TheAuthoredDictionaryTranslatesTheGamesKeysInEveryLanguageWithItsFont) {
  static const GameTables tables = GameTables::Load();
  struct Case {
    const char* code;
    L language;
    const char* font;
  };
  for (const Case c : {Case{"en", L::English, "DejaVuSans-Bold"}, Case{"ko", L::Korean, "NanumGothicBold"},
                       Case{"es", L::Spanish, "DejaVuSans-Bold"}}) {
    SCOPED_TRACE(c.code);
    // Forced before the manager is made, because it takes its language and font while it awakes
    // inside AddComponent.
    ASSERT_TRUE(LanguageManager::ForceLanguage(c.code));
    auto* lm = eng::GameObject::Create("lm")->AddComponent<LanguageManager>(tables.dictionary);
    EXPECT_EQ(lm->defaultLanguage, L::English);
    EXPECT_EQ(lm->language, c.language);
    EXPECT_EQ(lm->getLanguageFont(), c.font);
    for (std::string_view key : GameDictionary::kGameKeys) {
      // The dictionary is asked directly for the same language, so a silent fallback to English
      // fails here if the texts differ. The next check rules out two empty texts being counted as
      // equal.
      EXPECT_EQ(lm->translate(key), tables.dictionary.Text(key, SystemLanguageName(c.language))) << key;
      EXPECT_FALSE(lm->translate(key).empty()) << key;
    }
    eng::Destroy(lm->gameObject());
    // Lets the destroyed manager go before the next language creates its own.
    engine->Tick(1.0 / 60);
  }
  // Korean texts differ from the English ones (the dictionary is really translated).
  ASSERT_TRUE(LanguageManager::ForceLanguage("ko"));
  auto* ko = eng::GameObject::Create("ko")->AddComponent<LanguageManager>(tables.dictionary);
  EXPECT_NE(ko->translate("shop"), tables.dictionary.Text("shop", "English"));
}

TEST_F(LanguageTest, ATranslatorLabelTakesItsTextAndFontOnceWhenItStarts) {
  eng::Text* label = nullptr;
  eng::Text* missing = nullptr;
  // The function given to AddScene builds the scene when it is loaded, so both pointers are still
  // null until LoadSceneImmediate below.
  eng::SceneManager::AddScene(0, "Labels", [&] {
    // The labels are built before the scene's manager: they translate when they start.
    label = eng::RectTransform::Create("title")->gameObject()->AddComponent<eng::Text>();
    label->gameObject()->AddComponent<Translator>("hello");
    missing = eng::RectTransform::Create("unknown")->gameObject()->AddComponent<eng::Text>();
    missing->SetText("placeholder");
    missing->gameObject()->AddComponent<Translator>("nothing");
    auto* lm = eng::GameObject::Create("lm")->AddComponent<LanguageManager>();
    Configure(*lm);
    lm->mode = LanguageManager::Mode::MANUAL;
    lm->language = L::Korean;
  });
  eng::SceneManager::LoadSceneImmediate(0);
  engine->Tick(1.0 / 60);
  EXPECT_EQ(label->text(), "안녕");
  EXPECT_EQ(label->font(), "NanumGothicBold");
  // An unknown key replaces the placeholder with an empty text instead of leaving it, and the
  // label still gets the font of the language.
  EXPECT_EQ(missing->text(), "");
  EXPECT_EQ(missing->font(), "NanumGothicBold");

  // This is the Korean text of "hello": word 0, second entry. The label keeps the old one because
  // it was translated once, at its start.
  LanguageManager::instance()->words[0].str[1].str = "changed";
  engine->Tick(1.0 / 60);
  EXPECT_EQ(label->text(), "안녕");  // not updated afterwards
}

TEST_F(LanguageTest, ATranslatorWithoutAManagerLeavesItsLabel) {
  eng::Text* label = eng::RectTransform::Create("title")->gameObject()->AddComponent<eng::Text>();
  label->SetText("as built");
  label->gameObject()->AddComponent<Translator>("hello");
  engine->Tick(1.0 / 60);
  // With no manager there is neither a text nor a font to take, so both stay as they were, unlike
  // an unknown key, which empties the label.
  EXPECT_EQ(label->text(), "as built");
  EXPECT_EQ(label->font(), eng::Text::kDefaultFont);
}

}  // namespace
