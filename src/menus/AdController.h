#pragma once
// The advertising controller of a scene whose buttons use the handshake on "Publicidad": it
// initialises the advertising layer, keeps an interstitial loaded, requests the banner, and
// once a frame moves the handshake on (1 -> 2 showing the interstitial, 3 -> 0 loading the
// next one). It also keeps the frame-rate meter and a status line.
//
// Everything the advertising layer reports from its worker threads (the initialisation's
// completion, the ads' events) is handed to the main loop before it touches the controller,
// and is dropped there if the controller has gone with its scene.

#include <functional>
#include <memory>

#include "platform/ads/AdNetwork.h"
#include "platform/core/Component.h"
#include "platform/core/EventList.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"

namespace torreta {

class AdController : public engine::Component {
 public:
  std::unique_ptr<engine::ads::BannerView> bannerView;
  std::unique_ptr<engine::ads::InterstitialAd> interstitialAd;
  std::unique_ptr<engine::ads::RewardedAd> rewardedAd;
  std::shared_ptr<engine::ads::RewardedInterstitialAd> rewardedInterstitialAd;
  float smoothedFrameTime = 0;

  engine::EventList OnAdLoadedEvent;
  engine::EventList OnAdFailedToLoadEvent;
  engine::EventList OnAdOpeningEvent;
  engine::EventList OnAdFailedToShowEvent;
  engine::EventList OnUserEarnedRewardEvent;
  engine::EventList OnAdClosedEvent;
  engine::EventList OnAdLeavingApplicationEvent;

  bool showFpsMeter = true;
  engine::Ref<engine::Text> fpsMeter;    // optional
  engine::Ref<engine::Text> statusText;  // optional

  static engine::Ref<AdController> instancia;

  void onStart() override;
  void onUpdate() override;

  void RequestAndLoadInterstitialAd();
  void ShowInterstitialAd();
  void RequestBannerAd();
  engine::ads::AdRequest CreateAdRequest() const;
  void DestroyBannerAd();
  void DestroyInterstitialAd();

  // Rewarded advertisements: nothing in the game calls them; a scene may bind them to controls.
  void RequestAndLoadRewardedAd();
  void ShowRewardedAd();
  void RequestAndLoadRewardedInterstitialAd();
  void ShowRewardedInterstitialAd();

 private:
  void HandleInitCompleteAction();
  void setStatus(const std::string& message);
  // A handler for the advertising layer's threads: it runs `action` on the main loop, and only
  // while this controller is still there.
  std::function<void()> onMainLoop(std::function<void()> action);
  template <class Events>
  void subscribeCommon(Events& events);
  void showFrameRate();
};

}  // namespace torreta
