#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>

#include "platform/core/Log.h"
#include "platform/store/FileSettingsStore.h"
#include "platform/store/SettingsStore.h"
#include "support/FaultyDisk.h"
#include "support/KillAtRandom.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing_support::FaultyDisk;
using testing_support::killAtRandom;
using testing_support::Report;
using testing_support::ScopedEnv;
using testing_support::TempDir;

// The six operations behave the same in memory and on disk.
class SettingsOperations : public testing::TestWithParam<bool> {
 protected:
  // Declared before the store, whose initialiser uses it, and so destroyed after it: the store
  // closes its file before the folder goes away.
  TempDir dir;
  // The test parameter picks the kind: true opens a file, false passes an empty path, which means
  // memory.
  std::unique_ptr<SettingsStore> store = SettingsStore::open(GetParam() ? dir.file("settings.db") : "");
};

TEST_P(SettingsOperations, AbsentKeysReadZeroAndEmpty) {
  EXPECT_EQ(store->getInt("SaveNivel"), 0);
  EXPECT_EQ(store->getFloat("AudioTotal"), 0.0f);
  EXPECT_EQ(store->getString("SaveNombreSave"), "");
  // The reads above must not have created the keys they asked for.
  EXPECT_TRUE(store->entries().empty());
}

TEST_P(SettingsOperations, ASetIsVisibleAtOnce) {
  store->setInt("SaveNivel", 12);
  store->setInt("SaveInvert", -1);
  store->setFloat("AudioTotal", 0.05f);
  // Quotes, SQL and a letter outside ASCII have to come back as plain text, so the value may never
  // become part of a statement.
  store->setString("SaveNombreSave", "AÑO 'x'; DROP TABLE settings;--");
  EXPECT_EQ(store->getInt("SaveNivel"), 12);
  EXPECT_EQ(store->getInt("SaveInvert"), -1);
  EXPECT_EQ(store->getFloat("AudioTotal"), 0.05f);
  EXPECT_EQ(store->getString("SaveNombreSave"), "AÑO 'x'; DROP TABLE settings;--");
  store->setInt("SaveNivel", 13);
  EXPECT_EQ(store->getInt("SaveNivel"), 13);
}

TEST_P(SettingsOperations, AKeyOfAnotherKindReadsAbsentAndTheLastSetWins) {
  store->setInt("Publicidad", 2);
  // No conversion between kinds: the stored integer 2 does not read as 2.0, it reads as absent. A
  // key holds one value, so the setFloat below replaces the integer.
  EXPECT_EQ(store->getFloat("Publicidad"), 0.0f);
  EXPECT_EQ(store->getString("Publicidad"), "");
  store->setFloat("Publicidad", 1.5f);
  EXPECT_EQ(store->getInt("Publicidad"), 0);
  EXPECT_EQ(store->getFloat("Publicidad"), 1.5f);
  // Keys are exact: case and spelling matter.
  EXPECT_EQ(store->getFloat("publicidad"), 0.0f);
}

TEST_P(SettingsOperations, EntriesAreSortedByKey) {
  // Set in the order b, a, c, so insertion order would not pass.
  store->setString("b", "x");
  store->setInt("a", 1);
  store->setFloat("c", 2);
  const auto entries = store->entries();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].key, "a");
  EXPECT_EQ(entries[0].kind, SettingsStore::Kind::Int);
  EXPECT_EQ(entries[1].stringValue, "x");
  EXPECT_EQ(entries[2].floatValue, 2.0f);
}

INSTANTIATE_TEST_SUITE_P(MemoryAndFile, SettingsOperations, testing::Bool(),
                         [](const auto& info) { return info.param ? "File" : "Memory"; });

