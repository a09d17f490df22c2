#include "platform/store/SettingsFile.h"

#include <sqlite3.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <optional>

namespace engine {
namespace {

using Entry = SettingsStore::Entry;
using Kind = SettingsStore::Kind;

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS settings ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind INTEGER NOT NULL,"
    " value)";
constexpr const char* kSelectAll = "SELECT key, kind, value FROM settings ORDER BY key";
constexpr const char* kUpsert =
    "INSERT INTO settings (key, kind, value) VALUES (?1, ?2, ?3)"
    " ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";

// The kind column: stable numbers, whatever the order of the enum.
int kindCode(Kind kind) {
  switch (kind) {
    case Kind::Int:
      return 0;
    case Kind::Float:
      return 1;
    case Kind::String:
      return 2;
  }
  return 0;
}

// Only a file SQLite itself finds damaged is damage. Anything else (a lock, a full disk, a
// file the game may not open or write) says nothing about the file, which must stay as it is.
SettingsFile::Failure classify(int rc) {
  switch (rc & 0xff) {
    case SQLITE_OK:
    case SQLITE_DONE:
      return SettingsFile::Failure::None;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return SettingsFile::Failure::Damaged;
    default:
      return SettingsFile::Failure::Unavailable;
  }
}

// Runs a statement without parameters; `firstText` receives the first column of its first row.
int runFixed(sqlite3* db, const char* sql, std::string* firstText = nullptr) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  if (rc != SQLITE_OK) return rc;
  rc = sqlite3_step(stmt);
  if (rc == SQLITE_ROW && firstText) {
    const auto* text = sqlite3_column_text(stmt, 0);
    *firstText = text ? reinterpret_cast<const char*>(text) : "";
  }
  while (rc == SQLITE_ROW) rc = sqlite3_step(stmt);
  sqlite3_finalize(stmt);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// What a value column holds, for the log: a number as it is stored, other values by their type
// and size only (a player's file may hold a megabyte of escape codes).
std::string describe(sqlite3_stmt* stmt, int column) {
  switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
      return reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    case SQLITE_TEXT:
      return "text of " + std::to_string(sqlite3_column_bytes(stmt, column)) + " bytes";
    case SQLITE_BLOB:
      return "a blob of " + std::to_string(sqlite3_column_bytes(stmt, column)) + " bytes";
    default:
      return "no value";
  }
}

// A row as the game writes it: kind 0 with a 32-bit integer, kind 1 with a finite number a float
// holds, kind 2 with text. Anything else (a 64-bit integer, a decimal or a text in an integer key, an
// unknown kind) would read cut to fit or as something else, so it reads as never set.
std::optional<Entry> entryOf(sqlite3_stmt* stmt, std::string key) {
  if (sqlite3_column_type(stmt, 1) != SQLITE_INTEGER) return std::nullopt;
  const int valueType = sqlite3_column_type(stmt, 2);
  Entry e;
  e.key = std::move(key);
  switch (sqlite3_column_int64(stmt, 1)) {
    case 0: {
      if (valueType != SQLITE_INTEGER) return std::nullopt;
      const sqlite3_int64 value = sqlite3_column_int64(stmt, 2);
      if (value < INT_MIN || value > INT_MAX) return std::nullopt;
      e.kind = Kind::Int;
      e.intValue = static_cast<int>(value);
      return e;
    }
    case 1: {
      if (valueType != SQLITE_INTEGER && valueType != SQLITE_FLOAT) return std::nullopt;
      const double value = sqlite3_column_double(stmt, 2);
      if (!std::isfinite(value) || std::fabs(value) > FLT_MAX) return std::nullopt;
      e.kind = Kind::Float;
      e.floatValue = static_cast<float>(value);
      return e;
    }
    case 2: {
      if (valueType != SQLITE_TEXT) return std::nullopt;
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2));
      e.kind = Kind::String;
      e.stringValue.assign(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, 2)));
      return e;
    }
    default:
      return std::nullopt;
  }
}

}  // namespace

SettingsFile::~SettingsFile() {
  for (sqlite3_stmt* stmt : {begin_, commit_, rollback_, upsert_}) sqlite3_finalize(stmt);
  sqlite3_close_v2(db_);
}

