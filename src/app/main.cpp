// The `torreta` executable: reads the command line, then runs the game in a window (when this
// build has the desktop front end) or headless.

#include <iostream>

#include "app/headless/AppOptions.h"
#include "app/headless/HeadlessApp.h"
#include "app/headless/InstallFolders.h"

#if defined(TORRETA_HAS_FRONTEND) && __has_include("app/desktop/Desktop.h")
#include "app/desktop/Desktop.h"
#define TORRETA_RUN_DESKTOP 1
#endif

#ifndef TORRETA_VERSION
#define TORRETA_VERSION "unknown"
#endif
// Where the installed data folder lies from the installed executable's folder.
#ifndef TORRETA_DATA_FROM_BIN
#define TORRETA_DATA_FROM_BIN "../share/torreta"
#endif

int main(int argc, char** argv) {
  const torreta::ParseResult parsed = torreta::parseArguments(argc, argv);
  if (!parsed.ok()) {
    std::cerr << parsed.error << '\n';
    return parsed.exitCode;
  }
  const torreta::AppOptions& options = parsed.options;
  if (options.help) {
    std::cout << torreta::usageText();
    return 0;
  }
  if (options.version) {
    std::cout << "torreta " << TORRETA_VERSION << '\n';
    return 0;
  }
#ifndef __EMSCRIPTEN__
  // The browser build keeps its files in the page's preloaded data and its settings in the
  // browser's storage: there are no folders to check.
  if (const int failed = torreta::checkFolders(options, TORRETA_DATA_FROM_BIN, std::cerr)) return failed;
#endif
  if (options.headless) return torreta::runHeadless(options, std::cout, std::cerr);
#ifdef TORRETA_RUN_DESKTOP
  return torreta::runDesktop(options);
#else
  std::cerr << "torreta: this build has no desktop front end; running headless (see --help)\n";
  return torreta::runHeadless(options, std::cout, std::cerr);
#endif
}
