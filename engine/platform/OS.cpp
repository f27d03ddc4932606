/*
 * Hands vetted links to an external opener program and works out the user's language from the
 * environment or SDL. A link is checked first, then finished openers are collected, then a new one
 * is started without waiting for it. The process ids in Children() link the start to the later
 * collection. A spawner set by tests takes the place of the real start, and nothing is added to
 * that list.
 */
#include "engine/platform/OS.h"

#include <SDL.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"
#ifdef __EMSCRIPTEN__
#include "engine/platform/Browser.h"
#endif

extern char** environ;

namespace eng {
namespace {

// Openers we started and have not collected yet (only ours: other children are not ours to reap).
std::vector<pid_t>& Children() {
  static std::vector<pid_t> children;
  return children;
}

OS::Spawner& TestSpawner() {
  static OS::Spawner spawner;
  return spawner;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The text with control characters shown as \xNN, so a refused link cannot forge log lines.
std::string Printable(std::string_view s) {
  std::string out;
  for (char c : s) {
    const auto u = static_cast<unsigned char>(c);
    // Bytes from 0x80 up pass unchanged, so UTF-8 text stays readable, while a newline becomes
    // \x0a.
    if (u < 0x20 || u == 0x7f)
      out += fmt::format("\\x{:02x}", u);
    else
      out += c;
  }
  return out;
}

bool SpawnDetached(const std::vector<std::string>& argv) {
#ifdef __EMSCRIPTEN__
  // A page starts no programs: the link opens in a new tab of the browser.
  return argv.size() == 2 && Browser::OpenURL(argv[1]);
#else
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  // The pointers borrow the strings in argv, which must stay alive and unchanged until the spawn
  // call returns. The cast only satisfies the parameter type of posix_spawnp.
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  // The error number is the return value, so the message is built from rc and not from errno. The
  // child inherits this process's environment.
  const int rc = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
  if (rc != 0) {
    Log::Error("could not start '{}': {}", argv[0], std::strerror(rc));
    return false;
  }
  // Without this record the exited opener would stay a zombie, since ReapChildren waits only for
  // the ids listed here.
  Children().push_back(pid);
  return true;
#endif
}

}  // namespace

bool OS::IsOpenableURL(std::string_view url) {
  const std::size_t colon = url.find(':');
  // A colon with nothing after it, as in "http:", is refused too.
  if (colon == std::string_view::npos || colon + 1 >= url.size()) return false;
  const std::string scheme = Lower(url.substr(0, colon));
  if (scheme != "http" && scheme != "https" && scheme != "market") return false;
  for (char c : url) {
    const auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7f) return false;
  }
  return true;
}

bool OS::OpenURL(std::string_view url) {
  if (!IsOpenableURL(url)) {
    Log::Error("refused to open '{}': only http, https and market links are opened", Printable(url));
    return false;
  }
  ReapChildren();
  const std::vector<std::string> argv{openerProgram, std::string(url)};
  const bool started = TestSpawner() ? TestSpawner()(argv) : SpawnDetached(argv);
  if (started) Log::Info("opened {}", url);
  return started;
}

bool OS::OpenAdPrivacySettings() {
  Log::Info("advertising privacy settings are not available on this platform");
  return false;
}

void OS::ReapChildren() {
  std::erase_if(Children(), [](pid_t pid) {
    int status = 0;
    // WNOHANG returns at once: 0 means the opener still runs and its id is kept, while its own id
    // or -1 removes it from the list.
    return waitpid(pid, &status, WNOHANG) != 0;  // exited, or no longer ours to wait for
  });
}

void OS::SetSpawnerForTests(Spawner spawner) { TestSpawner() = std::move(spawner); }

std::string OS::LanguageFromLocale(std::string_view locale) {
  std::size_t n = 0;
  while (n < locale.size() && std::isalpha(static_cast<unsigned char>(locale[n]))) ++n;
  // "C" has one leading letter and "POSIX" five, so both fail here; "ko_KR.UTF-8" stops at the
  // underscore with two.
  if (n < 2 || n > 3) return {};
  if (n < locale.size() && locale[n] != '_' && locale[n] != '-' && locale[n] != '.' && locale[n] != '@') return {};
  return Lower(locale.substr(0, n));
}

std::string OS::SystemLanguage() {
  // A variable without a usable code does not end the search: with LC_ALL set to "C" and LANG to
  // "de_DE.UTF-8", the result is "de".
  for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    if (!v || !*v) continue;
    // LANGUAGE is a colon-separated list of preferences.
    std::string_view list(v);
    while (!list.empty()) {
      const std::size_t colon = list.find(':');
      std::string code = LanguageFromLocale(list.substr(0, colon));
      if (!code.empty()) return code;
      if (colon == std::string_view::npos) break;
      list.remove_prefix(colon + 1);
    }
  }
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    std::string code;
    // An entry with a null language ends SDL's array. The code is copied into a string, so the
    // array can be freed before returning.
    for (SDL_Locale* l = locales; l->language && code.empty(); ++l) code = LanguageFromLocale(l->language);
    SDL_free(locales);
    if (!code.empty()) return code;
  }
  return "en";
}

}  // namespace eng
