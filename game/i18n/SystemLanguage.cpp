/*
 * Two constant tables translate between SystemLanguage values, their written names and the codes
 * an operating system reports. Each lookup is a front-to-back scan that returns the first exact
 * match, and a miss ends in Unknown rather than an error. Nothing is modified at run time, so the
 * functions need no set-up and can be called in any order.
 */
#include "game/i18n/SystemLanguage.h"

#include <array>
#include <utility>

namespace {

using L = SystemLanguage;

// The array size must equal the number of rows. With too few rows the language fills the tail with
// {Afrikaans, ""}, and an empty name would then be found as Afrikaans. A new enum value needs a
// row here, or its name reads "Unknown" and cannot be looked up.
constexpr std::array<std::pair<L, std::string_view>, 43> kNames{{
    {L::Afrikaans, "Afrikaans"},
    {L::Arabic, "Arabic"},
    {L::Basque, "Basque"},
    {L::Belarusian, "Belarusian"},
    {L::Bulgarian, "Bulgarian"},
    {L::Catalan, "Catalan"},
    {L::Chinese, "Chinese"},
    {L::Czech, "Czech"},
    {L::Danish, "Danish"},
    {L::Dutch, "Dutch"},
    {L::English, "English"},
    {L::Estonian, "Estonian"},
    {L::Faroese, "Faroese"},
    {L::Finnish, "Finnish"},
    {L::French, "French"},
    {L::German, "German"},
    {L::Greek, "Greek"},
    {L::Hebrew, "Hebrew"},
    {L::Hungarian, "Hungarian"},
    {L::Icelandic, "Icelandic"},
    {L::Indonesian, "Indonesian"},
    {L::Italian, "Italian"},
    {L::Japanese, "Japanese"},
    {L::Korean, "Korean"},
    {L::Latvian, "Latvian"},
    {L::Lithuanian, "Lithuanian"},
    {L::Norwegian, "Norwegian"},
    {L::Polish, "Polish"},
    {L::Portuguese, "Portuguese"},
    {L::Romanian, "Romanian"},
    {L::Russian, "Russian"},
    {L::SerboCroatian, "SerboCroatian"},
    {L::Slovak, "Slovak"},
    {L::Slovenian, "Slovenian"},
    {L::Spanish, "Spanish"},
    {L::Swedish, "Swedish"},
    {L::Thai, "Thai"},
    {L::Turkish, "Turkish"},
    {L::Ukrainian, "Ukrainian"},
    {L::Vietnamese, "Vietnamese"},
    {L::ChineseSimplified, "ChineseSimplified"},
    {L::ChineseTraditional, "ChineseTraditional"},
    {L::Unknown, "Unknown"},
}};

// ISO 639-1 codes (and the older or three-letter forms systems still report).
constexpr std::array<std::pair<std::string_view, L>, 52> kCodes{{
    {"af", L::Afrikaans},     {"ar", L::Arabic},        {"eu", L::Basque},        {"be", L::Belarusian},
    {"bg", L::Bulgarian},     {"ca", L::Catalan},       {"zh", L::Chinese},       {"cs", L::Czech},
    {"da", L::Danish},        {"nl", L::Dutch},         {"en", L::English},       {"et", L::Estonian},
    {"fo", L::Faroese},       {"fi", L::Finnish},       {"fr", L::French},        {"de", L::German},
    {"el", L::Greek},         {"he", L::Hebrew},        {"iw", L::Hebrew},        {"hu", L::Hungarian},
    {"is", L::Icelandic},     {"id", L::Indonesian},    {"in", L::Indonesian},    {"it", L::Italian},
    {"ja", L::Japanese},      {"ko", L::Korean},        {"lv", L::Latvian},       {"lt", L::Lithuanian},
    {"no", L::Norwegian},     {"nb", L::Norwegian},     {"nn", L::Norwegian},     {"pl", L::Polish},
    {"pt", L::Portuguese},    {"ro", L::Romanian},      {"ru", L::Russian},       {"sh", L::SerboCroatian},
    {"sr", L::SerboCroatian}, {"hr", L::SerboCroatian}, {"bs", L::SerboCroatian}, {"sk", L::Slovak},
    {"sl", L::Slovenian},     {"es", L::Spanish},       {"sv", L::Swedish},       {"th", L::Thai},
    {"tr", L::Turkish},       {"uk", L::Ukrainian},     {"vi", L::Vietnamese},    {"eng", L::English},
    {"kor", L::Korean},       {"spa", L::Spanish},      {"zho", L::Chinese},      {"jpn", L::Japanese},
}};

}  // namespace

// The returned view points at a string literal, so callers may keep it for the whole run.
std::string_view SystemLanguageName(SystemLanguage lang) {
  for (const auto& [l, name] : kNames)
    if (l == lang) return name;
  return "Unknown";
}

// "Korean" gives Korean, while "korean" or "Korean " matches no row and gives Unknown.
SystemLanguage SystemLanguageFromName(std::string_view name) {
  for (const auto& [l, n] : kNames)
    if (n == name) return l;
  // The name "Unknown" has its own row, so callers cannot tell it from a name that was not found.
  return L::Unknown;
}

// Several codes may lead to one language: "he" and "iw" both give Hebrew. "zh" and "zho" give
// plain Chinese; no code gives ChineseSimplified or ChineseTraditional.
SystemLanguage SystemLanguageFromCode(std::string_view code) {
  // The whole string is compared, so "en-US" or "EN" finds nothing; a caller must pass the bare
  // lower-case code.
  for (const auto& [c, l] : kCodes)
    if (c == code) return l;
  return L::Unknown;
}
