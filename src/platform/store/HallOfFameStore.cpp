/*
 * Holds a ranked list in memory and mirrors it to one SQLite table. Opening prepares the
 * connection, creates the table if needed and reads all rows, or falls back to a database in
 * memory. From then on replace swaps the list and save rewrites the table, after checking that the
 * connection still points at the file under its name. A failed save leaves the unsaved mark set,
 * which the next replace or the destructor acts on.
 */
#include "platform/store/HallOfFameStore.h"

#include <sqlite3.h>

#include <climits>

#include "platform/core/LocalTime.h"
#include "platform/core/Log.h"

namespace engine {
namespace {

// The statements below and the DELETE in save spell this name out themselves, so all of them must
// change together.
constexpr const char* kTable = "hall_of_fame";
// An existing table with other columns passes this statement untouched; the mismatch shows only
// when readRows prepares its query.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS hall_of_fame ("
    " place INTEGER PRIMARY KEY,"
    " name TEXT NOT NULL,"
    " points INTEGER NOT NULL,"
    " level INTEGER NOT NULL,"
    " date TEXT NOT NULL)";
// The last column says whether the row's values have the types the game writes.
constexpr const char* kSelectAll =
    "SELECT name, points, level, date,"
    " typeof(name) = 'text' AND typeof(points) = 'integer' AND typeof(level) = 'integer'"
    " AND typeof(date) = 'text'"
    " FROM hall_of_fame ORDER BY place";
constexpr const char* kInsert =
    "INSERT INTO hall_of_fame (place, name, points, level, date) VALUES (?1, ?2, ?3, ?4, ?5)";

int exec(sqlite3* db, const std::string& sql) {
  return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
}

// Matches any schema entry with this name, not just tables, since an index or a view would block
// the rename too.
bool tableExists(sqlite3* db, const std::string& name) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE name = ?1", -1, &stmt, nullptr) != SQLITE_OK)
    return false;
  sqlite3_bind_text(stmt, 1, name.c_str(), -1, SQLITE_TRANSIENT);
  const bool found = sqlite3_step(stmt) == SQLITE_ROW;
  sqlite3_finalize(stmt);
  return found;
}

// SQLite integers have 64 bits. A stored 3000000000 is refused here instead of being cut down to
// another number by the cast.
bool fitsInt(sqlite3_int64 v) {
  return v >= INT_MIN && v <= INT_MAX;
}

std::string columnText(sqlite3_stmt* stmt, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
  // The text is fetched before its size, so the byte count is that of the UTF-8 form. Using the
  // count keeps text with a zero byte whole.
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column)))
              : std::string();
}

// Why the rows could not be read: "" when they were.
std::string readRows(sqlite3* db, std::vector<HallOfFameStore::Row>& rows) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, kSelectAll, -1, &stmt, nullptr);
  if (rc != SQLITE_OK) return std::string("the table has another layout: ") + sqlite3_errmsg(db);
  std::string problem;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    const sqlite3_int64 points = sqlite3_column_int64(stmt, 1);
    const sqlite3_int64 level = sqlite3_column_int64(stmt, 2);
    // Reading is all or nothing: one bad row ends the loop, and the rows read before it are
    // dropped at the end.
    if (sqlite3_column_int(stmt, 4) == 0 || !fitsInt(points) || !fitsInt(level)) {
      problem = "a row holds values of the wrong type";
      break;
    }
    rows.push_back(
        {columnText(stmt, 0), static_cast<int>(points), static_cast<int>(level), columnText(stmt, 3)});
  }
  // After the break above, rc is still SQLITE_ROW, so the problem is checked first or its text
  // would be overwritten. The message is taken before the statement is finalized.
  if (problem.empty() && rc != SQLITE_DONE) problem = sqlite3_errmsg(db);
  sqlite3_finalize(stmt);
  if (!problem.empty()) rows.clear();
  return problem;
}

}  // namespace

HallOfFameStore::HallOfFameStore(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {}

HallOfFameStore::~HallOfFameStore() {
  if (unsaved_) {
    // Waits up to two seconds for a lock, against 200 ms during the run, because no later save can
    // make up for this one.
    sqlite3_busy_timeout(db_, 2000);
    if (!save()) logError("hall of fame: the last change could not be saved to " + path_ + " and is lost");
  }
  sqlite3_close_v2(db_);
}

std::unique_ptr<HallOfFameStore> HallOfFameStore::open(const std::string& file) {
  const bool inMemory = file.empty() || file == ":memory:";
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(inMemory ? ":memory:" : file.c_str(), &db,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // The store owns the handle from here on, even when opening failed.
  std::unique_ptr<HallOfFameStore> store(new HallOfFameStore(db, inMemory ? "" : file));
  if (rc == SQLITE_OK && store->load()) return store;
  // The failed store still owns the handle here, so SQLite can be asked for the reason. Nothing is
  // marked unsaved in it, so destroying it writes no rows.
  logWarning("hall of fame: cannot use " + file + " (" + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)) +
             "); the hall is kept in memory for this run only and the file is left as it is");
  return open("");
}