SettingsFile::Opened SettingsFile::open(const std::string& path) {
  Opened result;
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // The file object owns the handle from here on, even when opening failed.
  std::unique_ptr<SettingsFile> file(new SettingsFile(db));
  std::string problem;
  if (rc == SQLITE_OK) rc = file->prepare(problem);
  if (rc == SQLITE_OK) rc = file->prepareWrites(problem);
  if (rc == SQLITE_OK) rc = file->load(result);
  if (rc != SQLITE_OK) {
    result.failure = classify(rc);
    result.detail = !problem.empty() ? problem : db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    result.entries.clear();
    result.unreadable.clear();
    return result;
  }
  result.file = std::move(file);
  return result;
}

int SettingsFile::prepare(std::string& problem) {
  sqlite3_extended_result_codes(db_, 1);
  // Another copy of the game may hold the file for a moment; never stall a frame for long.
  setBusyTimeout(200);
  std::string mode;
  int rc = runFixed(db_, "PRAGMA journal_mode=WAL", &mode);
  if (rc == SQLITE_OK && sqlite3_db_readonly(db_, "main") == 1) {
    problem = "the file may only be read";
    return SQLITE_READONLY;
  }
  if (rc == SQLITE_OK) rc = runFixed(db_, "PRAGMA synchronous=NORMAL");
  // The full check, not the quick one: a damaged index passes the quick check, and would only
  // show at the first write. A settings file is a few pages, so this costs nothing at start.
  std::string check;
  if (rc == SQLITE_OK) rc = runFixed(db_, "PRAGMA integrity_check(1)", &check);
  if (rc == SQLITE_OK && check != "ok") {
    problem = "integrity check: " + check;
    return SQLITE_CORRUPT;
  }
  if (rc == SQLITE_OK) rc = runFixed(db_, kSchema);
  return rc;
}

int SettingsFile::load(Opened& into) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db_, kSelectAll, -1, &stmt, nullptr);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    if (!key) continue;
    if (auto entry = entryOf(stmt, key)) {
      into.entries.push_back(std::move(*entry));
    } else {
      into.unreadable.push_back(std::string("settings: \"") + key + "\" holds " + describe(stmt, 2) +
                                " of kind " + describe(stmt, 1) +
                                ", which the game never stores; reading it as never set");
    }
  }
  sqlite3_finalize(stmt);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int SettingsFile::prepareWrites(std::string& problem) {
  int rc = SQLITE_OK;
  const std::pair<const char*, sqlite3_stmt**> statements[] = {
      {"BEGIN IMMEDIATE", &begin_}, {"COMMIT", &commit_}, {"ROLLBACK", &rollback_}, {kUpsert, &upsert_}};
  for (const auto& [sql, stmt] : statements) {
    if (rc == SQLITE_OK) rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
  }
  if (rc == SQLITE_ERROR) {
    // The file is a sound database, but its settings table is not the one the game makes.
    problem = "the settings table has another layout: " + std::string(sqlite3_errmsg(db_));
    return SQLITE_CORRUPT;
  }
  return rc;
}

void SettingsFile::setBusyTimeout(int milliseconds) {
  sqlite3_busy_timeout(db_, milliseconds);
}

int SettingsFile::step(sqlite3_stmt* statement) {
  const int rc = sqlite3_step(statement);
  sqlite3_reset(statement);
  return rc == SQLITE_DONE || rc == SQLITE_ROW ? SQLITE_OK : rc;
}

SettingsFile::Failure SettingsFile::write(const std::vector<const Entry*>& entries, std::string& detail) {
  int rc = step(begin_);
  for (std::size_t i = 0; rc == SQLITE_OK && i < entries.size(); ++i) rc = writeOne(*entries[i]);
  if (rc == SQLITE_OK) rc = step(commit_);
  if (rc != SQLITE_OK) {
    detail = sqlite3_errstr(rc);
    if (!sqlite3_get_autocommit(db_)) step(rollback_);
  }
  return classify(rc);
}

int SettingsFile::writeOne(const Entry& e) {
  // The entry outlives the step, so the texts need not be copied.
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
  const int rc = step(upsert_);
  sqlite3_clear_bindings(upsert_);
  return rc;
}

}  // namespace engine
