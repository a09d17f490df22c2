#pragma once
// The hall of fame's table: a short ranked list of rows (name, points, level, date), best first,
// kept in a table of its own ("hall_of_fame") inside the settings database, through a second
// connection to the same file. The whole list is written at once, in one transaction, so a
// process killed at any moment leaves the table as it was before or as it is after, never
// half of each. A table the game cannot read (another layout, values of the wrong type) is
// renamed aside ("hall_of_fame_damaged_<date>_<time>") with a warning and the list starts
// empty; the settings in the same file are left alone. A file that cannot be used keeps the
// list in memory for the run; a file replaced under the same name while the game runs (the
// settings store replaces a file it finds damaged) is followed to the new one at the next write. Which rows
// belong in the list is the game's business: the store keeps what it is given, in the order given.
// Main-thread use only.

#include <memory>
#include <string>
#include <vector>

struct sqlite3;

namespace engine {

class HallOfFameStore {
 public:
  struct Row {
    std::string name;
    int points = 0;
    int level = 0;
    std::string date;  // "YYYY-MM-DD"
    bool operator==(const Row&) const = default;
  };

  // `file` is the settings database's path; "" keeps the list in memory only.
  static std::unique_ptr<HallOfFameStore> open(const std::string& file);
  ~HallOfFameStore();
  HallOfFameStore(const HallOfFameStore&) = delete;
  HallOfFameStore& operator=(const HallOfFameStore&) = delete;

  const std::vector<Row>& rows() const { return rows_; }
  // Replaces the whole list; visible at once, on the file when it returns (a write that fails
  // is logged once and tried again at the next replace and when the store closes).
  // `newPlace` is the index of the row this change added (-1: none), read back by newPlace()
  // for the rest of the run so that the newest entry can be shown apart.
  void replace(std::vector<Row> rows, int newPlace = -1);
  int newPlace() const { return newPlace_; }
  // The file in use; "" for a list in memory.
  const std::string& path() const { return path_; }

 private:
  HallOfFameStore(sqlite3* db, std::string path);
  bool prepareFile();
  bool load();
  void followMovedFile();
  bool setDamagedTableAside(const std::string& why);
  bool save();

  sqlite3* db_ = nullptr;
  std::string path_;
  std::vector<Row> rows_;
  int newPlace_ = -1;
  std::string lastError_;  // SQLite's words for the last failed save
  bool unsaved_ = false;
  bool saveFailing_ = false;
};

}  // namespace engine
