#pragma once
// Short forms for the code that fills labels: the current language's text of a key through the
// registered LanguageManager, and the dictionary's formatted texts ("WAVE {0}").
#include <string>
#include <string_view>

namespace eng {
class Text;
}

// The text of `key` in the current language; empty (with the manager's log line) for an unknown
// key, and empty without a registered LanguageManager.
std::string Translate(std::string_view key);
// `pattern` with every "{0}" replaced by `arg`.
std::string FormatText(std::string_view pattern, std::string_view arg);
// Translate(key) formatted with `arg`.
std::string TranslateFormat(std::string_view key, std::string_view arg);
// Sets `text` to `value` in the current language's font (the callers' convention for every
// translated text). Does nothing for a null label.
void SetTranslatedText(eng::Text* text, std::string value);
