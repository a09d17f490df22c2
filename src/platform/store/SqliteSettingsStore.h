#pragma once
// The settings store over one SQLite database: a table of key, kind and value, read whole into
// memory when opened, every set written at once through one prepared statement. Each set is
// its own transaction in WAL mode with synchronous=NORMAL: committed before it returns, so it
// survives the process being killed (a power cut may lose the last sets, never the file).
// A set that cannot reach the file (another program holds the write lock past the busy
// timeout, the disk is full) stays visible, is logged once, and is written again with the next
// set and when the store closes. A write that finds the file damaged sets it aside and saves
// everything the store holds to a fresh file.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/store/SettingsStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqliteSettingsStore final : public SettingsStore {
 public:
  // Why opening failed: a file SQLite finds damaged (not a database, malformed, a settings
  // table of another layout) can be moved aside and replaced; any other failure (locked, disk
  // full, no permission, read-only) leaves the file alone for the next start.
  enum class Failure { None, Damaged, Unavailable };
  struct OpenResult {
    std::unique_ptr<SqliteSettingsStore> store;
    Failure failure = Failure::None;
    std::string detail;  // SQLite's own words, for the log
  };

  // `file` is a path, or ":memory:" for a database that lives in memory only.
  static OpenResult open(const std::string& file);
  ~SqliteSettingsStore() override;

  int getInt(std::string_view key) const override;
  void setInt(std::string_view key, int value) override;
  float getFloat(std::string_view key) const override;
  void setFloat(std::string_view key, float value) override;
  std::string getString(std::string_view key) const override;
  void setString(std::string_view key, std::string_view value) override;
  std::vector<Entry> entries() const override;
  const std::string& path() const override { return path_; }

 private:
  SqliteSettingsStore(sqlite3* db, std::string path);
  int prepareAndLoad();
  int loadAll();
  const Entry* find(std::string_view key, Kind kind) const;
  // Stores the entry in the cache and the database, unless both hold that value already.
  void put(Entry entry);
  // Writes every changed entry the file does not have yet, in key order, until one fails.
  void saveUnsaved();
  // Sets the damaged file aside and reopens the store on a fresh one, to which every cached
  // value is then saved; false when that could not be done.
  bool startAfresh(const std::string& damage);
  // One upsert; SQLITE_DONE when it reached the file.
  int write(const Entry& entry);

  sqlite3* db_;
  sqlite3_stmt* upsert_ = nullptr;
  std::string path_;
  std::map<std::string, Entry, std::less<>> cache_;
  std::string problem_;                         // what made opening fail, when SQLite's message would not say
  std::set<std::string, std::less<>> unsaved_;  // keys whose cached value the file lacks
  bool saveFailing_ = false;                    // the last attempt to save failed
};

}  // namespace engine