TEST(SettingsStore, ValuesPersistAcrossReopening) {
  TempDir dir;
  const std::string path = dir.file("settings.db");
  {
    // The inner block closes this store, so the second one can only get its values from the file.
    auto store = SettingsStore::open(path);
    EXPECT_EQ(store->path(), path);
    store->setInt("SaveRecor", 2147483647);
    store->setFloat("SaveInitAxisX", -0.3125f);
    store->setString("SaveNombreSave", "");
    // The explicit length keeps the zero byte and the b after it; built from the bare literal, the
    // string would end at "a".
    store->setString("name", std::string("a\0b", 3));
  }
  auto store = SettingsStore::open(path);
  EXPECT_EQ(store->getInt("SaveRecor"), 2147483647);
  EXPECT_EQ(store->getFloat("SaveInitAxisX"), -0.3125f);
  EXPECT_EQ(store->getString("name"), std::string("a\0b", 3));
  EXPECT_EQ(store->entries().size(), 4u);  // an empty string is stored, not absent
  // Written data may sit in the write-ahead log or in the main file, so either one will do.
  EXPECT_TRUE(fs::exists(path + "-wal") || fs::file_size(path) > 0);
}

TEST(SettingsStore, MemoryStoresTouchNoFile) {
  for (const char* name : {"", ":memory:"}) {
    auto store = SettingsStore::open(name);
    store->setInt("k", 1);
    EXPECT_EQ(store->path(), "");
    EXPECT_FALSE(fs::exists(":memory:"));
    // Opened while the first store is still alive: each memory store is separate, so k is absent
    // here.
    EXPECT_EQ(SettingsStore::open(name)->getInt("k"), 0);
  }
}

// Forks a child that opens the store, sets values and reports through a pipe; then it is
// killed with SIGKILL, by the parent or by itself, with no chance to close anything.
void setThenDie(const std::string& path, bool killsItself) {
  // The child writes to end 1 and the parent reads from end 0; each closes the end it does not
  // use.
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    close(pipeFds[0]);
    auto store = SettingsStore::open(path);
    store->setInt("SaveNivel", 41);
    store->setFloat("AudioTotal", 0.75f);
    store->setString("SaveNombreSave", "ZETA");
    store->setInt("SaveNivel", 42);
    // SIGKILL cannot be caught, so the child ends here with the last set only just returned and no
    // destructor run.
    if (killsItself) raise(SIGKILL);
    const char done = 1;
    // _exit leaves without the cleanup of the test program that the child copied from its parent.
    if (write(pipeFds[1], &done, 1) != 1) _exit(3);
    pause();
    _exit(2);
  }
  // Needed so that the read below sees the end of the pipe if the child dies early; with this copy
  // open it would wait forever.
  close(pipeFds[1]);
  if (!killsItself) {
    char done = 0;
    // The byte arrives only after the four sets have returned, so the kill cannot come before
    // them.
    ASSERT_EQ(read(pipeFds[0], &done, 1), 1);
    kill(pid, SIGKILL);
  }
  close(pipeFds[0]);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  // An exit with code 2 or 3 would mean that the child left by another way than the kill.
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGKILL);
}

TEST(SettingsStore, ASetSurvivesAKillRightAfterItReturns) {
  for (bool killsItself : {false, true}) {
    TempDir dir;
    const std::string path = dir.file("settings.db");
    setThenDie(path, killsItself);
    auto store = SettingsStore::open(path);
    // 42 is the second value set for this key; 41 would mean that the last write was lost.
    EXPECT_EQ(store->getInt("SaveNivel"), 42) << killsItself;
    EXPECT_EQ(store->getFloat("AudioTotal"), 0.75f);
    EXPECT_EQ(store->getString("SaveNombreSave"), "ZETA");
  }
}

// A child sets a rising counter as fast as it can and reports each value whose set returned;
// it is killed at a random moment. The file then holds at least the last value reported, never
// an older one, and is never damaged.
TEST(SettingsStore, AKillAtARandomMomentNeverGoesBackToAnOlderValue) {
  TempDir dir;
  const std::string path = dir.file("settings.db");
  std::srand(20261224);
  int previous = 0;
  for (int attempt = 0; attempt < 20; ++attempt) {
    const std::optional<int> reported = killAtRandom(
        [&](const Report& report) {
          auto store = SettingsStore::open(path);
          // The last child may have died between the two sets of a step: the name catches up
          // first, so that two such kills in a row do not leave it two behind.
          const int start = store->getInt("SaveRecor");
          if (start > 0) store->setString("SaveNombreSave", "N" + std::to_string(start));
          for (int value = start + 1;; ++value) {
            store->setInt("SaveRecor", value);
            store->setString("SaveNombreSave", "N" + std::to_string(value));
            report(value);
          }
        },
        previous, 45000);
    ASSERT_TRUE(reported);
    LogCapture log;
    auto store = SettingsStore::open(path);
    ASSERT_EQ(store->path(), path) << "the file was set aside after kill " << attempt;
    const int stored = store->getInt("SaveRecor");
    EXPECT_GE(stored, *reported) << "kill " << attempt;
    EXPECT_GE(stored, previous);
    // The two values of one step are written one after the other: the name is at most one behind.
    const std::string name = store->getString("SaveNombreSave");
    EXPECT_TRUE(name == "N" + std::to_string(stored) || name == "N" + std::to_string(stored - 1) ||
                (stored <= 1 && name.empty()))  // killed before its first set, or between its first two
        << name << " with " << stored;
    EXPECT_TRUE(log.lines().empty());
    previous = stored;
  }
  EXPECT_GT(previous, 20) << "the child hardly wrote";
}

