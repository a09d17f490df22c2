/*
 * Renames an unusable file to a free, time-stamped name beside it, so that a new one can take its
 * place.
 */
#include "platform/store/SetAside.h"

#include <ctime>
#include <filesystem>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;

namespace {

std::string timestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

}  // namespace

std::string setAside(const std::string& path) {
  std::error_code ec;
  // The link itself is looked at, not its target, so a dangling link counts as present.
  if (!fs::exists(fs::symlink_status(path, ec))) return "";
  std::string aside = path + ".corrupt-" + timestamp();
  for (int n = 2; fs::exists(fs::symlink_status(aside, ec)); ++n)
    aside = path + ".corrupt-" + timestamp() + "-" + std::to_string(n);
  fs::rename(path, aside, ec);
  if (ec) return "";
  // A write-ahead log left behind would sit beside the next database of that name.
  for (const char* companion : {"-wal", "-shm"}) {
    std::error_code ignored;
    if (fs::exists(path + companion, ignored)) fs::rename(path + companion, aside + companion, ignored);
  }
  return aside;
}

}  // namespace engine
