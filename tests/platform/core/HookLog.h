#pragma once
// A component that writes every engine hook it receives into a shared list of lines
// ("name:hook"), so a test can check which hooks ran and in what order.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace core_test {

using Lines = std::vector<std::string>;

class HookLog : public engine::Component {
 public:
  HookLog(Lines& lines, std::string name) : lines_(&lines), name_(std::move(name)) {}

  void onAwake() override { note("awake"); }
  void onStart() override { note("start"); }
  void onEnable() override { note("enable"); }
  void onDisable() override { note("disable"); }
  void onUpdate() override { note("update"); }
  void onFixedUpdate() override { note("fixed"); }
  void onRemove() override { note("remove"); }

  int count(const std::string& hook) const {
    int n = 0;
    for (const auto& l : *lines_)
      if (l == name_ + ":" + hook) ++n;
    return n;
  }

 private:
  void note(const char* hook) { lines_->push_back(name_ + ":" + hook); }
  Lines* lines_;
  std::string name_;
};

// The lines of `all` whose hook is one of `hooks`, in order.
inline Lines only(const Lines& all, std::initializer_list<std::string> hooks) {
  Lines out;
  for (const auto& l : all)
    for (const auto& h : hooks)
      if (l.size() > h.size() && l.compare(l.size() - h.size(), h.size(), h) == 0 &&
          l[l.size() - h.size() - 1] == ':')
        out.push_back(l);
  return out;
}

}  // namespace core_test