// Collects the files that a store has moved away, known by their prefix; rfind with position 0
// matches only at the start of the name.
std::vector<fs::path> filesAside(const TempDir& dir) {
  std::vector<fs::path> out;
  for (const auto& e : fs::directory_iterator(dir.path()))
    if (e.path().filename().string().rfind("settings.db.corrupt-", 0) == 0) out.push_back(e.path());
  return out;
}

void damageSecondPage(const std::string& path) {
  {
    auto store = SettingsStore::open(path);
    // Enough rows to spread over several pages. Closing the store then brings them into the main
    // file, where the damage is done.
    for (int i = 0; i < 400; ++i) store->setString("key" + std::to_string(i), std::string(40, 'v'));
  }
  std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
  // Skips a first page of 4096 bytes and 8 bytes of the second. The 2000 bytes of junk end at
  // 6104, inside that page, so the file header stays whole and the file still looks like a
  // database.
  f.seekp(4096 + 8);
  const std::string junk(2000, '\xA5');
  f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
}

void truncateToHalf(const std::string& path) {
  {
    auto store = SettingsStore::open(path);
    for (int i = 0; i < 400; ++i) store->setString("key" + std::to_string(i), std::string(40, 'v'));
  }
  // The header survives, but pages that it counts on are missing.
  fs::resize_file(path, fs::file_size(path) / 2);
}

