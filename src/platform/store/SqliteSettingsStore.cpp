#include "platform/store/SqliteSettingsStore.h"

#include <sqlite3.h>

#include "platform/core/Log.h"
#include "platform/store/SetAside.h"

namespace engine {
namespace {

constexpr int kOpenFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
// `value` has no declared type, so SQLite keeps integers, floats and texts as they were bound. An
// existing table of another layout passes IF NOT EXISTS untouched and shows up only when the
// statements below are prepared.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS settings ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind INTEGER NOT NULL,"
    " value)";
constexpr const char* kSelectAll = "SELECT key, kind, value FROM settings";
// Kind and value are replaced together, so a key that changes from integer to string still has one
// row.
constexpr const char* kUpsert =
    "INSERT INTO settings (key, kind, value) VALUES (?1, ?2, ?3)"
    " ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";

// The kind column: stable numbers, whatever the order of the enum.
int kindCode(SettingsStore::Kind kind) {
  // `loadAll` reads these same numbers back; changing one here would make existing files load with
  // the wrong kind.
  switch (kind) {
    case SettingsStore::Kind::Int:
      return 0;
    case SettingsStore::Kind::Float:
      return 1;
    case SettingsStore::Kind::String:
      return 2;
  }
  return 0;
}

SettingsStore::Entry entryOf(std::string key, SettingsStore::Kind kind) {
  SettingsStore::Entry e;
  e.key = std::move(key);
  e.kind = kind;
  return e;
}

// Only the field that belongs to the kind counts. A NaN differs even from itself, so setting it
// again is treated as a change.
bool sameValue(const SettingsStore::Entry& a, const SettingsStore::Entry& b) {
  if (a.kind != b.kind) return false;
  switch (a.kind) {
    case SettingsStore::Kind::Int:
      return a.intValue == b.intValue;
    case SettingsStore::Kind::Float:
      return a.floatValue == b.floatValue;
    case SettingsStore::Kind::String:
      return a.stringValue == b.stringValue;
  }
  return false;
}

// Only a file SQLite itself finds damaged is damage. Anything else (a lock, a full disk, a
// file the game may not open or write) says nothing about the file, which must stay as it is.
SqliteSettingsStore::Failure classify(int rc) {
  // Extended result codes carry the primary code in the low byte: SQLITE_CORRUPT_INDEX is 779, and
  // 779 & 0xff is 11, SQLITE_CORRUPT.
  switch (rc & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return SqliteSettingsStore::Failure::Damaged;
    default:
      return SqliteSettingsStore::Failure::Unavailable;
  }
}

// Runs a statement without parameters; `firstText` receives the first column of its first row.
int runFixed(sqlite3* db, const char* sql, std::string* firstText = nullptr) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  if (rc != SQLITE_OK) return rc;
  rc = sqlite3_step(stmt);
  if (rc == SQLITE_ROW && firstText) {
    // The column's text is valid only until the next step, so it is copied before the remaining
    // rows are run through.
    const auto* text = sqlite3_column_text(stmt, 0);
    *firstText = text ? reinterpret_cast<const char*>(text) : "";
  }
  while (rc == SQLITE_ROW) rc = sqlite3_step(stmt);
  sqlite3_finalize(stmt);
  // SQLITE_DONE becomes SQLITE_OK, so callers can chain steps on a single success code.
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

}  // namespace

SqliteSettingsStore::SqliteSettingsStore(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {}

SqliteSettingsStore::~SqliteSettingsStore() {
  if (!unsaved_.empty()) {
    // Last chance for changes a lock or a full disk kept out: wait a little longer for it.
    if (db_) sqlite3_busy_timeout(db_, 2000);
    saveUnsaved();
    if (!unsaved_.empty())
      logError("settings: " + std::to_string(unsaved_.size()) + " change(s) could not be saved to " + path_ +
               " and are lost");
  }
  sqlite3_finalize(upsert_);
  sqlite3_close_v2(db_);
}

SqliteSettingsStore::OpenResult SqliteSettingsStore::open(const std::string& file) {
  OpenResult result;
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(file.c_str(), &db, kOpenFlags, nullptr);
  // The store owns the handle from here on, even when opening failed.
  std::unique_ptr<SqliteSettingsStore> store(new SqliteSettingsStore(db, file == ":memory:" ? "" : file));
  if (rc == SQLITE_OK) rc = store->prepareAndLoad();
  if (rc != SQLITE_OK) {
    result.failure = classify(rc);
    result.detail = !store->problem_.empty() ? store->problem_ : db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return result;
  }
  result.store = std::move(store);
  return result;
}

int SqliteSettingsStore::prepareAndLoad() {
  sqlite3_extended_result_codes(db_, 1);
  // Another copy of the game may hold the file for a moment; never stall a frame for long.
  sqlite3_busy_timeout(db_, 200);
  std::string mode;
  int rc = runFixed(db_, "PRAGMA journal_mode=WAL", &mode);
  if (rc == SQLITE_OK && sqlite3_db_readonly(db_, "main") == 1) {
    problem_ = "the file may only be read";
    return SQLITE_READONLY;
  }
  if (rc == SQLITE_OK) rc = runFixed(db_, "PRAGMA synchronous=NORMAL");
  // The full check, not the quick one: a damaged index passes the quick check, and would only
  // show at the first write. A settings file is a few pages, so this costs nothing at start.
  std::string check;
  if (rc == SQLITE_OK) rc = runFixed(db_, "PRAGMA integrity_check(1)", &check);
  if (rc == SQLITE_OK && check != "ok") {
    problem_ = "integrity check: " + check;
    return SQLITE_CORRUPT;
  }
  if (rc == SQLITE_OK) rc = runFixed(db_, kSchema);
  if (rc == SQLITE_OK) rc = loadAll();
  if (rc == SQLITE_OK)
    rc = sqlite3_prepare_v3(db_, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr);
  if (rc == SQLITE_ERROR) {
    // The file is a sound database, but its settings table is not the one the game makes.
    problem_ = "the settings table has another layout: " + std::string(sqlite3_errmsg(db_));
    return SQLITE_CORRUPT;
  }
  return rc;
}

int SqliteSettingsStore::loadAll() {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db_, kSelectAll, -1, &stmt, nullptr);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    if (!key) continue;
    Entry e = entryOf(key, Kind::Int);
    switch (sqlite3_column_int(stmt, 1)) {
      case 0:
        e.intValue = sqlite3_column_int(stmt, 2);
        break;
      case 1:
        e.kind = Kind::Float;
        e.floatValue = static_cast<float>(sqlite3_column_double(stmt, 2));
        break;
      case 2: {
        e.kind = Kind::String;
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2));
        // The text is fetched before its size, so the byte count belongs to the UTF-8 form. The
        // explicit length also keeps any zero bytes inside the string.
        e.stringValue.assign(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, 2)));
        break;
      }
      default:
        logWarning(std::string("settings: key \"") + key + "\" has an unknown kind and is ignored");
        // The key then reads as absent, but its row stays in the file until the key is set again.
        continue;
    }
    cache_[e.key] = std::move(e);
  }
  sqlite3_finalize(stmt);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

