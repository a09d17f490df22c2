/*
 * Serves settings from a map in memory and copies each change to the settings file when there is
 * one. Getters look only at the map; setters meet in put, which updates the map, marks the changed
 * keys as unsaved and then saves them or, with no file open, tries to connect. connect merges the
 * file into the map and saves what is left over. Keys leave the unsaved set only when a write
 * succeeds or the file's own value replaces theirs, so a failed save needs no other record to be
 * tried again.
 */
#include "platform/store/FileSettingsStore.h"

#include "platform/core/Log.h"
#include "platform/store/SetAside.h"

namespace engine {
namespace {

// A file that could not be used is tried again at most this often.
constexpr auto kRetryInterval = std::chrono::seconds(1);

// The kind is compared first, so an Int 1 set over a Float 1.0 counts as a change and is written.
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

}  // namespace

FileSettingsStore::FileSettingsStore(std::string file, std::function<Clock::time_point()> now)
    : target_(std::move(file)), now_(std::move(now)) {
  // A store without a file never connects, and put marks nothing as unsaved for it, so the
  // destructor has nothing to do either.
  if (!target_.empty()) connect(true);
}

FileSettingsStore::~FileSettingsStore() {
  if (unsaved_.empty()) return;
  // Last chance for the changes a lock, a full disk or an unusable file kept out.
  if (!file_) connect(false);
  // A connect that succeeds has already tried to save, so this write is only for what is still
  // left. The timeout is set first so that it holds for this write.
  if (file_ && !unsaved_.empty()) {
    file_->setBusyTimeout(2000);
    saveUnsaved();
  }
  if (!unsaved_.empty())
    logError("settings: " + std::to_string(unsaved_.size()) + " change(s) could not be saved to " + target_ +
             " and are lost");
}

bool FileSettingsStore::connect(bool atStart) {
  // Set before the attempt, so a failed one counts too: after a try at 10.0 s, a set at 10.4 s
  // stays in memory and one at 11.0 s tries again.
  nextAttempt_ = now_() + kRetryInterval;
  auto opened = SettingsFile::open(target_);
  if (opened.failure == SettingsFile::Failure::Damaged) {
    const std::string aside = setAside(target_);
    // When the damaged file cannot be moved, nothing is opened again, and the failed result of the
    // first open leads to the return of false below.
    if (!aside.empty()) {
      logWarning("settings: " + target_ + " could not be read (" + opened.detail + "); kept it as " + aside +
                 " and started a fresh store");
      opened = SettingsFile::open(target_);
    }
  }
  if (!opened.file) {
    if (atStart)
      logWarning("settings: cannot use " + target_ + " (" + opened.detail +
                 "); settings are kept in memory, and the file, left as it is, is tried again at most once a "
                 "second as settings change and when the game ends");
    return false;
  }
  for (const std::string& line : opened.unreadable) logWarning(line);
  for (SettingsStore::Entry& entry : opened.entries) {
    // What this run set itself wins over the file; first-run values do not.
    if (unsaved_.contains(entry.key) && !firstRun_.contains(entry.key)) continue;
    // Here the file's value wins, so the key is no longer a pending change. If the file says 5, a
    // first-run 3 becomes 5, while a 3 set by this run was skipped above and is saved below.
    unsaved_.erase(entry.key);
    firstRun_.erase(entry.key);
    // Copied out first, because entry is moved from in the same call that needs its key.
    const std::string key = entry.key;
    cache_.insert_or_assign(key, std::move(entry));
  }
  // Must come before saveUnsaved, which does nothing without a file. A save that fails there still
  // leaves the store connected, with its keys unsaved.
  file_ = std::move(opened.file);
  path_ = target_;
  if (!atStart) logWarning("settings: " + target_ + " can be used now; this run's settings are saved to it");
  saveUnsaved();
  return true;
}

void FileSettingsStore::saveUnsaved() {
  if (unsaved_.empty() || !file_) return;
  std::vector<const Entry*> group;
  group.reserve(unsaved_.size());
  // Every unsaved key must also be in the map, or at() throws. The pointers stay good because the
  // map is not changed until the write is over.
  for (const std::string& key : unsaved_) group.push_back(&cache_.at(key));
  std::string detail;
  SettingsFile::Failure failure = file_->write(group, detail);
  // A file found damaged only now (in pages nothing read before) would refuse every write of
  // every later run: it goes aside for a fresh file, as a damaged file does at open.
  if (failure == SettingsFile::Failure::Damaged) failure = startAfresh(detail, detail);
  // Reached with the result of the first write or of the one to the fresh file; a failure keeps
  // both sets as they are for the next try.
  if (failure == SettingsFile::Failure::None) {
    unsaved_.clear();
    firstRun_.clear();
    if (saveFailing_)
      logWarning("settings: the changes that could not be saved before are now saved to " + target_);
    saveFailing_ = false;
    return;
  }
  if (!saveFailing_) {
    // Said once for each stretch of failures; the values stay visible in this run.
    saveFailing_ = true;
    logError("settings: could not save \"" + *unsaved_.begin() + "\"" +
             (unsaved_.size() > 1 ? " and " + std::to_string(unsaved_.size() - 1) + " other change(s)" : "") +
             " to " + target_ + ": " + detail + "; trying again at the next change and when the game ends");
  }
}

// `damage` is taken by value because the caller passes the same string for both arguments, and
// writing `detail` must not change it.
SettingsFile::Failure FileSettingsStore::startAfresh(std::string damage, std::string& detail) {
  // The old file is let go before it is renamed. If a step below fails, the store is left without
  // a file, so later sets go through connect at its retry pace.
  file_.reset();
  path_.clear();
  nextAttempt_ = now_() + kRetryInterval;
  const std::string aside = setAside(target_);
  if (aside.empty()) {
    detail = "the file is damaged (" + damage + ") and cannot be moved aside";
    return SettingsFile::Failure::Unavailable;
  }
  auto opened = SettingsFile::open(target_);
  if (!opened.file) {
    detail = "the file is damaged (" + damage + "), kept as " + aside + ", and a fresh one cannot be made (" +
             opened.detail + ")";
    return SettingsFile::Failure::Unavailable;
  }
  file_ = std::move(opened.file);
  path_ = target_;
  // Everything this run has, read at start or set since, belongs in the fresh file.
  firstRun_.clear();
  // Every key is marked unsaved before the write, so if that fails the whole map is tried again,
  // not just the latest change.
  std::vector<const Entry*> group;
  for (const auto& [key, entry] : cache_) {
    unsaved_.insert(key);
    group.push_back(&entry);
  }
  logWarning("settings: " + target_ + " is damaged (" + damage + "); kept it as " + aside +
             " and saving this run's " + std::to_string(cache_.size()) + " setting(s) to a fresh file");
  return file_->write(group, detail);
}

// A key held with another kind counts as missing: getInt on a key that holds a string gives 0, the
// same as for an unknown key.
const SettingsStore::Entry* FileSettingsStore::find(std::string_view key, Kind kind) const {
  const auto it = cache_.find(key);
  return it != cache_.end() && it->second.kind == kind ? &it->second : nullptr;
}

int FileSettingsStore::getInt(std::string_view key) const {
  const Entry* e = find(key, Kind::Int);
  return e ? e->intValue : 0;
}

float FileSettingsStore::getFloat(std::string_view key) const {
  const Entry* e = find(key, Kind::Float);
  return e ? e->floatValue : 0.0f;
}

std::string FileSettingsStore::getString(std::string_view key) const {
  const Entry* e = find(key, Kind::String);
  return e ? e->stringValue : std::string();
}

void FileSettingsStore::setInt(std::string_view key, int value) {
  put({Entry::ofInt(std::string(key), value)}, false);
}

void FileSettingsStore::setFloat(std::string_view key, float value) {
  put({Entry::ofFloat(std::string(key), value)}, false);
}

void FileSettingsStore::setString(std::string_view key, std::string_view value) {
  put({Entry::ofString(std::string(key), std::string(value))}, false);
}

// The group goes through put as a whole, so its changes reach the file in one write.
void FileSettingsStore::setAll(const std::vector<Entry>& group) {
  put(group, false);
}

void FileSettingsStore::setFirstRun(const std::vector<Entry>& group) {
  put(group, true);
}

void FileSettingsStore::put(const std::vector<Entry>& group, bool firstRun) {
  bool toSave = false;
  for (const Entry& entry : group) {
    const auto it = cache_.find(entry.key);
    const bool unchanged = it != cache_.end() && sameValue(it->second, entry);
    if (!unchanged) cache_.insert_or_assign(entry.key, entry);
    if (target_.empty()) continue;  // a store in memory only
    if (!unchanged) unsaved_.insert(entry.key);
    // Setting a first-run value again on purpose makes it this run's own choice, even when the
    // value is the same, so a file opened later no longer overrides it.
    if (!firstRun)
      firstRun_.erase(entry.key);
    else if (!unchanged)
      firstRun_.insert(entry.key);
    // A set of the value the file lacks still tries again.
    toSave = toSave || unsaved_.contains(entry.key);
  }
  // Setting values the file already has costs no write. One unsaved key in the group is enough to
  // go on, and then all pending keys are written, not only this group's.
  if (!toSave) return;
  if (file_)
    saveUnsaved();
  else if (now_() >= nextAttempt_)
    connect(false);
}

std::vector<SettingsStore::Entry> FileSettingsStore::entries() const {
  std::vector<Entry> out;
  out.reserve(cache_.size());
  for (const auto& [key, entry] : cache_) out.push_back(entry);
  return out;
}

}  // namespace engine
