// Cost of the settings store's operations, on a file in a fresh temporary folder (never the
// player's own settings) and in memory.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/store/SettingsStore.h"

namespace {

// A temporary folder holding one settings file, removed afterwards.
class TempStore {
 public:
  TempStore() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/torreta-bench-XXXXXX";
    if (mkdtemp(pattern.data())) dir_ = pattern;
    store_ = engine::SettingsStore::open(dir_.empty() ? "" : dir_ + "/settings.db");
  }
  ~TempStore() {
    store_.reset();
    std::error_code ec;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
  }
  engine::SettingsStore& store() { return *store_; }

 private:
  std::string dir_;
  std::unique_ptr<engine::SettingsStore> store_;
};

// Each set changes the value, so each one is a committed write.
void BM_SettingsSetIntOnFile(benchmark::State& state) {
  TempStore temp;
  int value = 0;
  for (auto _ : state) temp.store().setInt("SaveMunicion", ++value);
}
BENCHMARK(BM_SettingsSetIntOnFile);

// Writing the value a key already holds costs a lookup only.
void BM_SettingsSetIntUnchanged(benchmark::State& state) {
  TempStore temp;
  temp.store().setInt("Publicidad", 1);
  for (auto _ : state) temp.store().setInt("Publicidad", 1);
}
BENCHMARK(BM_SettingsSetIntUnchanged);

void BM_SettingsSetIntInMemory(benchmark::State& state) {
  auto store = engine::SettingsStore::open("");
  int value = 0;
  for (auto _ : state) store->setInt("SaveMunicion", ++value);
}
BENCHMARK(BM_SettingsSetIntInMemory);

// Reads come from the cache, among as many keys as the game uses.
void BM_SettingsGetInt(benchmark::State& state) {
  TempStore temp;
  for (int i = 0; i < 34; ++i) temp.store().setInt("Key" + std::to_string(i), i);
  int sum = 0;
  for (auto _ : state) {
    sum += temp.store().getInt("Key17");
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_SettingsGetInt);

}  // namespace
