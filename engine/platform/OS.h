#pragma once
// Services of the operating system: outside links and the user's language.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class OS {
 public:
  // The program that opens a link (found on PATH): the desktop's opener.
  static inline std::string openerProgram = "xdg-open";

  // Opens an http, https or market link with the OS opener, started directly with an argument
  // vector (never through a shell). Anything else — other schemes, control characters, spaces,
  // an empty text — is refused with an error line and nothing is started. True when the opener
  // was started (not whether it found a browser).
  static bool OpenURL(std::string_view url);
  // Whether OpenURL would accept the link.
  static bool IsOpenableURL(std::string_view url);
  // The advertising-privacy settings screen exists only on phones; here it logs and returns false.
  static bool OpenAdPrivacySettings();
  // Collects openers that have exited (called by the main loop; cheap).
  static void ReapChildren();

  // Tests replace the starter to see what would run: receives the argument vector (program first)
  // and returns whether it started. Pass nullptr to restore posix_spawnp.
  using Spawner = std::function<bool(const std::vector<std::string>& argv)>;
  static void SetSpawnerForTests(Spawner spawner);

  // The user's language as a lower-case code ("en", "ko", "es"): the first usable entry of
  // LANGUAGE, LC_ALL, LC_MESSAGES, LANG, else SDL's preferred locales, else "en".
  static std::string SystemLanguage();
  // The language code of one locale text ("ko_KR.UTF-8" → "ko", "pt-BR" → "pt"); empty for "C",
  // "POSIX" or anything that does not start with a 2–3 letter code.
  static std::string LanguageFromLocale(std::string_view locale);
};

}  // namespace eng
