#include "platform/ads/HouseAds.h"

#include <optional>
#include <system_error>
#include <utility>

#include "platform/ads/HouseAdViews.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/services/Platform.h"

namespace engine::ads {

std::string checkCard(const HouseCard& card) {
  if (card.title.empty() || card.body.empty()) return "the card's content is missing";
  if (!card.url.empty() && card.url.rfind("https://", 0) != 0 && card.url.rfind("http://", 0) != 0)
    return "the card's address is not a web address";
  return {};
}

HouseAdNetwork::HouseAdNetwork(Engine& engine, AdSettings settings)
    : engine_(engine), settings_(std::move(settings)) {}

HouseAdNetwork::~HouseAdNetwork() {
  for (auto& w : work_) w.wait();
}

bool HouseAdNetwork::spanish() const {
  return engine_.app().systemLanguage() == "Spanish";
}

std::shared_future<void> HouseAdNetwork::background(std::function<void()> work) {
  std::shared_future<void> done = platform::startWork(std::move(work));
  engine_.mainLoop().expect(done);
  return done;
}

void HouseAdNetwork::keep(std::shared_future<void> work) {
  // Forget finished work, so that a long run with many scenes keeps no pile of it.
  std::erase_if(work_, [](const std::shared_future<void>& w) {
    return w.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
  work_.push_back(std::move(work));
}

void HouseAdNetwork::initialize(std::function<void(InitializationStatus)> onComplete) {
  keep(background([this, onComplete = std::move(onComplete)] {
    initialized_ = true;
    if (onComplete) onComplete(InitializationStatus{true});
  }));
}

void HouseAdNetwork::runOnMainLoop(std::function<void()> action) {
  engine_.mainLoop().post(std::move(action));
}

HouseAdNetwork::Pick HouseAdNetwork::pick(const std::string& unitId, const std::string& expected,
                                          const AdRequest& request) {
  lastRequest_ = request;
  if (unitId != expected) return {{}, "no ad unit '" + unitId + "' for this kind of advertisement"};
  if (!initialized_) return {{}, "the advertising layer is not initialised"};
  std::vector<HouseCard> cards;
  if (catalogue_ && !contentMissing_) cards = catalogue_(engine_.app().systemLanguage());
  if (cards.empty()) return {{}, "the card's content is missing"};
  HouseCard card = cards[nextCard_++ % cards.size()];
  return {std::move(card), {}};
}

namespace {

// The state every house ad keeps: the card a load has prepared, the load in flight, and the
// card or strip on the screen. A load's worker publishes its card through the main loop, so
// that an ad counts as loaded from a frame boundary on and the main loop alone reads and
// writes this state. `alive_` tells the posted actions and the card's buttons whether the ad
// is still there.
class CardAd {
 public:
  CardAd(HouseAdNetwork& network, std::string unitId) : network_(network), unitId_(std::move(unitId)) {}
  ~CardAd() {
    *alive_ = false;
    takeDown();
    if (pending_.valid()) pending_.wait();
  }

  // Starts preparing the next card; `onDone` runs on the worker with the error ("" on success),
  // after the card's publication has been posted.
  void load(const std::string& expected, const AdRequest& request,
            std::function<void(const std::string&)> onDone) {
    if (pending_.valid()) pending_.wait();  // one load at a time
    ready_.reset();
    const int generation = ++generation_;  // a card prepared for an earlier load is dropped
    HouseAdNetwork::Pick pick = network_.pick(unitId_, expected, request);
    pending_ = network_.background(
        [this, alive = alive_, generation, pick = std::move(pick), onDone = std::move(onDone)] {
          const std::string error = pick.error.empty() ? checkCard(pick.card) : pick.error;
          if (error.empty()) {
            network_.runOnMainLoop([this, alive, generation, card = pick.card] {
              if (*alive && generation_ == generation) ready_ = card;
            });
          }
          onDone(error);
        });
  }
  bool isLoaded() const { return ready_.has_value(); }
  // The prepared card, taken: a full-screen advertisement shows once per load.
  std::optional<HouseCard> take() {
    std::optional<HouseCard> card;
    card.swap(ready_);
    return card;
  }
  const std::optional<HouseCard>& peek() const { return ready_; }

  // Puts `card` on the screen; `onClose` and `onVisit` run when the player presses them, while
  // the ad is still there, after the card has come down.
  void showCard(const HouseCard& card, std::function<void()> onClose, std::function<void()> onVisit) {
    takeDown();
    auto closeThen = [this, alive = alive_](std::function<void()> then) {
      return [this, alive, then = std::move(then)] {
        if (!*alive) return;
        takeDown();
        if (then) then();
      };
    };
    std::function<void()> visit;
    if (!card.url.empty() && !card.visitLabel.empty()) visit = closeThen(std::move(onVisit));
    view_ = &buildHouseCard(network_.engine().scene(), card, network_.spanish(),
                            closeThen(std::move(onClose)), std::move(visit));
  }
  void showStrip(const HouseCard& card) {
    takeDown();
    view_ = &buildHouseBanner(network_.engine().scene(), card);
  }
  void takeDown() {
    if (view_) view_->remove();
    view_.reset();
  }
  bool showing() const { return static_cast<bool>(view_); }

  HouseAdNetwork& network() const { return network_; }
  const std::shared_ptr<bool>& alive() const { return alive_; }

 private:
  HouseAdNetwork& network_;
  std::string unitId_;
  std::optional<HouseCard> ready_;
  int generation_ = 0;
  std::shared_future<void> pending_;
  Ref<SceneObject> view_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Not constexpr: the browser build's C++ library has no constexpr std::string.
const Reward kHouseReward{"bonus", 1};

class HouseInterstitial final : public InterstitialAd {
 public:
  HouseInterstitial(HouseAdNetwork& network, const std::string& unitId) : ad_(network, unitId) {}

  void load(const AdRequest& request) override {
    if (destroyed_) return;
    ad_.load(ad_.network().settings().units.interstitial, request, [this](const std::string& error) {
      if (error.empty()) {
        events.loaded.raise();
      } else {
        events.failedToLoad.raise(AdError{error});
      }
    });
  }
  bool isLoaded() const override { return !destroyed_ && ad_.isLoaded(); }
  void show() override {
    if (destroyed_ || ad_.showing()) return;
    std::optional<HouseCard> card = ad_.take();
    if (!card) return;
    const std::string url = card->url;
    ad_.showCard(
        *card, [this] { events.closed.raise(); },
        [this, url] {
          events.leavingApplication.raise();
          ad_.network().engine().app().openUrl(url);
          events.closed.raise();
        });
    events.opening.raise();
  }
  void destroy() override {
    destroyed_ = true;
    ad_.takeDown();
  }

 private:
  CardAd ad_;
  bool destroyed_ = false;
};

class HouseBanner final : public BannerView {
 public:
  HouseBanner(HouseAdNetwork& network, const std::string& unitId) : ad_(network, unitId) {}

  void load(const AdRequest& request) override {
    if (destroyed_) return;
    ad_.takeDown();
    ad_.load(ad_.network().settings().units.banner, request, [this](const std::string& error) {
      if (!error.empty()) {
        events.failedToLoad.raise(AdError{error});
        return;
      }
      // The strip goes up on the main loop, before the subscribers hear of the load.
      ad_.network().runOnMainLoop([this, alive = ad_.alive()] {
        if (!*alive || destroyed_) return;
        if (auto card = ad_.peek()) ad_.showStrip(*card);
      });
      events.loaded.raise();
    });
  }
  bool isLoaded() const override { return !destroyed_ && ad_.isLoaded(); }
  void destroy() override {
    destroyed_ = true;
    ad_.takeDown();
  }

 private:
  CardAd ad_;
  bool destroyed_ = false;
};

class HouseRewarded final : public RewardedAd {
 public:
  HouseRewarded(HouseAdNetwork& network, const std::string& unitId) : ad_(network, unitId) {}

  void load(const AdRequest& request) override {
    ad_.load(ad_.network().settings().units.rewarded, request, [this](const std::string& error) {
      if (error.empty()) {
        events.loaded.raise();
      } else {
        events.failedToLoad.raise(AdError{error});
      }
    });
  }
  bool isLoaded() const override { return ad_.isLoaded(); }
  void show() override {
    std::optional<HouseCard> card = ad_.showing() ? std::nullopt : ad_.take();
    if (!card) {
      events.failedToShow.raise(AdError{"the rewarded ad is not loaded"});
      return;
    }
    // Watching the card to its close earns the reward.
    ad_.showCard(*card,
                 [this] {
                   events.userEarnedReward.raise(kHouseReward);
                   events.closed.raise();
                 },
                 {});
    events.opening.raise();
  }

 private:
  CardAd ad_;
};

// Made by its load's worker once the card is ready, so that the load holds nothing but its
// callback.
class HouseRewardedInterstitial final : public RewardedInterstitialAd {
 public:
  HouseRewardedInterstitial(HouseAdNetwork& network, const HouseCard& card) : ad_(network, {}), card_(card) {}

  void show(std::function<void(Reward)> onReward) override {
    if (shown_) {
      events.failedToPresent.raise();
      return;
    }
    shown_ = true;
    ad_.showCard(card_,
                 [this, onReward = std::move(onReward)] {
                   if (onReward) onReward(kHouseReward);
                   events.dismissed.raise();
                 },
                 {});
    events.presented.raise();
  }

 private:
  CardAd ad_;
  HouseCard card_;
  bool shown_ = false;
};

}  // namespace

std::unique_ptr<InterstitialAd> HouseAdNetwork::createInterstitial(const std::string& unitId) {
  return std::make_unique<HouseInterstitial>(*this, unitId);
}

std::unique_ptr<BannerView> HouseAdNetwork::createBanner(const std::string& unitId, AdSize,
                                                         AdPosition position) {
  if (position != AdPosition::Bottom) logWarning("house banners sit at the bottom of the screen");
  return std::make_unique<HouseBanner>(*this, unitId);
}

std::unique_ptr<RewardedAd> HouseAdNetwork::createRewarded(const std::string& unitId) {
  return std::make_unique<HouseRewarded>(*this, unitId);
}

void HouseAdNetwork::loadRewardedInterstitial(const std::string& unitId, const AdRequest& request,
                                              RewardedInterstitialLoaded onLoaded) {
  Pick chosen = pick(unitId, settings_.units.rewardedInterstitial, request);
  keep(background([this, chosen = std::move(chosen), onLoaded = std::move(onLoaded)] {
    if (!onLoaded) return;
    const std::string error = chosen.error.empty() ? checkCard(chosen.card) : chosen.error;
    if (error.empty()) {
      onLoaded(std::make_shared<HouseRewardedInterstitial>(*this, chosen.card), std::nullopt);
    } else {
      onLoaded(nullptr, AdError{error});
    }
  }));
}

}  // namespace engine::ads
