#include "platform/services/AppServices.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <map>

#include "platform/core/Log.h"

extern char** environ;

namespace engine {

namespace {
void spawnXdgOpen(const std::string& url) {
  pid_t pid = 0;
  std::string program = "xdg-open";
  char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
  const int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
  if (rc != 0) {
    logWarning("openUrl: could not start xdg-open for " + url);
    return;
  }
  // Reap it in the background so no zombie is left: xdg-open returns quickly.
  int status = 0;
  waitpid(pid, &status, WNOHANG);
}
}  // namespace

AppServices::AppServices() : opener_(spawnXdgOpen) {}

std::string AppServices::localeFromEnvironment() {
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    if (v && *v) return v;
  }
  return "";
}

std::string AppServices::languageFromLocale(std::string_view locale) {
  static const std::map<std::string, std::string, std::less<>> names = {
      {"es", "Spanish"},  {"en", "English"},   {"pt", "Portuguese"}, {"fr", "French"},
      {"de", "German"},   {"it", "Italian"},   {"nl", "Dutch"},      {"ca", "Catalan"},
      {"eu", "Basque"},   {"gl", "Galician"},  {"ru", "Russian"},    {"pl", "Polish"},
      {"ja", "Japanese"}, {"zh", "Chinese"},   {"ko", "Korean"},     {"ar", "Arabic"},
      {"tr", "Turkish"},  {"sv", "Swedish"},   {"da", "Danish"},     {"fi", "Finnish"},
      {"no", "Norwegian"},{"nb", "Norwegian"}, {"cs", "Czech"},      {"el", "Greek"},
      {"hu", "Hungarian"},{"ro", "Romanian"},  {"uk", "Ukrainian"},  {"he", "Hebrew"}};
  const auto end = locale.find_first_of("_.@-");
  std::string code(locale.substr(0, end));
  for (auto& ch : code) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  const auto it = names.find(code);
  return it != names.end() ? it->second : "English";
}

std::string AppServices::systemLanguage() const {
  if (!override_.empty()) return override_;
  return languageFromLocale(localeFromEnvironment());
}

bool AppServices::openUrl(const std::string& url) {
  if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
    logWarning("openUrl: refused an address that is not http or https: " + url);
    return false;
  }
  opener_(url);
  return true;
}

}  // namespace engine
