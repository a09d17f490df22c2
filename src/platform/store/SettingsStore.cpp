#include "platform/store/SettingsStore.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/store/SetAside.h"
#include "platform/store/SqliteSettingsStore.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

std::unique_ptr<SettingsStore> memoryStore() {
  auto opened = SqliteSettingsStore::open(":memory:");
  return std::move(opened.store);
}

std::string homeDirectory() {
  const char* home = std::getenv("HOME");
  if (home && *home) return home;
  const passwd* pw = getpwuid(getuid());
  return pw && pw->pw_dir ? pw->pw_dir : "";
}

}  // namespace

std::unique_ptr<SettingsStore> SettingsStore::open(const std::string& path) {
  if (path.empty() || path == ":memory:") return memoryStore();
  std::error_code ec;
  const fs::path parent = fs::path(path).parent_path();
  if (!parent.empty()) fs::create_directories(parent, ec);

  auto opened = SqliteSettingsStore::open(path);
  if (opened.store) return std::move(opened.store);
  if (opened.failure == SqliteSettingsStore::Failure::Damaged) {
    const std::string aside = setAside(path);
    if (!aside.empty()) {
      logWarning("settings: " + path + " could not be read (" + opened.detail + "); kept it as " + aside +
                 " and started a fresh store");
      auto fresh = SqliteSettingsStore::open(path);
      if (fresh.store) return std::move(fresh.store);
      opened = std::move(fresh);
    }
  }
  logWarning("settings: cannot use " + path + " (" + opened.detail +
             "); settings are kept in memory for this run only; the file is left as it is and tried again at "
             "the next start");
  return memoryStore();
}

std::string SettingsStore::defaultPath() {
  fs::path base;
  // The XDG rules ignore a relative XDG_DATA_HOME.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg == '/') {
    base = xdg;
  } else {
    const std::string home = homeDirectory();
    if (home.empty()) {
      logWarning("settings: no home directory; settings are kept in memory for this run only");
      return "";
    }
    base = fs::path(home) / ".local" / "share";
  }
  const fs::path dir = base / "torreta";
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) logWarning("settings: cannot create " + dir.string() + ": " + ec.message());
  return (dir / "settings.db").string();
}

}  // namespace engine
