/*
 * Checks the hall-of-fame list that shares one SQLite file with the settings. The tests replace
 * the list, then read it back, usually through a second store opened on the same path, so that the
 * file is judged and not the writer's memory. They cover reopening, the in-memory form, a kill
 * during writing, a file renamed under an open store, and tables with a wrong layout or wrong
 * values. Where settings are stored beside the list, their values must come through unchanged.
 * Numbered generations of rows let a reader tell from the list alone which write it came from.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/store/HallOfFameStore.h"
#include "platform/store/SettingsStore.h"
#include "support/KillAtRandom.h"
#include "support/TempDir.h"

namespace engine {
namespace {

using Row = HallOfFameStore::Row;
using testing_support::killAtRandom;
using testing_support::Report;
using testing_support::TempDir;

// Level carries the generation number, so the first row identifies the whole list. Points fall by
// one per row and do not overlap between generations: g = 2 gives 2000 down to 1991, g = 1 gives
// 1000 down to 991.
std::vector<Row> generation(int g) {
  std::vector<Row> rows;
  for (int i = 0; i < 10; ++i) rows.push_back({"G" + std::to_string(g), 1000 * g - i, g, "2027-01-02"});
  return rows;
}

// The ASSERT leaves only this helper, not the calling test. The message belongs to SQLite and
// needs sqlite3_free, which accepts the null left by a success.
void runSql(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

// In LIKE an underscore matches any one character and % any run of them. A count(*) query yields
// exactly one row even when nothing matches, so a single step is enough.
int tablesNamedLike(const std::string& path, const std::string& pattern) {
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name LIKE ?1", -1,
                     &stmt, nullptr);
  sqlite3_bind_text(stmt, 1, pattern.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_step(stmt);
  const int count = sqlite3_column_int(stmt, 0);
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return count;
}

TEST(HallOfFameStore, RowsKeepTheirOrderAcrossReopeningBesideTheSettings) {
  TempDir dir;
  const std::string path = dir.file("settings.db");
  // Both rows have 900 points, so sorting by points alone could not restore their order. The quote
  // in the second name would end an SQL literal if the name were pasted into a statement.
  const std::vector<Row> rows{{"ANA", 900, 7, "2027-01-02"},
                              {"Ñ'; DROP TABLE settings;--", 900, 3, "2026-12-31"}};
  {
    auto settings = SettingsStore::open(path);
    settings->setInt("SaveRecor", 900);
    auto hall = HallOfFameStore::open(settings->path());
    EXPECT_TRUE(hall->rows().empty());
    hall->replace(rows, 1);
    EXPECT_EQ(hall->rows(), rows);
    EXPECT_EQ(hall->newPlace(), 1);
    settings->setInt("SaveNivel", 6);  // the two connections share the file
  }
  auto settings = SettingsStore::open(path);
  EXPECT_EQ(settings->getInt("SaveRecor"), 900);
  EXPECT_EQ(settings->getInt("SaveNivel"), 6);
  auto hall = HallOfFameStore::open(path);
  EXPECT_EQ(hall->rows(), rows);
  EXPECT_EQ(hall->newPlace(), -1) << "the newest entry is marked for the run that made it only";
  hall->replace({});
  EXPECT_TRUE(HallOfFameStore::open(path)->rows().empty());
}

TEST(HallOfFameStore, InMemoryItKeepsItsRowsForTheRun) {
  auto hall = HallOfFameStore::open("");
  hall->replace(generation(1), 0);
  EXPECT_EQ(hall->rows(), generation(1));
  EXPECT_EQ(hall->path(), "");
  // The first in-memory store is still open here, so an empty result shows that the two share
  // nothing.
  EXPECT_TRUE(HallOfFameStore::open("")->rows().empty());
}

// A child replaces the list with one generation after another and reports each replace that
// returned; it is killed at a random moment. The table is then always one whole generation,
// at least the last one reported.
TEST(HallOfFameStore, AKillDuringAWriteLeavesTheOldListOrTheNewOneWhole) {
  TempDir dir;
  const std::string path = dir.file("settings.db");
  std::srand(20270102);
  int previous = 0;
  for (int attempt = 0; attempt < 12; ++attempt) {
    const std::optional<int> reported = killAtRandom(
        [&](const Report& report) {
          auto hall = HallOfFameStore::open(path);
          // Each child continues one above the stored generation, or at 1 on an empty list: after
          // 37 it starts with 38. The loop has no exit of its own; the kill ends it.
          for (int g = hall->rows().empty() ? 1 : hall->rows()[0].level + 1;; ++g) {
            hall->replace(generation(g));
            // Reporting comes after the replace has returned. A kill between the two leaves the
            // file one generation ahead of the last report, hence the "at least" in the check
            // below.
            report(g);
          }
        },
        previous, 40000);
    ASSERT_TRUE(reported);
    LogCapture log;
    auto hall = HallOfFameStore::open(path);
    const int stored = hall->rows().empty() ? 0 : hall->rows()[0].level;
    if (stored > 0) {
      EXPECT_EQ(hall->rows(), generation(stored)) << "kill " << attempt;
    } else {
      EXPECT_TRUE(hall->rows().empty());
    }
    EXPECT_GE(stored, *reported) << "kill " << attempt;
    EXPECT_TRUE(log.lines().empty());
    previous = stored;
  }
  EXPECT_GT(previous, 12) << "the child hardly wrote";
}

// The settings store sets a damaged file aside and starts a fresh one under its name: the next
// write of the hall goes to the fresh file, not to the one set aside.
TEST(HallOfFameStore, AFileReplacedUnderItsNameIsFollowedAtTheNextWrite) {
  TempDir dir;
  const std::string path = dir.file("settings.db");
  auto hall = HallOfFameStore::open(path);
  hall->replace(generation(1));
  // On POSIX an open connection stays with the renamed file, so the hall has to notice that the
  // name now leads elsewhere. The companions move too, since SQLite looks for them by the
  // database's name.
  std::filesystem::rename(path, path + ".aside");
  for (const char* companion : {"-wal", "-shm"})
    if (std::filesystem::exists(path + companion))
      std::filesystem::rename(path + companion, path + ".aside" + companion);
  SettingsStore::open(path)->setInt("SaveNivel", 3);  // the fresh file
  LogCapture log;
  hall->replace(generation(2));
  EXPECT_TRUE(log.contains("was replaced by a fresh file"));
  EXPECT_EQ(HallOfFameStore::open(path)->rows(), generation(2));
  EXPECT_EQ(SettingsStore::open(path)->getInt("SaveNivel"), 3);
}

// The name becomes part of the generated test's name, so it must be unique and free of spaces and
// punctuation.
struct Damage {
  const char* name;
  const char* sql;
};

class DamagedHallTable : public testing::TestWithParam<Damage> {};

// The game starts with an empty hall, the damaged table is kept aside, the settings stay.
TEST_P(DamagedHallTable, StartsEmptyAndKeepsTheSettings) {
  TempDir dir;
  const std::string path = dir.file("settings.db");
  // The temporary store closes at the end of this statement. No hall has been opened on the file
  // yet, so the CREATE TABLE in each case does not meet an existing table.
  SettingsStore::open(path)->setString("SaveNombreSave", "ANA");
  runSql(path, GetParam().sql);
  LogCapture log;
  auto settings = SettingsStore::open(path);
  auto hall = HallOfFameStore::open(settings->path());
  EXPECT_TRUE(hall->rows().empty());
  EXPECT_EQ(hall->path(), path);
  EXPECT_TRUE(log.contains("hall of fame: the table in")) << GetParam().name;
  EXPECT_EQ(settings->getString("SaveNombreSave"), "ANA");
  EXPECT_EQ(tablesNamedLike(path, "hall_of_fame_damaged_%"), 1);
  hall->replace(generation(2));
  EXPECT_EQ(HallOfFameStore::open(path)->rows(), generation(2));
  EXPECT_EQ(SettingsStore::open(path)->getString("SaveNombreSave"), "ANA");
}

// The first case has wrong columns and no rows. The others have the expected column names but one
// bad value; points has no declared type there, so SQLite keeps the text 'many' as text.
// 99999999999 is beyond 2147483647, the largest 32-bit int.
INSTANTIATE_TEST_SUITE_P(
    Layouts, DamagedHallTable,
    testing::Values(Damage{"OtherLayout", "CREATE TABLE hall_of_fame (who TEXT, score REAL)"},
                    Damage{"TextPoints",
                           "CREATE TABLE hall_of_fame (place INTEGER PRIMARY KEY, name TEXT, points, "
                           "level, date); INSERT INTO hall_of_fame VALUES (1, 'A', 'many', 2, 'x')"},
                    Damage{"NullName",
                           "CREATE TABLE hall_of_fame (place INTEGER PRIMARY KEY, name, points, level, "
                           "date); INSERT INTO hall_of_fame VALUES (1, NULL, 5, 2, '2027-01-01')"},
                    Damage{"HugePoints",
                           "CREATE TABLE hall_of_fame (place INTEGER PRIMARY KEY, name, points, level, "
                           "date); INSERT INTO hall_of_fame VALUES (1, 'A', 99999999999, 2, 'd')"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