const SettingsStore::Entry* SqliteSettingsStore::find(std::string_view key, Kind kind) const {
  // The transparent comparator lets a string_view be looked up without building a string.
  const auto it = cache_.find(key);
  return it != cache_.end() && it->second.kind == kind ? &it->second : nullptr;
}

int SqliteSettingsStore::getInt(std::string_view key) const {
  const Entry* e = find(key, Kind::Int);
  return e ? e->intValue : 0;
}

float SqliteSettingsStore::getFloat(std::string_view key) const {
  const Entry* e = find(key, Kind::Float);
  return e ? e->floatValue : 0.0f;
}

std::string SqliteSettingsStore::getString(std::string_view key) const {
  const Entry* e = find(key, Kind::String);
  return e ? e->stringValue : std::string();
}

void SqliteSettingsStore::setInt(std::string_view key, int value) {
  Entry e = entryOf(std::string(key), Kind::Int);
  e.intValue = value;
  put(std::move(e));
}

void SqliteSettingsStore::setFloat(std::string_view key, float value) {
  Entry e = entryOf(std::string(key), Kind::Float);
  e.floatValue = value;
  put(std::move(e));
}

void SqliteSettingsStore::setString(std::string_view key, std::string_view value) {
  Entry e = entryOf(std::string(key), Kind::String);
  e.stringValue = std::string(value);
  put(std::move(e));
}

