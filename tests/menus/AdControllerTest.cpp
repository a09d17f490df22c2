/*
 * Drives the ad controller frame by frame against the house ad network and follows the number
 * stored under kPublicidad. A button writes 1 on its first press; the controller's next frame
 * shows the interstitial if one is loaded and moves the number to 2. The press that acts writes 3,
 * and the controller answers with 0 and requests the next ad. Load reports come a frame after the
 * request, so the tests run frames between their steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "base/SettingsKeys.h"
#include "menus/AdController.h"
#include "menus/HouseCards.h"
#include "platform/ads/HouseAds.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Widgets.h"
#include "support/SceneFixture.h"

namespace {

using torreta::AdController;
namespace keys = torreta::keys;
namespace ads = engine::ads;

// A scene holding only the ad controller with its meter and status line, over the game's
// house cards.
struct AdScene {
  // The order counts: the cards, the missing-content switch and the stored number must be in place
  // before build(), as the controller acts on them from its first frame. The listeners are
  // attached during the build for the same reason, so that no early report is missed.
  explicit AdScene(int publicidad = 0, bool contentMissing = false) {
    torreta::installHouseCards(fixture.engine());
    house().setContentMissing(contentMissing);
    fixture.engine().settings().setInt(keys::kPublicidad, publicidad);
    fixture.build([this](engine::Scene& scene) {
      engine::SceneObject& canvas = scene.create("Canvas");
      canvas.add<engine::Canvas>();
      controller = &canvas.add<AdController>();
      controller->fpsMeter = &scene.create("Fps", &canvas).add<engine::Text>();
      controller->statusText = &scene.create("Estado", &canvas).add<engine::Text>();
      controller->OnAdLoadedEvent.add([this] {
        heard.push_back("loaded");
        // Stays false after a single load report from another thread, so one check at the end
        // covers all that came before.
        onMainThread = onMainThread && std::this_thread::get_id() == mainThread;
      });
      controller->OnAdFailedToLoadEvent.add([this] { heard.push_back("failed"); });
      controller->OnAdOpeningEvent.add([this] { heard.push_back("opening"); });
      controller->OnAdClosedEvent.add([this] { heard.push_back("closed"); });
    });
  }
  // The cast holds only while the engine's ad network is a HouseAdNetwork.
  ads::HouseAdNetwork& house() { return static_cast<ads::HouseAdNetwork&>(fixture.engine().ads()); }
  int key() { return fixture.engine().settings().getInt(keys::kPublicidad); }
  engine::SceneObject* find(const char* name) { return fixture.scene().find(name); }
  std::string status() { return controller->statusText->text; }

  testing_support::SceneFixture fixture;
  engine::Ref<AdController> controller;
  std::vector<std::string> heard;
  std::thread::id mainThread = std::this_thread::get_id();
  bool onMainThread = true;
};

TEST(AdController, MovesAStoredHandshakeOnInItsFirstFrame) {
  struct Case {
    int stored, afterFirstFrame;
  };
  // Only 1 and 3 move: 1 goes on to 2 and 3 goes back to 0, while 0 and 2 stay as they are.
  for (const Case c : {Case{0, 0}, Case{1, 2}, Case{2, 2}, Case{3, 0}}) {
    SCOPED_TRACE(c.stored);
    AdScene s(c.stored);
    s.fixture.frames(1);
    EXPECT_EQ(s.key(), c.afterFirstFrame);
    // Nothing was loaded yet in that frame: nothing shows, whatever the stored state.
    EXPECT_EQ(s.find(ads::kCardObject), nullptr);
    if (c.stored == 1) {
      EXPECT_EQ(s.status(), "Interstitial ad is not ready yet");
    }
    EXPECT_EQ(AdController::instancia.get(), s.controller.get());
  }
}

TEST(AdController, AFirstPressShowsTheInterstitialAndTheActingPressLoadsTheNext) {
  AdScene s;
  s.fixture.frames(2);
  EXPECT_EQ(s.status(), "Requesting Banner Ad.");
  ASSERT_TRUE(s.controller->interstitialAd && s.controller->interstitialAd->isLoaded());
  EXPECT_TRUE(s.find(ads::kBannerObject)) << "the banner shows by itself once loaded";
  EXPECT_TRUE(s.onMainThread);

  s.fixture.engine().settings().setInt(keys::kPublicidad, 1);  // a button's first press
  s.fixture.frames(1);
  EXPECT_EQ(s.key(), 2);
  ASSERT_TRUE(s.find(ads::kCardObject));
  s.find(ads::kCardCloseButton)->get<engine::Button>()->click();
  s.fixture.frames(1);
  EXPECT_EQ(s.find(ads::kCardObject), nullptr);

  s.fixture.engine().settings().setInt(keys::kPublicidad, 3);  // the press that acts
  s.fixture.frames(1);
  EXPECT_EQ(s.key(), 0);
  EXPECT_EQ(s.status(), "Requesting Interstitial Ad.");
  s.fixture.frames(1);
  EXPECT_TRUE(s.controller->interstitialAd->isLoaded());
  // The first two loads are the banner and the first interstitial; the last is the one requested
  // by the 3 above.
  EXPECT_EQ(s.heard, (std::vector<std::string>{"loaded", "loaded", "opening", "closed", "loaded"}));
}

TEST(AdController, WithTheCardsContentMissingTheHandshakeStillMovesOn) {
  AdScene s(0, true);
  s.fixture.frames(2);
  s.fixture.engine().settings().setInt(keys::kPublicidad, 1);
  s.fixture.frames(1);
  EXPECT_EQ(s.key(), 2);
  EXPECT_EQ(s.status(), "Interstitial ad is not ready yet");
  EXPECT_EQ(s.find(ads::kCardObject), nullptr);
  EXPECT_EQ(s.find(ads::kBannerObject), nullptr);
  // One failure each for the banner and the interstitial.
  EXPECT_EQ(s.heard, (std::vector<std::string>{"failed", "failed"}));
}

TEST(AdController, TheFrameRateMeterSmoothsAndHidesWhenSwitchedOff) {
  AdScene s;
  // Two seconds of even frames, enough for the smoothed rate to settle at 60.
  s.fixture.frames(120, 1.0f / 60);
  EXPECT_EQ(s.controller->fpsMeter->text, "60 fps");
  s.controller->showFpsMeter = false;
  for (int i = 0; i < 3; ++i) {
    s.controller->fpsMeter->object().setActive(true);  // whatever the scene does
    s.fixture.frames(1);
    EXPECT_FALSE(s.controller->fpsMeter->object().activeInHierarchy());
  }
}

TEST(AdController, ReportsArrivingAfterItsSceneHasGoneAreDropped) {
  AdScene s;
  // The initialisation reports in the next frame; the scene is replaced before it.
  s.fixture.build([](engine::Scene&) {}, "next");
  s.fixture.frames(2);
  EXPECT_TRUE(s.heard.empty());
  // The static handle empties with its controller, so code that runs after a scene change must
  // test it before use.
  EXPECT_FALSE(AdController::instancia);
}

TEST(AdController, RequestsCarryTheTestDevicesAndTheRequestExtras) {
  AdScene s;
  s.fixture.frames(1);
  const ads::AdRequest& request = s.house().lastRequest();
  EXPECT_EQ(request.testDevices, (std::vector<std::string>{ads::kSimulatorDevice, "torreta-test-device"}));
  EXPECT_EQ(request.childDirected, ads::ChildDirected::No);
  EXPECT_EQ(request.extras.at("color_bg"), "9B30FF");
  EXPECT_TRUE(s.house().appPauseOnBackground());
  // The child-directed answer travels with the request as No, while the network-wide setting stays
  // Unspecified.
  EXPECT_EQ(s.house().requestConfiguration().childDirected, ads::ChildDirected::Unspecified);
}

}  // namespace
