#pragma once
// The settings store over one SQLite database: a table of key, kind and value, read whole into
// memory when opened, every set written at once through one prepared statement. Each set is
// its own transaction in WAL mode with synchronous=NORMAL: committed before it returns, so it
// survives the process being killed (a power cut may lose the last sets, never the file).

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/store/SettingsStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqliteSettingsStore final : public SettingsStore {
 public:
  // Why opening failed: a damaged or unreadable file can be moved aside and replaced; a busy
  // or out-of-memory database must be left alone.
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
  // Stores the entry in the cache and the database, unless it holds that value already.
  void put(Entry entry);
  void write(const Entry& entry);

  sqlite3* db_;
  sqlite3_stmt* upsert_ = nullptr;
  std::string path_;
  std::map<std::string, Entry, std::less<>> cache_;
  std::string problem_;  // what made opening fail, when SQLite's message would not say
  bool writeFailureLogged_ = false;
};

}  // namespace engine
