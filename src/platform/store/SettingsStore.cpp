#include "platform/store/SettingsStore.h"

#include <map>

namespace engine {
namespace {
class MemoryStore : public SettingsStore {
 public:
  int getInt(std::string_view k) const override { auto it = e_.find(std::string(k)); return it != e_.end() && it->second.kind == Kind::Int ? it->second.intValue : 0; }
  void setInt(std::string_view k, int v) override { e_[std::string(k)] = Entry{std::string(k), Kind::Int, v, 0, ""}; }
  float getFloat(std::string_view k) const override { auto it = e_.find(std::string(k)); return it != e_.end() && it->second.kind == Kind::Float ? it->second.floatValue : 0; }
  void setFloat(std::string_view k, float v) override { e_[std::string(k)] = Entry{std::string(k), Kind::Float, 0, v, ""}; }
  std::string getString(std::string_view k) const override { auto it = e_.find(std::string(k)); return it != e_.end() && it->second.kind == Kind::String ? it->second.stringValue : ""; }
  void setString(std::string_view k, std::string_view v) override { e_[std::string(k)] = Entry{std::string(k), Kind::String, 0, 0, std::string(v)}; }
  std::vector<Entry> entries() const override { std::vector<Entry> out; for (auto& [k, v] : e_) out.push_back(v); return out; }
  const std::string& path() const override { return path_; }
 private:
  std::map<std::string, Entry> e_;
  std::string path_;
};
}  // namespace

std::unique_ptr<SettingsStore> SettingsStore::open(const std::string&) { return std::make_unique<MemoryStore>(); }
std::string SettingsStore::defaultPath() { return ""; }

}  // namespace engine