void otherLayout(const std::string& path) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  // A sound database, yet its table has no key and value columns, so the store cannot use it.
  EXPECT_EQ(sqlite3_exec(db, "CREATE TABLE settings (name TEXT, number REAL)", nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
}

TEST(SettingsStore, ADamagedFileIsKeptAsideAndAFreshStoreStarts) {
  struct Case {
    const char* name;
    std::function<void(const std::string&)> damage;
  };
  const Case cases[] = {
      {"not a database", [](const std::string& p) { std::ofstream(p) << std::string(3000, 'x'); }},
      {"damaged page", damageSecondPage},
      {"truncated", truncateToHalf},
      {"a settings table of another layout", otherLayout},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string path = dir.file("settings.db");
    c.damage(path);
    LogCapture log;
    auto store = SettingsStore::open(path);
    EXPECT_EQ(store->path(), path);
    // Two of the cases wrote key1 before the damage; the fresh store must not show it.
    EXPECT_EQ(store->getString("key1"), "");
    EXPECT_TRUE(log.contains("could not be read")) << (log.lines().empty() ? "" : log.lines()[0]);
    EXPECT_EQ(log.lines().size(), 1u);
    ASSERT_EQ(filesAside(dir).size(), 1u);
    store->setInt("SaveNivel", 3);
    // Closes the store first, so that the value below comes from the new file.
    store.reset();
    EXPECT_EQ(SettingsStore::open(path)->getInt("SaveNivel"), 3);
  }
}

// A file whose damage a plain open does not see (an index page of the wrong type, found by a
// fuzzer): the whole file is checked at open, so it goes aside at once and the values of the
// first run on the fresh file are there at the second.
TEST(SettingsStore, AFileDamagedWherePlainOpeningDoesNotLookIsFoundAtOpen) {
  TempDir dir;
  const std::string path = dir.file("settings.db");
  fs::copy_file(TORRETA_STORE_FIXTURES "/malformed-on-write.db", path);
  {
    LogCapture log;
    auto store = SettingsStore::open(path);
    EXPECT_EQ(store->path(), path);
    store->setInt("SaveNivel", 7);
    EXPECT_TRUE(log.contains("could not be read")) << (log.lines().empty() ? "" : log.lines()[0]);
    EXPECT_EQ(log.lines().size(), 1u);
  }
  EXPECT_EQ(filesAside(dir).size(), 1u);
  LogCapture log;
  auto store = SettingsStore::open(path);
  EXPECT_EQ(store->getInt("SaveNivel"), 7);
  store->setInt("SaveNivel", 8);
  store.reset();
  EXPECT_TRUE(log.lines().empty()) << log.lines()[0];
  EXPECT_EQ(SettingsStore::open(path)->getInt("SaveNivel"), 8);
}

// Damage that appears while the store is open (another program wrote junk over the key index)
// shows at the next write: the file goes aside and everything the store has, read at start or
// set since, is saved to a fresh file, which the next start reads without a word.
TEST(SettingsStore, AFileFoundDamagedByAWriteIsKeptAsideAndEverythingIsSavedAfresh) {
  TempDir dir;
  const std::string path = dir.file("settings.db");
  {
    auto store = SettingsStore::open(path);
    for (int i = 0; i < 400; ++i) store->setString("key" + std::to_string(i), std::string(40, 'v'));
  }
  {
    LogCapture log;
    auto store = SettingsStore::open(path);
    store->setInt("SaveNivel", 7);
    // Every page into the file itself, then junk over all but the first page; the store's
    // cached pages are dropped because the log of writes starts over.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    {
      std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
      const std::string junk(static_cast<std::size_t>(fs::file_size(path)) - 4096, '\x0d');
      f.seekp(4096);
      f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
    }
    store->setInt("SaveRecor", 900);
    EXPECT_EQ(filesAside(dir).size(), 1u);
    EXPECT_TRUE(log.contains("kept it as")) << (log.lines().empty() ? "" : log.lines()[0]);
    EXPECT_FALSE(log.contains("could not save"));
    store->setInt("SaveNivel", 8);
  }
  LogCapture log;
  auto store = SettingsStore::open(path);
  EXPECT_TRUE(log.lines().empty()) << log.lines()[0];
  EXPECT_EQ(store->getInt("SaveNivel"), 8);
  EXPECT_EQ(store->getInt("SaveRecor"), 900);
  EXPECT_EQ(store->getString("key399"), std::string(40, 'v'));
  EXPECT_EQ(store->entries().size(), 402u);
}

// A good file the game cannot use at the moment stays where it is, untouched: the run keeps its
// settings in memory, says so once, and the next start finds the file again.
TEST(SettingsStore, AGoodFileThatCannotBeUsedNowIsLeftAloneForTheNextStart) {
  struct Case {
    const char* name;
    FaultyDisk::Fault fault;
    std::function<void(const std::string&)> block;  // stands in the way as the store opens
  };
  const Case cases[] = {
      {"no permission to open it", FaultyDisk::Fault::CannotOpen, {}},
      {"read-only", FaultyDisk::Fault::ReadOnly, {}},
      {"disk full", FaultyDisk::Fault::Full, {}},
      {"disk input/output error", FaultyDisk::Fault::IoError, {}},
      {"a directory in its place", FaultyDisk::Fault::None,
       [](const std::string& p) {
         fs::rename(p, p + ".kept");
         fs::create_directory(p);
       }},
  };
  for (const bool rollbackMode : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (rollbackMode ? ", rollback mode" : ", WAL mode"));
      TempDir dir;
      const std::string path = dir.file("settings.db");
      {
        auto store = SettingsStore::open(path);
        store->setInt("SaveNivel", 9);
        store->setString("SaveNombreSave", "ZETA");
      }
      if (rollbackMode) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
      }
      if (c.block) c.block(path);
      {
        FaultyDisk disk(c.fault);
        LogCapture log;
        auto store = SettingsStore::open(path);
        EXPECT_EQ(store->path(), "");
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.contains("kept in memory")) << log.lines()[0];
        EXPECT_TRUE(filesAside(dir).empty());
        store->setInt("SaveNivel", 1);  // tried again at close, and still refused
      }
      if (c.block) {
        fs::remove(path);
        fs::rename(path + ".kept", path);
      }
      auto store = SettingsStore::open(path);
      EXPECT_EQ(store->path(), path);
      EXPECT_EQ(store->getInt("SaveNivel"), 9);
      EXPECT_EQ(store->getString("SaveNombreSave"), "ZETA");
    }
  }
}

