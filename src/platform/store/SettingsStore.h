#pragma once
// The settings store: integers, floats and strings by key, kept in SQLite (WAL mode, one table
// of key, kind and value). An absent key reads 0, 0.0 or "". A set is visible at once and
// survives the process being killed right after it returns. A file SQLite finds damaged, at
// open or at a later write, is moved aside (as "<file>.corrupt-<date>-<time>") and a fresh file
// takes its place, holding what the store had, with a log line saying so. A file that cannot
// be used for any other reason (locked, disk full, no permission, read-only) is left as it is
// and tried again at the next start: the store lives in memory for the run and the log says so
// once. Opening never fails. Main-thread use only.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SettingsStore {
 public:
  enum class Kind { Int, Float, String };
  struct Entry {
    std::string key;
    Kind kind;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
  };

  // "" or ":memory:" opens a store that lives in memory only. A file's folder is created.
  static std::unique_ptr<SettingsStore> open(const std::string& path);
  // $XDG_DATA_HOME/torreta/settings.db (an absolute XDG_DATA_HOME only), or
  // ~/.local/share/torreta/settings.db; creates the folder. "" when there is no home at all.
  static std::string defaultPath();

  virtual ~SettingsStore() = default;

  // A key stored with another kind reads as absent for this one.
  virtual int getInt(std::string_view key) const = 0;
  virtual void setInt(std::string_view key, int value) = 0;
  virtual float getFloat(std::string_view key) const = 0;
  virtual void setFloat(std::string_view key, float value) = 0;
  virtual std::string getString(std::string_view key) const = 0;
  virtual void setString(std::string_view key, std::string_view value) = 0;

  // Every stored key, sorted by key.
  virtual std::vector<Entry> entries() const = 0;
  // The file in use; "" for a store in memory.
  virtual const std::string& path() const = 0;
};

}  // namespace engine