// Setting 3 over a cached 3 returns early only if the file has it too; if that key is still
// unsaved, the cache is left alone and the save is tried again.
void SqliteSettingsStore::put(Entry entry) {
  const auto it = cache_.find(entry.key);
  const bool unchanged = it != cache_.end() && sameValue(it->second, entry);
  if (unchanged && !unsaved_.contains(entry.key)) return;  // the file has it already
  if (!unchanged) {
    // The key is copied first because moving the entry empties it, and `unsaved_` still needs the
    // key afterwards.
    const std::string key = entry.key;
    cache_.insert_or_assign(key, std::move(entry));
    unsaved_.insert(key);
  }
  saveUnsaved();
}

void SqliteSettingsStore::saveUnsaved() {
  bool startedAfresh = false;
  while (!unsaved_.empty()) {
    const auto key = unsaved_.begin();
    const int rc = upsert_ ? write(cache_.at(*key)) : SQLITE_CANTOPEN;
    if (rc == SQLITE_DONE) {
      unsaved_.erase(key);
      continue;
    }
    // A file found damaged only now (in pages the open did not need) would refuse every
    // write of every later run: it goes aside for a fresh file, as a damaged file does at open.
    if (classify(rc) == Failure::Damaged && !startedAfresh) {
      startedAfresh = true;
      if (startAfresh(sqlite3_errstr(rc))) continue;
    }
    if (!saveFailing_) {
      // Said once for each stretch of failures; the values stay visible in this run.
      saveFailing_ = true;
      logError("settings: could not save \"" + *key + "\" to " + path_ + ": " + sqlite3_errstr(rc) +
               "; trying again at the next change and when the game ends");
    }
    return;
  }
  if (saveFailing_) {
    saveFailing_ = false;
    logWarning("settings: the changes that could not be saved before are now saved to " + path_);
  }
}

bool SqliteSettingsStore::startAfresh(const std::string& damage) {
  sqlite3_finalize(upsert_);
  upsert_ = nullptr;
  sqlite3_close_v2(db_);
  db_ = nullptr;
  const std::string aside = setAside(path_);
  if (aside.empty()) {
    logError("settings: " + path_ + " is damaged (" + damage + ") and cannot be moved aside");
    return false;
  }
  int rc = sqlite3_open_v2(path_.c_str(), &db_, kOpenFlags, nullptr);
  if (rc == SQLITE_OK) rc = prepareAndLoad();
  if (rc != SQLITE_OK) {
    logError("settings: " + path_ + " is damaged (" + damage + "); kept it as " + aside +
             ", but a fresh file cannot be made: " + sqlite3_errstr(rc));
    sqlite3_finalize(upsert_);
    upsert_ = nullptr;
    return false;
  }
  // Everything this run has, read at start or set since, belongs in the fresh file.
  for (const auto& [key, entry] : cache_) unsaved_.insert(key);
  logWarning("settings: " + path_ + " is damaged (" + damage + "); kept it as " + aside +
             " and saved this run's " + std::to_string(cache_.size()) + " setting(s) to a fresh file");
  return true;
}

int SqliteSettingsStore::write(const Entry& e) {
  sqlite3_reset(upsert_);
  // The cache entry outlives the step, so the texts need not be copied.
  sqlite3_bind_text(upsert_, 1, e.key.data(), static_cast<int>(e.key.size()), SQLITE_STATIC);
  sqlite3_bind_int(upsert_, 2, kindCode(e.kind));
  switch (e.kind) {
    case Kind::Int:
      sqlite3_bind_int(upsert_, 3, e.intValue);
      break;
    case Kind::Float:
      sqlite3_bind_double(upsert_, 3, e.floatValue);
      break;
    case Kind::String:
      sqlite3_bind_text(upsert_, 3, e.stringValue.data(), static_cast<int>(e.stringValue.size()),
                        SQLITE_STATIC);
      break;
  }
  const int rc = sqlite3_step(upsert_);
  // The reset ends the statement so that it can run again. Clearing the bindings drops its
  // pointers into the cache entry, whose strings a later set may replace.
  sqlite3_reset(upsert_);
  sqlite3_clear_bindings(upsert_);
  return rc;
}

// The map supplies the key order, and values still waiting to be saved are included.
std::vector<SettingsStore::Entry> SqliteSettingsStore::entries() const {
  std::vector<Entry> out;
  out.reserve(cache_.size());
  for (const auto& [key, entry] : cache_) out.push_back(entry);
  return out;
}

}  // namespace engine
