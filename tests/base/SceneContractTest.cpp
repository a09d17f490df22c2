// The loud lookup: a component that cannot work without an object stops the game with a message
// that names the object, the scene, who asked and which builder should have made it.

#include <gtest/gtest.h>

#include "base/SceneContract.h"
#include "platform/ui/Widgets.h"
#include "support/SceneFixture.h"

namespace {

using testing_support::SceneFixture;

// Looks up the ammunition label at start, as the cannon does.
class NeedsLabel : public engine::Component {
 public:
  engine::Text* found = nullptr;
  void onStart() override {
    found = &torreta::requireComponent<engine::Text>(*this, torreta::names::kTexMunicion);
  }
};

void buildWith(SceneFixture& f, bool object, bool label) {
  f.build([&](engine::Scene& scene) {
    if (object) {
      engine::SceneObject& o = scene.create(torreta::names::kTexMunicion.name);
      if (label) o.add<engine::Text>();
    }
    scene.create("canon").add<NeedsLabel>();
  });
  f.frames(1);
}

TEST(SceneContract, APresentObjectAndComponentAreFound) {
  SceneFixture f;
  buildWith(f, true, true);
  const auto* needs = f.scene().find("canon")->get<NeedsLabel>();
  EXPECT_EQ(needs->found, f.scene().find("TexMunicion")->get<engine::Text>());
}

TEST(SceneContractDeathTest, AMissingObjectStopsTheGameNamingItAndItsBuilder) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        SceneFixture f;
        buildWith(f, false, false);
      },
      "missing object: 'canon' needs an object named 'TexMunicion' in scene 'test'; buildCounters "
      "\\(game/GameHud.cpp\\) should have made it");
}

TEST(SceneContractDeathTest, AMissingComponentStopsTheGameNamingTheObject) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        SceneFixture f;
        buildWith(f, true, false);
      },
      "missing component: 'canon' needs a component on 'TexMunicion'");
}

}  // namespace
