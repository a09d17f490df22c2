#pragma once
// The settings store of the game: every value held in memory, written through to one settings
// file (SettingsFile) as it is set. A set that cannot reach the file (another program holds the
// write lock past the busy timeout, the disk is full) stays visible, is logged once, and is
// written with the next set and when the store closes. A write that finds the file damaged sets
// it aside and saves everything the store holds to a fresh file. A file that could not be used
// at all (at start, or when damaged and replaced) is tried again at most once a second, at the
// next set, and when the store closes; once it opens, what this run set is written to it and
// the rest of the file is read in.

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/store/SettingsFile.h"
#include "platform/store/SettingsStore.h"

namespace engine {

class FileSettingsStore final : public SettingsStore {
 public:
  using Clock = std::chrono::steady_clock;
  // `file` "" for a store that lives in memory only. `now` is the clock the retries follow.
  explicit FileSettingsStore(std::string file, std::function<Clock::time_point()> now = Clock::now);
  ~FileSettingsStore() override;

  int getInt(std::string_view key) const override;
  void setInt(std::string_view key, int value) override;
  float getFloat(std::string_view key) const override;
  void setFloat(std::string_view key, float value) override;
  std::string getString(std::string_view key) const override;
  void setString(std::string_view key, std::string_view value) override;
  void setAll(const std::vector<Entry>& group) override;
  void setFirstRun(const std::vector<Entry>& group) override;
  std::vector<Entry> entries() const override;
  const std::string& path() const override { return path_; }

 private:
  const Entry* find(std::string_view key, Kind kind) const;
  // Takes the entries into memory and writes those that changed (or are still unsaved).
  void put(const std::vector<Entry>& group, bool firstRun);
  // Opens the file and reads it in; false when it cannot be used now.
  bool connect(bool atStart);
  // Writes every entry the file does not have yet, in one transaction.
  void saveUnsaved();
  // Sets the damaged file aside and saves everything to a fresh one; why not in `detail`.
  SettingsFile::Failure startAfresh(std::string damage, std::string& detail);

  std::string target_;  // the file this store belongs on; "" in memory only
  std::string path_;    // target_ while the file is open, else ""
  std::function<Clock::time_point()> now_;
  std::unique_ptr<SettingsFile> file_;
  Clock::time_point nextAttempt_{};
  std::map<std::string, Entry, std::less<>> cache_;
  std::set<std::string, std::less<>> unsaved_;   // keys whose value in memory the file lacks
  std::set<std::string, std::less<>> firstRun_;  // unsaved keys that hold first-run values
  bool saveFailing_ = false;                     // the last attempt to save failed
};

}  // namespace engine