bool HallOfFameStore::prepareFile() {
  sqlite3_extended_result_codes(db_, 1);
  // The settings store holds the same file and may be writing it for a moment.
  sqlite3_busy_timeout(db_, 200);
  // SQLite may open a write-protected file read-only without an error, so that is asked for
  // explicitly; otherwise each later save would fail. A list in memory skips these steps.
  if (!path_.empty() &&
      (exec(db_, "PRAGMA journal_mode=WAL") != SQLITE_OK ||
       exec(db_, "PRAGMA synchronous=NORMAL") != SQLITE_OK || sqlite3_db_readonly(db_, "main") == 1))
    return false;
  return exec(db_, kSchema) == SQLITE_OK;
}

bool HallOfFameStore::load() {
  if (!prepareFile()) return false;
  const std::string problem = readRows(db_, rows_);
  if (problem.empty()) return true;
  // readRows has emptied the list by now, so a successful rename leaves an empty hall that matches
  // the new table.
  return setDamagedTableAside(problem);
}

// The damaged table is kept under a new name, as a damaged file is, for whoever wants to look.
bool HallOfFameStore::setDamagedTableAside(const std::string& why) {
  std::string aside = std::string(kTable) + "_damaged_" + localTimeNow("%Y%m%d_%H%M%S");
  // The name is only exact to the second, so a second table set aside within the same second gets
  // the ending _2 and a third _3.
  for (int n = 2; tableExists(db_, aside); ++n)
    aside = std::string(kTable) + "_damaged_" + localTimeNow("%Y%m%d_%H%M%S") + "_" + std::to_string(n);
  // The rename must come first: while the old table holds the name, the schema statement would
  // create nothing.
  if (exec(db_, "ALTER TABLE " + std::string(kTable) + " RENAME TO \"" + aside + "\"") != SQLITE_OK ||
      exec(db_, kSchema) != SQLITE_OK)
    return false;
  logWarning("hall of fame: the table in " + path_ + " could not be read (" + why + "); kept it as " + aside +
             " and started an empty hall; the settings are untouched");
  return true;
}

void HallOfFameStore::replace(std::vector<Row> rows, int newPlace) {
  rows_ = std::move(rows);
  newPlace_ = newPlace;
  // Set before the attempt and cleared only by a save that commits. Three failed replaces and then
  // a good one log one error and one warning.
  unsaved_ = true;
  if (save()) {
    if (saveFailing_) logWarning("hall of fame: saved to " + path_ + " again");
    saveFailing_ = false;
  } else if (!saveFailing_) {
    saveFailing_ = true;
    logError("hall of fame: could not save to " + path_ + ": " + lastError_ +
             "; trying again at the next change and when the game ends");
  }
}

// The settings store sets a file it finds damaged aside and starts a fresh one under the same
// name; this connection would go on writing the file set aside. The hall follows the name.
void HallOfFameStore::followMovedFile() {
  int moved = 0;
  // SQLite reports whether the open file is still the one under its name. A list in memory, or a
  // file system layer that cannot tell, keeps its connection.
  if (path_.empty() || sqlite3_file_control(db_, "main", SQLITE_FCNTL_HAS_MOVED, &moved) != SQLITE_OK ||
      !moved)
    return;
  sqlite3_close_v2(db_);
  db_ = nullptr;
  if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
          SQLITE_OK ||
      !prepareFile())
    logError("hall of fame: " + path_ + " was replaced and cannot be opened again: " + sqlite3_errmsg(db_));
  else
    logWarning("hall of fame: " + path_ + " was replaced by a fresh file; the hall is written to it");
}

// The whole list in one transaction: the old rows go and the new ones come together.
bool HallOfFameStore::save() {
  // Done before the transaction begins, since it may replace the connection.
  followMovedFile();
  // IMMEDIATE takes the write lock at once, so any wait for the settings store happens before a
  // row is touched.
  bool ok = exec(db_, "BEGIN IMMEDIATE") == SQLITE_OK && exec(db_, "DELETE FROM hall_of_fame") == SQLITE_OK;
  sqlite3_stmt* insert = nullptr;
  ok = ok && sqlite3_prepare_v2(db_, kInsert, -1, &insert, nullptr) == SQLITE_OK;
  for (std::size_t i = 0; ok && i < rows_.size(); ++i) {
    const Row& row = rows_[i];
    // Places count from 1, so index 0 is stored as place 1. An empty list skips the loop and
    // commits an empty table.
    sqlite3_bind_int(insert, 1, static_cast<int>(i) + 1);
    // SQLITE_STATIC makes no copy: the text belongs to rows_, which does not change before the
    // bindings are cleared.
    sqlite3_bind_text(insert, 2, row.name.data(), static_cast<int>(row.name.size()), SQLITE_STATIC);
    sqlite3_bind_int(insert, 3, row.points);
    sqlite3_bind_int(insert, 4, row.level);
    sqlite3_bind_text(insert, 5, row.date.data(), static_cast<int>(row.date.size()), SQLITE_STATIC);
    ok = sqlite3_step(insert) == SQLITE_DONE;
    sqlite3_reset(insert);
    sqlite3_clear_bindings(insert);
  }
  sqlite3_finalize(insert);
  ok = ok && exec(db_, "COMMIT") == SQLITE_OK;
  // Read before the rollback, which would replace the message with its own result.
  if (!ok) lastError_ = sqlite3_errmsg(db_);
  // Autocommit is off only inside a transaction. A failed BEGIN opened none, and after some errors
  // SQLite has already rolled back by itself.
  if (!ok && sqlite3_get_autocommit(db_) == 0) exec(db_, "ROLLBACK");
  if (ok) unsaved_ = false;
  return ok;
}

}  // namespace engine