TEST(SettingsStore, AFileLockedByAnotherProgramIsLeftAloneNotMovedAside) {
  TempDir dir;
  const std::string path = dir.file("settings.db");
  {
    auto store = SettingsStore::open(path);
    store->setInt("SaveNivel", 9);
  }
  // Another program holds the file in rollback mode under an exclusive lock.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
  // In rollback mode an exclusive lock shuts out readers as well; under WAL they could still get
  // in.
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA journal_mode=DELETE; PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  {
    LogCapture log;
    auto store = SettingsStore::open(path);
    EXPECT_EQ(store->path(), "");
    EXPECT_TRUE(log.contains("kept in memory"));
    EXPECT_TRUE(filesAside(dir).empty());
  }
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_EQ(SettingsStore::open(path)->getInt("SaveNivel"), 9);
}

// What another connection reads from the file for an integer key; -1 when it is absent.
int intOnDisk(const std::string& path, const char* key) {
  sqlite3* db = nullptr;
  int value = -1;
  // A connection of its own sees only what was committed to the file, not values that the store
  // still holds in memory.
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT value FROM settings WHERE key = ?1", -1, &stmt, nullptr);
    sqlite3_bind_text(stmt, 1, key, -1, SQLITE_STATIC);
    if (sqlite3_step(stmt) == SQLITE_ROW) value = sqlite3_column_int(stmt, 0);
    sqlite3_finalize(stmt);
  }
  // Also runs after a failed open, since SQLite normally hands out a handle then too.
  sqlite3_close(db);
  return value;
}

// A set that cannot reach the file (the write lock held past the busy timeout, the disk full)
// is said once, stays visible, and reaches the file with the next set, even a set of the very
// same value, or when the store closes.
TEST(SettingsStore, ASetThatDidNotReachTheFileIsWrittenLater) {
  enum class Then { SameValueAgain, AnotherKey, Close };
  for (const bool lockNotDisk : {true, false}) {
    for (const Then then : {Then::SameValueAgain, Then::AnotherKey, Then::Close}) {
      SCOPED_TRACE((lockNotDisk ? "write lock held elsewhere, then " : "disk full, then ") +
                   std::to_string(static_cast<int>(then)));
      TempDir dir;
      const std::string path = dir.file("settings.db");
      // Starts without a fault and is declared outside the block, so it outlives the store and its
      // closing write.
      FaultyDisk disk;
      {
        LogCapture log;
        auto store = SettingsStore::open(path);
        store->setInt("SaveNivel", 4);
        sqlite3* other = nullptr;
        if (lockNotDisk) {
          ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
          // Takes the write lock but leaves reading possible, so just the sets below fail.
          ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        } else {
          disk.set(FaultyDisk::Fault::Full);
        }
        store->setInt("SaveNivel", 5);
        store->setInt("SaveRecor", 700);
        EXPECT_EQ(store->getInt("SaveNivel"), 5);
        // Two sets failed, but only the first is reported, under its own key.
        ASSERT_EQ(log.lines().size(), 1u) << "a lost write must be said, once";
        EXPECT_TRUE(log.contains("could not save \"SaveNivel\"")) << log.lines()[0];
        if (other) {
          sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
          sqlite3_close(other);
        }
        disk.set(FaultyDisk::Fault::None);
        // The obstacle is gone, yet the file still holds 4: nothing is retried until the next set
        // or the close.
        EXPECT_EQ(intOnDisk(path, "SaveNivel"), 4);
        // The store already shows 5 and still has to write it; skipping an equal value would leave
        // 4 in the file.
        if (then == Then::SameValueAgain) store->setInt("SaveNivel", 5);
        if (then == Then::AnotherKey) store->setFloat("AudioTotal", 0.5f);
        if (then != Then::Close) {
          // A single later set carries over both lost values, whichever key it was for.
          EXPECT_EQ(intOnDisk(path, "SaveNivel"), 5);
          EXPECT_EQ(intOnDisk(path, "SaveRecor"), 700);
          EXPECT_TRUE(log.contains("now saved"));
        }
      }
      // The store has closed by now; in the Close case this was its only chance to write.
      EXPECT_EQ(intOnDisk(path, "SaveNivel"), 5);
      EXPECT_EQ(intOnDisk(path, "SaveRecor"), 700);
    }
  }
}

