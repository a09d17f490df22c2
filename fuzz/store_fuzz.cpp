// Fuzz target: any bytes as the settings file, with its WAL and shared-memory files beside it.
// An input is the database, then optionally the marker and the "-wal" file, then the marker and
// the "-shm" file (a plain database file is an input too). Opening must never fail or crash: a
// file SQLite finds damaged is set aside for a fresh one, anything else runs on memory. Either
// way the store works: values set one by one and as a group read back, and after reopening the
// file they read back again when the store is on the file.

#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"
#include "platform/store/SettingsStore.h"

namespace {

namespace fs = std::filesystem;

[[noreturn]] void fault(const std::string& what) {
  std::fprintf(stderr, "store fuzz: %s\n", what.c_str());
  std::abort();
}

// One folder for the whole fuzzing run, emptied before each input.
const fs::path& folder() {
  static const fs::path dir = [] {
    std::string pattern = (fs::temp_directory_path() / "torreta-store-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) fault("cannot make a temporary folder");
    return fs::path(pattern);
  }();
  return dir;
}

// Between the parts of an input.
constexpr std::string_view kMarker = "\n--torreta-next-file--\n";

void writeFile(const std::string& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Writes the database and, when the input holds them, its "-wal" and "-shm" files.
void writeFiles(const std::string& path, std::string_view input) {
  const char* suffixes[] = {"", "-wal", "-shm"};
  for (const char* suffix : suffixes) {
    const std::size_t end = input.find(kMarker);
    writeFile(path + suffix, input.substr(0, end));
    if (end == std::string_view::npos) return;
    input.remove_prefix(end + kMarker.size());
  }
}

const std::vector<engine::SettingsStore::Entry>& group() {
  using Entry = engine::SettingsStore::Entry;
  static const std::vector<Entry> entries = {Entry::ofInt("AudOptionInicio", 1),
                                             Entry::ofFloat("AudioTotal", 0.5f),
                                             Entry::ofString("SaveURL", "x")};
  return entries;
}

bool holdsWhatWasSet(const engine::SettingsStore& store) {
  return store.getInt("SaveNivel") == 7 && store.getString("SaveNombreSave") == "ZETA" &&
         store.getInt("AudOptionInicio") == 1 && store.getFloat("AudioTotal") == 0.5f &&
         store.getString("SaveURL") == "x";
}

void empty(const fs::path& dir) {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir, ec)) fs::remove_all(entry.path(), ec);
}

struct RemoveFolderAtExit {
  ~RemoveFolderAtExit() {
    std::error_code ec;
    fs::remove_all(folder(), ec);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static RemoveFolderAtExit cleanup;
  const fs::path& dir = folder();
  empty(dir);
  const std::string path = (dir / "settings.db").string();
  writeFiles(path, std::string_view(reinterpret_cast<const char*>(data), size));

  engine::LogCapture quiet;
  bool onFile = false;
  {
    auto store = engine::SettingsStore::open(path);
    if (!store) fault("open returned no store");
    for (const auto& entry : store->entries()) (void)store->getString(entry.key);
    store->setInt("SaveNivel", 7);
    store->setString("SaveNombreSave", "ZETA");
    store->setAll(group());
    if (!holdsWhatWasSet(*store)) fault("a value set does not read back");
    onFile = store->path() == path;
  }
  if (onFile) {
    auto again = engine::SettingsStore::open(path);
    if (!holdsWhatWasSet(*again)) fault("a value set on the file is gone after reopening it");
  }
  return 0;
}
