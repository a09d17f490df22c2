/*
 * Finds the game's data folder and makes sure the settings folder can be written to. checkFolders
 * runs both checks and, only when both pass, stores the data folder in the static behind
 * chosenDataFolder; dataFile then builds paths from it. It therefore has to run before the first
 * file is asked for.
 */
#include "app/headless/InstallFolders.h"

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ostream>
#include <system_error>

#include "platform/store/SettingsStore.h"

namespace torreta {
namespace fs = std::filesystem;
namespace {

// Nothing guards this against threads, so it should be set before any other thread asks for a data
// file.
fs::path& chosenDataFolder() {
  static fs::path folder;
  return folder;
}

// Creates and removes a file in `folder`: the one sure test that the game may write there
// (permissions, a read-only mount, a folder of a special file system).
std::string writeProblem(const fs::path& folder) {
  std::string probe = (folder / ".torreta-write-check-XXXXXX").string();
  // mkstemp fills in the X's inside `probe` and creates a file that did not exist, so no existing
  // file is overwritten and two games starting together do not collide. The unlink below needs the
  // changed name.
  const int fd = mkstemp(probe.data());
  // errno is read at once, before another call can change it.
  if (fd < 0) return std::strerror(errno);
  close(fd);
  unlink(probe.c_str());
  return "";
}

}  // namespace

fs::path executableFolder() {
  std::error_code error;
  // The link leads to the running program itself, whatever the current folder or the name it was
  // started by.
  const fs::path self = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::path() : self.parent_path();
}

FolderCheck findDataFolder(const fs::path& executableFolder, std::string_view fromBin) {
  if (executableFolder.empty())
    return {"", "cannot tell the executable's folder (/proc/self/exe), where the game's data is found"};
  // "/opt/torreta/bin" with "../share/torreta" becomes "/opt/torreta/share/torreta". This works on
  // the text alone and keeps ".." out of the message below. An absolute `fromBin` would replace
  // the executable's folder altogether.
  const fs::path installed = (executableFolder / fromBin).lexically_normal();
  std::error_code error;
  if (fs::is_directory(installed, error)) return {installed, ""};
  const fs::path buildTree = executableFolder / "share" / "torreta";
  if (fs::is_directory(buildTree, error)) return {buildTree, ""};
  return {installed, "the game's data folder '" + installed.string() +
                         "' is missing: the installation is incomplete (reinstall torreta)"};
}

FolderCheck prepareSettingsFolder(const AppOptions& options) {
  const fs::path folder = options.dataDir.empty() ? engine::SettingsStore::defaultFolder() : options.dataDir;
  if (folder.empty()) return {};
  std::error_code error;
  fs::create_directories(folder, error);
  // The error is tested and not the return value, which is also false when the folder already
  // exists.
  if (error) return {folder, "cannot make the settings folder '" + folder.string() + "': " + error.message()};
  if (std::string problem = writeProblem(folder); !problem.empty())
    return {folder, "cannot write in the settings folder '" + folder.string() + "': " + problem};
  return {folder, ""};
}

int checkFolders(const AppOptions& options, std::string_view dataFromBin, std::ostream& err) {
  const FolderCheck data = findDataFolder(executableFolder(), dataFromBin);
  // Runs even when the data folder has failed, so the player sees both problems at once.
  const FolderCheck settings = prepareSettingsFolder(options);
  for (const FolderCheck* check : {&data, &settings})
    if (!check->ok()) err << "torreta: " << check->problem << '\n';
  if (!data.ok() || !settings.ok()) return 1;
  chosenDataFolder() = data.folder;
  return 0;
}

fs::path dataFile(std::string_view relative) {
  const fs::path& folder = chosenDataFolder();
  // Joining onto an empty folder would give a path relative to the current directory, so the
  // result stays empty instead.
  return folder.empty() ? fs::path() : folder / relative;
}

}  // namespace torreta
