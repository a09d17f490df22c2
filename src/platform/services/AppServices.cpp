/*
 * Turns the system's locale into an English language name and passes web addresses to a
 * replaceable opener. systemLanguage prefers the stored override and otherwise runs the platform's
 * locale through languageFromLocale, which uses no object state. openUrl tests the scheme before
 * calling the opener, so a replaced opener sees only addresses that passed.
 */
#include "platform/services/AppServices.h"

#include <cctype>
#include <map>

#include "platform/core/Log.h"
#include "platform/services/Platform.h"

namespace engine {

AppServices::AppServices() : opener_([](const std::string& url) { platform::openInBrowser(url); }) {}

std::string AppServices::languageFromLocale(std::string_view locale) {
  // ISO 639-1 codes as POSIX locales begin with them.
  static const std::map<std::string, std::string, std::less<>> names = {
      {"af", "Afrikaans"},  {"ar", "Arabic"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},
      {"ca", "Catalan"},    {"cs", "Czech"},      {"da", "Danish"},     {"de", "German"},
      {"el", "Greek"},      {"en", "English"},    {"es", "Spanish"},    {"et", "Estonian"},
      {"eu", "Basque"},     {"fi", "Finnish"},    {"fo", "Faroese"},    {"fr", "French"},
      {"gl", "Galician"},   {"he", "Hebrew"},     {"hi", "Hindi"},      {"hr", "Croatian"},
      {"hu", "Hungarian"},  {"id", "Indonesian"}, {"is", "Icelandic"},  {"it", "Italian"},
      {"iw", "Hebrew"},     {"ja", "Japanese"},   {"ko", "Korean"},     {"lt", "Lithuanian"},
      {"lv", "Latvian"},    {"nb", "Norwegian"},  {"nl", "Dutch"},      {"nn", "Norwegian"},
      {"no", "Norwegian"},  {"pl", "Polish"},     {"pt", "Portuguese"}, {"ro", "Romanian"},
      {"ru", "Russian"},    {"sk", "Slovak"},     {"sl", "Slovenian"},  {"sr", "Serbian"},
      {"sv", "Swedish"},    {"th", "Thai"},       {"tr", "Turkish"},    {"uk", "Ukrainian"},
      {"vi", "Vietnamese"}, {"zh", "Chinese"}};
  // Cuts at the first separator, so "pt_BR" gives "pt". Without one, end is npos and the whole
  // string is kept: "C" becomes "c", misses the table and yields English.
  const auto end = locale.find_first_of("_.@-");
  std::string code(locale.substr(0, end));
  // The keys are lower case; tolower needs the unsigned cast because negative char values are
  // undefined for it.
  for (auto& ch : code) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  const auto it = names.find(code);
  return it != names.end() ? it->second : "English";
}

std::string AppServices::systemLanguage() const {
  // An empty override counts as none; any other is returned unchecked against the table.
  if (!override_.empty()) return override_;
  return languageFromLocale(platform::systemLocale());
}

namespace {
// The prefix must be lower case, since only the text is lowered.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}
}  // namespace

bool AppServices::openUrl(const std::string& url) {
  // Only web addresses: a file path or another scheme could make the opener run something.
  if (!startsWithNoCase(url, "https://") && !startsWithNoCase(url, "http://")) {
    logWarning("openUrl: refused an address that is not http or https: " + url);
    return false;
  }
  opener_(url);
  // True means the opener was called; it reports no result.
  return true;
}

}  // namespace engine