// Runs SQL on the file through a connection of its own, as another program (or a player with
// a database tool) would.
void runSql(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
      << (error ? error : "") << sql;
  sqlite3_free(error);
  sqlite3_close(db);
}

// A row the game could never have written reads as never set, with a warning naming its key,
// instead of being cut to fit (which would pass any range check after it).
TEST(SettingsStore, StoredValuesTheGameNeverWritesReadAsNeverSet) {
  struct Case {
    const char* kind;   // SQL for the kind column
    const char* value;  // SQL for the value column
    bool readable;
  };
  const Case cases[] = {
      {"0", "7", true},
      {"0", "-2147483648", true},
      {"0", "4294967301", false},  // would read 5
      {"0", "-4294967296", false},
      {"0", "9223372036854775807", false},
      {"0", "3.7", false},  // would read 3
      {"0", "'5'", false},
      {"0", "x'05000000'", false},
      {"0", "NULL", false},
      {"4294967296", "7", false},  // a kind that would read as 0
      {"0.5", "7", false},
      {"7", "7", false},
      {"1", "0.25", true},
      {"1", "1", true},  // a whole number in a float key
      {"1", "1e300", false},
      {"1", "9e999", false},  // SQLite's infinity
      {"1", "-9e999", false},
      {"1", "-1e39", false},
      {"1", "'0.5'", false},
      {"2", "'ZETA'", true},
      {"2", "12", false},
      {"2", "x'5a455441'", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("kind ") + c.kind + ", value " + c.value);
    TempDir dir;
    const std::string path = dir.file("settings.db");
    SettingsStore::open(path)->setInt("Other", 1);
    runSql(path, std::string("INSERT INTO settings VALUES ('Key', ") + c.kind + ", " + c.value + ")");
    LogCapture log;
    auto store = SettingsStore::open(path);
    EXPECT_EQ(store->entries().size(), c.readable ? 2u : 1u);
    EXPECT_EQ(store->getInt("Other"), 1);
    if (c.readable) {
      EXPECT_TRUE(log.lines().empty()) << log.lines()[0];
      continue;
    }
    EXPECT_EQ(store->getInt("Key"), 0);
    EXPECT_EQ(store->getFloat("Key"), 0.0f);
    EXPECT_EQ(store->getString("Key"), "");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("\"Key\"") && log.contains("never set")) << log.lines()[0];
    // The file keeps the row until the game sets the key.
    store->setInt("Key", 2);
    store.reset();
    EXPECT_EQ(SettingsStore::open(path)->getInt("Key"), 2);
  }
}

// A child sets a group of ten keys to a rising counter as fast as it can and is killed at a
// random moment: the file always holds the ten at one value, never a group cut in two.
TEST(SettingsStore, AGroupSetTogetherIsNeverCutByAKill) {
  TempDir dir;
  const std::string path = dir.file("settings.db");
  std::srand(20270102);
  int last = 0;
  for (int attempt = 0; attempt < 10; ++attempt) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      auto store = SettingsStore::open(path);
      for (int value = store->getInt("k0") + 1;; ++value) {
        std::vector<SettingsStore::Entry> group;
        for (int k = 0; k < 10; ++k)
          group.push_back(SettingsStore::Entry::ofInt("k" + std::to_string(k), value));
        store->setAll(group);
      }
    }
    usleep(static_cast<useconds_t>(5000 + std::rand() % 45000));
    kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    auto store = SettingsStore::open(path);
    const int value = store->getInt("k0");
    for (int k = 1; k < 10; ++k)
      EXPECT_EQ(store->getInt("k" + std::to_string(k)), value) << "kill " << attempt;
    EXPECT_GE(value, last);
    last = value;
  }
  EXPECT_GT(last, 10) << "the child hardly wrote";
}

// A clock the test moves by hand, for the store's retries.
struct ManualClock {
  FileSettingsStore::Clock::time_point now{};
  std::function<FileSettingsStore::Clock::time_point()> function() {
    return [this] { return now; };
  }
};

