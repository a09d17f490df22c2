#pragma once
// The folders the game relies on, checked once at start: its data folder (the files installed
// with it, found relative to the executable so that an installed or moved tree runs), and the
// player's settings folder (--data-dir, else the XDG data folder), which must be writable.
// A folder that fails is named on standard error and the game exits with code 1.

#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>

#include "app/headless/AppOptions.h"

namespace torreta {

struct FolderCheck {
  std::filesystem::path folder;
  std::string problem;  // "" when the folder is usable
  bool ok() const { return problem.empty(); }
};

// The folder of the running executable; empty when the system does not say.
std::filesystem::path executableFolder();

// The data folder for an executable in `executableFolder`: `fromBin` below it in an installed
// or moved tree (such as "../share/torreta"), else "share/torreta" below it, where a build tree
// keeps its data. When neither exists the problem names the installed place.
FolderCheck findDataFolder(const std::filesystem::path& executableFolder, std::string_view fromBin);

// The settings folder of these options, made when missing and tried with a scratch file. An
// empty folder (no --data-dir and no home) is fine: the store then lives in memory.
FolderCheck prepareSettingsFolder(const AppOptions& options);

// Both checks, as the executable runs them before anything else: prints what is wrong and
// returns 1, or remembers the data folder for dataFile() and returns 0.
int checkFolders(const AppOptions& options, std::string_view dataFromBin, std::ostream& err);

// A file of the data folder found by checkFolders; empty before that (tests, the browser).
std::filesystem::path dataFile(std::string_view relative);

}  // namespace torreta
