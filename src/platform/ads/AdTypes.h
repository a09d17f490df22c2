#pragma once
// The values passed to and from the advertising layer: request configuration, ad requests and
// their builder, errors, rewards, banner size and place, and the event lists of an ad.

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace engine::ads {

// The emulator's test device identifier, understood by every network.
inline constexpr const char* kSimulatorDevice = "SIMULATOR";

enum class ChildDirected { Unspecified, Yes, No };

// Set before initialisation; applies to every later request.
struct RequestConfiguration {
  ChildDirected childDirected = ChildDirected::Unspecified;
  std::vector<std::string> testDeviceIds;
};

struct AdRequest {
  std::vector<std::string> testDevices;
  std::vector<std::string> keywords;
  ChildDirected childDirected = ChildDirected::Unspecified;
  std::map<std::string, std::string> extras;
};

// Builds the request passed to every load.
class AdRequestBuilder {
 public:
  AdRequestBuilder& addTestDevice(std::string id) {
    request_.testDevices.push_back(std::move(id));
    return *this;
  }
  AdRequestBuilder& addKeyword(std::string keyword) {
    request_.keywords.push_back(std::move(keyword));
    return *this;
  }
  AdRequestBuilder& tagForChildDirectedTreatment(bool yes) {
    request_.childDirected = yes ? ChildDirected::Yes : ChildDirected::No;
    return *this;
  }
  AdRequestBuilder& addExtra(std::string key, std::string value) {
    request_.extras[std::move(key)] = std::move(value);
    return *this;
  }
  AdRequest build() const { return request_; }

 private:
  AdRequest request_;
};

struct AdError {
  std::string message;
};

struct Reward {
  std::string type;
  double amount = 0;
};

// Banners: the width of the screen that suits the device, and where they sit.
enum class AdSize { SmartBanner };
enum class AdPosition { Bottom, Top };

struct InitializationStatus {
  bool complete = false;
};

// The subscribers of one event of an ad. An ad may raise its events from a worker thread, so
// subscribing and raising are guarded; handlers run on the raising thread and must hand their
// work to the main loop themselves.
template <class... Args>
class AdEvent {
 public:
  using Handler = std::function<void(Args...)>;
  void subscribe(Handler handler) {
    std::lock_guard lock(mutex_);
    handlers_.push_back(std::move(handler));
  }
  void raise(Args... args) const {
    std::vector<Handler> now;
    {
      std::lock_guard lock(mutex_);
      now = handlers_;
    }
    for (const Handler& h : now) h(args...);
  }

 private:
  mutable std::mutex mutex_;
  std::vector<Handler> handlers_;
};

// The five events of interstitials and banners.
struct AdEvents {
  AdEvent<> loaded;
  AdEvent<AdError> failedToLoad;
  AdEvent<> opening;
  AdEvent<> closed;
  AdEvent<> leavingApplication;
};

}  // namespace engine::ads
