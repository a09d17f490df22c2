#pragma once
// One SQLite connection to a settings file: a table of key, kind and value, checked whole and
// read whole when opened, then written through one prepared statement. The file is in WAL mode
// with synchronous=NORMAL: a write is committed before it returns, so it survives the process
// being killed (a power cut may lose the last writes, never the file).

#include <memory>
#include <string>
#include <vector>

#include "platform/store/SettingsStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SettingsFile {
 public:
  // Why opening or writing failed: a file SQLite finds damaged (not a database, malformed, a
  // settings table of another layout) can be set aside and replaced; any other failure (locked,
  // disk full, no permission, read-only) says nothing about the file, which must stay as it is.
  enum class Failure { None, Damaged, Unavailable };
  struct Opened {
    std::unique_ptr<SettingsFile> file;
    Failure failure = Failure::None;
    std::string detail;                         // SQLite's own words, for the log
    std::vector<SettingsStore::Entry> entries;  // what the file holds, sorted by key
    std::vector<std::string> unreadable;        // one line for each row the store cannot use
  };

  static Opened open(const std::string& path);
  ~SettingsFile();
  SettingsFile(const SettingsFile&) = delete;
  SettingsFile& operator=(const SettingsFile&) = delete;

  // Writes the entries in one transaction: all of them reach the file, or none does. Returns
  // Failure::None, or why not, with SQLite's words in `detail`.
  Failure write(const std::vector<const SettingsStore::Entry*>& entries, std::string& detail);
  // How long a write waits for another program's lock; short, so a frame never stalls long.
  void setBusyTimeout(int milliseconds);

 private:
  explicit SettingsFile(sqlite3* db) : db_(db) {}
  int prepare(std::string& problem);
  int prepareWrites(std::string& problem);
  int load(Opened& into);
  int step(sqlite3_stmt* statement);
  int writeOne(const SettingsStore::Entry& entry);

  sqlite3* db_;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
};

}  // namespace engine
