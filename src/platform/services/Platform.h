#pragma once
// What the platforms the game runs on do differently, answered once for each in a file of its
// own: PlatformPosix.cpp (Linux desktops, headless runs, the tests) and PlatformBrowser.cpp (the
// browser build, a page with no processes and no threads). The build compiles the one that fits
// (`torreta_layer` in CMakeLists.txt); nothing else in the engine asks which platform it is on.

#include <functional>
#include <future>
#include <string>
#include <system_error>
#include <type_traits>
#include <utility>

namespace engine::platform {

// The user's locale, POSIX style ("es_ES.UTF-8", "pt_BR"; "" when none is set): on a desktop
// LC_ALL, LC_MESSAGES or LANG, the first that is set and not empty; in a page its language.
std::string systemLocale();

// Hands an http(s) address (the caller has checked the scheme) to the system's browser: xdg-open
// on a desktop, a new tab (or a link to tap) in a page. Logs and returns false when it cannot.
bool openInBrowser(const std::string& url);

// Whether the screen is worked with fingers first (a phone's or a tablet's browser): the
// interface then draws its letters no smaller than such a screen can be read at.
bool fingersFirst();

// Whether work can run on threads of its own. A page served over plain http to a phone on the
// local network is not cross-origin isolated, and without that a browser gives no shared memory.
bool hasWorkerThreads();

// Starts `work` on a worker thread; where there are none (or none can be had), defers it to the
// first wait for its result, which the main loop makes at its next frame boundary for work it
// was told to expect.
template <class Work>
std::shared_future<std::invoke_result_t<Work&>> startWork(Work work) {
  if (hasWorkerThreads()) {
    try {
      return std::async(std::launch::async, work).share();
    } catch (const std::system_error&) {
      // out of threads: done when first waited for rather than lost
    }
  }
  return std::async(std::launch::deferred, std::move(work)).share();
}

}  // namespace engine::platform
