/*
 * Decides where the settings live and hands out the store that keeps them there. The default path
 * is built from the environment first and the user database last, and an empty string passed up
 * that chain means no place was found. Opening takes that empty string as a store in memory, so
 * the default path can be passed on unchecked.
 */
#include "platform/store/SettingsStore.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/store/FileSettingsStore.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

std::string homeDirectory() {
  const char* home = std::getenv("HOME");
  // An empty HOME counts as unset, so the user database is asked next.
  if (home && *home) return home;
  const passwd* pw = getpwuid(getuid());
  return pw && pw->pw_dir ? pw->pw_dir : "";
}

}  // namespace

// Only the field that matches the kind is set; the others keep their defaults.
SettingsStore::Entry SettingsStore::Entry::ofInt(std::string key, int value) {
  Entry e;
  e.key = std::move(key);
  e.kind = Kind::Int;
  e.intValue = value;
  return e;
}

SettingsStore::Entry SettingsStore::Entry::ofFloat(std::string key, float value) {
  Entry e;
  e.key = std::move(key);
  e.kind = Kind::Float;
  e.floatValue = value;
  return e;
}

SettingsStore::Entry SettingsStore::Entry::ofString(std::string key, std::string value) {
  Entry e;
  e.key = std::move(key);
  e.kind = Kind::String;
  e.stringValue = std::move(value);
  return e;
}

std::unique_ptr<SettingsStore> SettingsStore::open(const std::string& path) {
  if (path.empty() || path == ":memory:") return std::make_unique<FileSettingsStore>("");
  std::error_code ec;
  const fs::path parent = fs::path(path).parent_path();
  // A bare "settings.db" has no parent to create. With the error code, a failure here does not
  // throw, and the store is still made.
  if (!parent.empty()) fs::create_directories(parent, ec);
  return std::make_unique<FileSettingsStore>(path);
}

std::string SettingsStore::defaultFolder() {
  // The XDG rules ignore a relative XDG_DATA_HOME.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // "/data" gives "/data/torreta"; "data" or an empty value falls through to the home directory.
  if (xdg && *xdg == '/') return (fs::path(xdg) / "torreta").string();
  const std::string home = homeDirectory();
  if (home.empty()) return "";
  return (fs::path(home) / ".local" / "share" / "torreta").string();
}

std::string SettingsStore::defaultPath() {
  const fs::path dir = defaultFolder();
  if (dir.empty()) {
    logWarning("settings: no home directory; settings are kept in memory for this run only");
    return "";
  }
  std::error_code ec;
  fs::create_directories(dir, ec);
  // An existing folder is no error. After a real one the path is still returned.
  if (ec) logWarning("settings: cannot create " + dir.string() + ": " + ec.message());
  return (dir / "settings.db").string();
}

}  // namespace engine
