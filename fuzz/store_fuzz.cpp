// Fuzz target: any bytes as the settings file. Opening must never fail or crash: a file SQLite
// finds damaged is set aside for a fresh one, anything else runs on memory. Either way the
// store works: a value set reads back, and after reopening the file it reads back again when
// the store is on the file.

#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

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
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

  engine::LogCapture quiet;
  bool onFile = false;
  {
    auto store = engine::SettingsStore::open(path);
    if (!store) fault("open returned no store");
    for (const auto& entry : store->entries()) (void)store->getString(entry.key);
    store->setInt("SaveNivel", 7);
    store->setString("SaveNombreSave", "ZETA");
    if (store->getInt("SaveNivel") != 7 || store->getString("SaveNombreSave") != "ZETA")
      fault("a value set does not read back");
    onFile = store->path() == path;
  }
  if (onFile) {
    auto again = engine::SettingsStore::open(path);
    if (again->getInt("SaveNivel") != 7 || again->getString("SaveNombreSave") != "ZETA")
      fault("a value set on the file is gone after reopening it");
  }
  return 0;
}
