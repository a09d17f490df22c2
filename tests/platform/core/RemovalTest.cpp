#include <gtest/gtest.h>

#include "platform/core/HookLog.h"
#include "platform/core/Log.h"
#include "support/SceneFixture.h"

namespace engine {
namespace {

using core_test::HookLog;
using core_test::Lines;
using core_test::only;

class RemovalTest : public testing::Test {
 protected:
  Lines lines;
  testing_support::SceneFixture fixture;
  Scene& scene() { return fixture.scene(); }
};

// Removes its own object from its update, then keeps using itself: the object must still be
// there until the end of the frame.
struct SelfRemover : Component {
  struct Seen {
    bool handleAfterRemove = true;
    std::string nameAfterRemove;
  };
  Seen* seen = nullptr;
  void onUpdate() override {
    object().remove();
    seen->handleAfterRemove = static_cast<bool>(Ref<SceneObject>(object()));
    seen->nameAfterRemove = object().name();
  }
};

TEST_F(RemovalTest, HandlesReadEmptyAtOnceAndObjectsGoAtTheEndOfTheFrame) {
  fixture.build([&](Scene& s) {
    SceneObject& o = s.create("plane");
    o.setTag("enemigo");
    o.add<HookLog>(lines, "plane");
    s.create("wing", &o).add<HookLog>(lines, "wing");
  });
  fixture.frames(1);
  SceneObject* plane = scene().find("plane");
  Ref<SceneObject> planeRef(plane);
  Ref<HookLog> logRef(plane->get<HookLog>());
  Ref<SceneObject> wingRef(scene().find("wing"));
  lines.clear();

  plane->remove();
  EXPECT_FALSE(planeRef);
  EXPECT_FALSE(logRef);
  EXPECT_FALSE(wingRef);
  EXPECT_EQ(planeRef.get(), nullptr);
  EXPECT_EQ(scene().find("plane"), nullptr);
  EXPECT_EQ(scene().find("wing"), nullptr);
  EXPECT_TRUE(scene().findAllWithTag("enemigo").empty());
  EXPECT_EQ(lines, (Lines{"plane:disable", "plane:remove", "wing:disable", "wing:remove"}));
  plane->remove();  // twice does nothing
  EXPECT_EQ(lines.size(), 4u);
  EXPECT_EQ(scene().objects().size(), 2u);  // still in memory until the frame ends

  fixture.frames(1);
  EXPECT_TRUE(scene().objects().empty());
  EXPECT_TRUE(only(lines, {"update", "fixed"}).empty());
}

TEST_F(RemovalTest, CodeRunningOnARemovedObjectFinishesItsCall) {
  SelfRemover::Seen seen;
  fixture.build([&](Scene& s) { s.create("self").add<SelfRemover>().seen = &seen; });
  fixture.frames(1);
  EXPECT_EQ(seen.nameAfterRemove, "self");
  EXPECT_FALSE(seen.handleAfterRemove);
  EXPECT_TRUE(scene().objects().empty());
}

TEST_F(RemovalTest, ChildrenAddedAfterTheRemovalGoWithTheObject) {
  fixture.build([](Scene&) {});
  SceneObject& parent = scene().create("parent");
  SceneObject& moved = scene().create("moved");
  parent.remove();
  SceneObject& born = scene().create("born", &parent);
  moved.setParentKeepWorld(&parent);
  born.add<HookLog>(lines, "born");
  scene().create("survivor");
  fixture.frames(1);
  ASSERT_EQ(scene().objects().size(), 1u);
  EXPECT_EQ(scene().objects()[0]->name(), "survivor");
  EXPECT_EQ(only(lines, {"remove"}), (Lines{"born:remove"}));
}

// Only what is put under a removed object is looked at again at the frame's end: what hangs
// below it goes too, in creation order, and what is taken back out before then stays.
TEST_F(RemovalTest, WhatIsPutUnderARemovedObjectGoesInCreationOrderUnlessTakenBack) {
  fixture.build([](Scene&) {});
  SceneObject& parent = scene().create("parent");
  SceneObject& leaf = scene().create("leaf");
  SceneObject& branch = scene().create("branch");
  SceneObject& back = scene().create("back");
  leaf.add<HookLog>(lines, "leaf");
  branch.add<HookLog>(lines, "branch");
  leaf.setParentKeepWorld(&branch);  // made before its new parent
  parent.remove();
  branch.setParentKeepWorld(&parent);
  back.setParentKeepWorld(&parent);
  back.setParentKeepWorld(nullptr);
  fixture.frames(1);
  ASSERT_EQ(scene().objects().size(), 1u);
  EXPECT_EQ(scene().objects()[0]->name(), "back");
  EXPECT_EQ(only(lines, {"remove"}), (Lines{"leaf:remove", "branch:remove"}));
}

TEST_F(RemovalTest, AComponentAddedToARemovedObjectIsNeverCalled) {
  fixture.build([](Scene&) {});
  SceneObject& o = scene().create("o");
  o.remove();
  o.add<HookLog>(lines, "late");
  fixture.frames(2);
  EXPECT_TRUE(lines.empty());
}

// A single-instance component: the static handle must read empty once it is gone.
struct Single : Component {
  static inline Ref<Single> instancia;
  static inline int made = 0;
  int serial = ++made;  // freed memory may be reused: tell instances apart by number
  int calls = 0;
  void onAwake() override { instancia = this; }
  void hit() { ++calls; }
};

TEST_F(RemovalTest, StaticInstanceIsEmptyAfterRemovalAndAfterASceneLoad) {
  fixture.engine().registerScene("other", [](Scene& s) { s.create("single").add<Single>(); });
  fixture.build([](Scene& s) { s.create("single").add<Single>(); });
  ASSERT_TRUE(Single::instancia);
  const int first = Single::instancia->serial;

  fixture.engine().loadScene("other");
  EXPECT_EQ(Single::instancia->serial, first);  // the load waits for the end of the frame
  fixture.frames(1);
  ASSERT_TRUE(Single::instancia);
  EXPECT_EQ(Single::instancia->serial, first + 1);

  Single::instancia->object().remove();
  EXPECT_FALSE(Single::instancia);
  LogCapture log;
  Single::instancia.ifPresent("Single.hit", [](Single& s) { s.hit(); });
  EXPECT_TRUE(log.contains("Single.hit: the target is gone"));

  fixture.build([](Scene& s) { s.create("single").add<Single>(); });
  Ref<Single> old = Single::instancia;
  fixture.engine().loadSceneNow("other");
  EXPECT_FALSE(old);  // a load ends every handle into the old scene
  EXPECT_TRUE(Single::instancia);
  Single::instancia.reset();
}

TEST_F(RemovalTest, DereferencingAnEmptyHandleStopsWithAMessage) {
  fixture.build([](Scene& s) { s.create("o"); });
  Ref<SceneObject> ref(scene().find("o"));
  ref->remove();
  EXPECT_DEATH(ref->setName("x"), "Ref is empty");
}

}  // namespace
}  // namespace engine