// A file that could not be used at start is tried again at most once a second as values are
// set, and at close; once it opens, what the run set is written and the rest is read in. The
// first-run values the run wrote meanwhile do not replace what the file holds.
TEST(SettingsStore, AFileUnusableAtStartIsTriedAgainAndGetsWhatTheRunSet) {
  for (const bool atClose : {false, true}) {
    SCOPED_TRACE(atClose ? "freed before the store closes" : "freed while values are set");
    TempDir dir;
    const std::string path = dir.file("settings.db");
    {
      auto store = SettingsStore::open(path);
      store->setInt("SaveNivel", 9);
      store->setInt("AudOptionInicio", 1);
      store->setFloat("AudioTotal", 0.8f);
    }
    ManualClock clock;
    FaultyDisk disk(FaultyDisk::Fault::CannotOpen);
    LogCapture log;
    {
      FileSettingsStore store(path, clock.function());
      EXPECT_EQ(store.path(), "");
      EXPECT_TRUE(log.contains("kept in memory"));
      store.setFirstRun({SettingsStore::Entry::ofInt("AudOptionInicio", 1),
                         SettingsStore::Entry::ofFloat("AudioTotal", 0.5f),
                         SettingsStore::Entry::ofFloat("AudioCanon", 0.1f)});
      store.setInt("SaveRecor", 300);
      disk.set(FaultyDisk::Fault::None);
      clock.now += std::chrono::milliseconds(900);
      store.setInt("SaveRecor", 301);
      EXPECT_EQ(store.path(), "") << "tried again within a second";
      EXPECT_EQ(intOnDisk(path, "SaveRecor"), -1);
      if (!atClose) {
        clock.now += std::chrono::milliseconds(100);
        store.setInt("SaveRecor", 302);
        EXPECT_EQ(store.path(), path);
        EXPECT_EQ(intOnDisk(path, "SaveRecor"), 302);
        EXPECT_EQ(store.getInt("SaveNivel"), 9) << "the rest of the file is read in";
        EXPECT_EQ(store.getFloat("AudioTotal"), 0.8f) << "a first-run value replaced the player's";
        EXPECT_TRUE(log.contains("can be used now"));
      }
    }
    EXPECT_FALSE(log.contains("lost"));
    auto store = SettingsStore::open(path);
    EXPECT_EQ(store->getInt("SaveRecor"), atClose ? 301 : 302);
    EXPECT_EQ(store->getInt("SaveNivel"), 9);
    EXPECT_EQ(store->getFloat("AudioTotal"), 0.8f);
    EXPECT_EQ(store->getFloat("AudioCanon"), 0.1f);
  }
}

TEST(SettingsStore, AnUnusablePlaceFallsBackToMemoryAndSaysSo) {
  TempDir dir;
  const std::string blocker = dir.file("file");
  std::ofstream(blocker) << "x";
  LogCapture log;
  auto store = SettingsStore::open(blocker + "/sub/settings.db");  // a file where a folder must be
  store->setInt("k", 5);
  EXPECT_EQ(store->getInt("k"), 5);
  EXPECT_EQ(store->path(), "");
  EXPECT_TRUE(log.contains("kept in memory"));
}

TEST(SettingsStore, DefaultPathFollowsXdgDataHomeOrTheHomeFolder) {
  TempDir dir;
  {
    ScopedEnv xdg("XDG_DATA_HOME", dir.path().c_str());
    EXPECT_EQ(SettingsStore::defaultPath(), dir.file("torreta/settings.db"));
    // Asking for the path also creates its folder.
    EXPECT_TRUE(fs::is_directory(dir.path() / "torreta"));
  }
  // Unset, empty and relative values all count as no setting and lead to the home folder. The cast
  // gives the list one element type, as a bare nullptr has its own.
  for (const char* xdgValue : {static_cast<const char*>(nullptr), "", "relative/dir"}) {
    ScopedEnv xdg("XDG_DATA_HOME", xdgValue);
    ScopedEnv home("HOME", dir.path().c_str());
    EXPECT_EQ(SettingsStore::defaultPath(), dir.file(".local/share/torreta/settings.db"));
  }
  EXPECT_TRUE(fs::is_directory(dir.path() / ".local/share/torreta"));
}

}  // namespace
}  // namespace engine
