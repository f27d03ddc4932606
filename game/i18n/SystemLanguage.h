#pragma once
// The languages a device can be set to, named as the platform names them ("English", "Korean",
// "Spanish": the names the dictionary uses), with the ISO 639 codes the operating system reports.
#include <string_view>

enum class SystemLanguage {
  Afrikaans,
  Arabic,
  Basque,
  Belarusian,
  Bulgarian,
  Catalan,
  Chinese,
  Czech,
  Danish,
  Dutch,
  English,
  Estonian,
  Faroese,
  Finnish,
  French,
  German,
  Greek,
  Hebrew,
  Hungarian,
  Icelandic,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Latvian,
  Lithuanian,
  Norwegian,
  Polish,
  Portuguese,
  Romanian,
  Russian,
  SerboCroatian,
  Slovak,
  Slovenian,
  Spanish,
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
  ChineseSimplified,
  ChineseTraditional,
  Unknown
};

// "English" for SystemLanguage::English; "Unknown" for Unknown.
std::string_view SystemLanguageName(SystemLanguage lang);
// The language of a name as SystemLanguageName writes it (exact case); Unknown for anything else.
SystemLanguage SystemLanguageFromName(std::string_view name);
// The language of a lower-case ISO 639 code ("en", "ko", "es", "zh", "nb", …); Unknown for a code
// of a language not listed.
SystemLanguage SystemLanguageFromCode(std::string_view code);
