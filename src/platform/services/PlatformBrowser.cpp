#include <emscripten.h>

#include "platform/core/Log.h"
#include "platform/services/Platform.h"
#include "platform/services/Spawn.h"

namespace engine {
namespace {

// The page opens the address in a new tab (or, where the browser blocks a tab that no tap
// opened, offers it as a link to tap); the page's script never runs the address.
EM_JS(int, pageOpenUrl, (const char* url), {
  if (!Module.torretaOpenUrl) return 0;
  Module.torretaOpenUrl(UTF8ToString(url));
  return 1;
});

// The page's language as a POSIX locale ("pt-BR" -> "pt_BR"), into `out` of `size` bytes.
EM_JS(void, pageLanguage, (char* out, int size), {
  var language = (navigator.languages && navigator.languages[0]) || navigator.language || "";
  stringToUTF8(language.replace("-", "_"), out, size);
});

// A page whose main pointer is coarse: a phone or a tablet.
EM_JS(int, pageFingersFirst, (),
      { return window.matchMedia && window.matchMedia("(pointer: coarse)").matches ? 1 : 0; });

}  // namespace

// A page starts no processes.
pid_t spawnDetached(const std::vector<std::string>&) {
  return -1;
}

namespace platform {

std::string systemLocale() {
  char language[64] = {};
  pageLanguage(language, sizeof(language));
  return language;
}

bool openInBrowser(const std::string& url) {
  if (pageOpenUrl(url.c_str())) return true;
  logWarning("openUrl: the page cannot open " + url);
  return false;
}

bool fingersFirst() {
  return pageFingersFirst() != 0;
}

bool hasWorkerThreads() {
  return false;
}

}  // namespace platform
}  // namespace engine
