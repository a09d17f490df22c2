#pragma once
// The settings store: integers, floats and strings by key, kept in SQLite (WAL mode, one table
// of key, kind and value). An absent key reads 0, 0.0 or "", and so does a stored value the
// game could never have written (a 64-bit integer or a decimal in an integer key, a number
// beyond a float or not finite), with a warning. A set is visible at once and survives the
// process being killed right after it returns; a group set together reaches the file whole or
// not at all. A file SQLite finds damaged, at open or at a later write, is moved aside (as
// "<file>.corrupt-<date>-<time>") and a fresh file takes its place, holding what the store had,
// with a log line saying so. A file that cannot be used for any other reason (locked, disk
// full, no permission, read-only) is left as it is: the store lives in memory, says so once,
// and tries the file again at most once a second as values are set, and when it closes; what
// the run set is written once the file can be used. Opening never fails. Main-thread use only.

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
    Kind kind = Kind::Int;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;

    static Entry ofInt(std::string key, int value);
    static Entry ofFloat(std::string key, float value);
    static Entry ofString(std::string key, std::string value);
  };

  // "" or ":memory:" opens a store that lives in memory only. A file's folder is created.
  static std::unique_ptr<SettingsStore> open(const std::string& path);
  // $XDG_DATA_HOME/torreta/settings.db (an absolute XDG_DATA_HOME only), or
  // ~/.local/share/torreta/settings.db; creates the folder. "" when there is no home at all.
  static std::string defaultPath();
  // The folder of that default path, neither made nor checked; "" when there is no home.
  static std::string defaultFolder();

  virtual ~SettingsStore() = default;

  // A key stored with another kind reads as absent for this one.
  virtual int getInt(std::string_view key) const = 0;
  virtual void setInt(std::string_view key, int value) = 0;
  virtual float getFloat(std::string_view key) const = 0;
  virtual void setFloat(std::string_view key, float value) = 0;
  virtual std::string getString(std::string_view key) const = 0;
  virtual void setString(std::string_view key, std::string_view value) = 0;
  // Sets values that belong together in one transaction: a kill leaves the file with all of
  // them or with none.
  virtual void setAll(const std::vector<Entry>& group) = 0;
  // The same, for the values a first run writes: should the file turn out to hold some of these
  // keys after all (it could not be used at start), the file's values stay.
  virtual void setFirstRun(const std::vector<Entry>& group) = 0;

  // Every stored key, sorted by key.
  virtual std::vector<Entry> entries() const = 0;
  // The file in use; "" for a store in memory.
  virtual const std::string& path() const = 0;
};

}  // namespace engine
