/*
 * Checks which hooks a component receives, how often and in what order, while its object is built,
 * hidden, shown, copied or spawned in mid-frame. The components append to one shared list or count
 * calls in their own fields; a test builds a scene, changes it, steps frames and compares the
 * result. Clearing the list between steps limits the next expectation to what happened since.
 * Comparing the whole list also proves that no other hook ran, while filtering it through only()
 * checks just the named hooks.
 */
#include <gtest/gtest.h>

#include "platform/core/HookLog.h"
#include "platform/core/Template.h"
#include "support/SceneFixture.h"

namespace engine {
namespace {

using core_test::HookLog;
using core_test::Lines;
using core_test::only;

class HooksTest : public testing::Test {
 protected:
  Lines lines;  // outlives the fixture: removal hooks write to it
  testing_support::SceneFixture fixture;
  Scene& scene() { return fixture.scene(); }
  // The log carries the object's name, so a line identifies its object. Whether the hooks run
  // inside add() or later depends on the caller: they wait while a build is in progress.
  SceneObject& withLog(const std::string& name, SceneObject* parent = nullptr) {
    SceneObject& o = scene().create(name, parent);
    o.add<HookLog>(lines, name);
    return o;
  }
};

TEST_F(HooksTest, AwakeAtLoadStartAtTheTopOfTheFirstFrame) {
  fixture.build([&](Scene&) {
    withLog("a");
    withLog("b");
  });
  // Each object finishes awake and enable before the next one awakes, and no start has run because
  // no frame has passed yet.
  EXPECT_EQ(lines, (Lines{"a:awake", "a:enable", "b:awake", "b:enable"}));
  lines.clear();
  fixture.frames(1);
  // All starts come before the first update: b:start precedes a:update, so an update can rely on
  // every object of the scene having started.
  EXPECT_EQ(only(lines, {"start", "update"}), (Lines{"a:start", "b:start", "a:update", "b:update"}));
}

TEST_F(HooksTest, InactiveObjectsGetNoCallsUntilFirstActivated) {
  SceneObject* hidden = nullptr;
  fixture.build([&](Scene&) {
    hidden = &withLog("hidden");
    // Switching off inside the builder is early enough to prevent awake, because hooks are held
    // back until the builder returns.
    hidden->setActive(false);
  });
  fixture.frames(5);
  EXPECT_TRUE(lines.empty());
  hidden->setPosition({1, 2, 3});  // transforms stay writable
  hidden->setActive(true);
  // Activation runs awake and enable before setActive returns; start still waits for the next
  // frame.
  EXPECT_EQ(lines, (Lines{"hidden:awake", "hidden:enable"}));
  fixture.frames(1);
  EXPECT_EQ(only(lines, {"start"}), (Lines{"hidden:start"}));
}

TEST_F(HooksTest, StartRunsOnceAndNeverAgainOnReactivation) {
  SceneObject* o = nullptr;
  fixture.build([&](Scene&) { o = &withLog("o"); });
  fixture.frames(2);
  o->setActive(false);
  fixture.frames(3);
  // Taken before the object is shown again: two visible frames give 2 updates and the three hidden
  // frames add none.
  const int updatesWhileHidden = static_cast<int>(only(lines, {"update"}).size());
  o->setActive(true);
  fixture.frames(2);
  auto& log = *o->get<HookLog>();
  EXPECT_EQ(log.count("awake"), 1);
  EXPECT_EQ(log.count("start"), 1);
  // One enable came at load and one at reactivation, while awake and start belong to the first
  // activation alone.
  EXPECT_EQ(log.count("enable"), 2);
  EXPECT_EQ(log.count("disable"), 1);
  EXPECT_EQ(updatesWhileHidden, 2);
  // Two updates before hiding plus two after showing again.
  EXPECT_EQ(log.count("update"), 4);
}

TEST_F(HooksTest, ActivatingAParentLeavesChildrenThatAreInactiveThemselves) {
  SceneObject *parent = nullptr, *child = nullptr;
  fixture.build([&](Scene&) {
    parent = &withLog("parent");
    child = &withLog("child", parent);
    withLog("grandchild", child);
    parent->setActive(false);
    child->setActive(false);
  });
  parent->setActive(true);
  // The child's own switch is still off, and that also holds back the grandchild, although the
  // grandchild was never switched off itself.
  EXPECT_EQ(lines, (Lines{"parent:awake", "parent:enable"}));
  lines.clear();
  child->setActive(true);
  EXPECT_EQ(lines, (Lines{"child:awake", "child:enable", "grandchild:awake", "grandchild:enable"}));
  lines.clear();
  parent->setActive(false);
  // Hiding the top object reaches all active descendants at once, parents before children.
  EXPECT_EQ(lines, (Lines{"parent:disable", "child:disable", "grandchild:disable"}));
}

TEST_F(HooksTest, DisabledComponentAwakesButStartsOnlyWhenEnabled) {
  HookLog* log = nullptr;
  fixture.build([&](Scene& s) {
    log = &s.create("o").add<HookLog>(lines, "o");
    log->setEnabled(false);
  });
  fixture.frames(3);
  // The full list after three frames: a component disabled during the build awakes with its object
  // but gets no enable, start or update.
  EXPECT_EQ(lines, (Lines{"o:awake"}));
  log->setEnabled(true);
  fixture.frames(1);
  EXPECT_EQ(only(lines, {"awake", "enable", "start", "update"}),
            (Lines{"o:awake", "o:enable", "o:start", "o:update"}));
}

TEST_F(HooksTest, DisableStopsOneComponentHideStopsTheWholeObject) {
  SceneObject* o = nullptr;
  fixture.build([&](Scene& s) {
    o = &s.create("o");
    o->add<HookLog>(lines, "first");
    o->add<HookLog>(lines, "second");
    s.create("child", o).add<HookLog>(lines, "child");
  });
  fixture.frames(1);
  lines.clear();
  // getAll returns the components in the order they were added, so index 0 is "first".
  o->getAll<HookLog>()[0]->setEnabled(false);
  fixture.frames(1);
  // Disabling one component leaves its sibling and the child object running. The disable line
  // comes first because setEnabled calls the hook before the frame runs.
  EXPECT_EQ(only(lines, {"update", "disable"}), (Lines{"first:disable", "second:update", "child:update"}));
  lines.clear();
  o->setActive(false);
  fixture.frames(1);
  // "first" gets no second disable, since it was already off. The frame adds nothing to the list,
  // so neither updates nor fixed updates reach a hidden object.
  EXPECT_EQ(lines, (Lines{"second:disable", "child:disable"}));
  EXPECT_TRUE(o->getAll<HookLog>()[1]->enabled());  // hiding leaves the enable switches alone
}

// Counts its own hooks and remembers what `value` held when it awoke; -1 means awake has not run,
// which neither the default 0 nor the builder's 7 can be mistaken for.
struct Configured : Component {
  int value = 0;
  int valueAtAwake = -1;
  int awakes = 0, starts = 0;
  void onAwake() override {
    valueAtAwake = value;
    ++awakes;
  }
  void onStart() override { ++starts; }
};

TEST_F(HooksTest, ACopyAwakesDuringInstantiateAfterItsBuilderSetFields) {
  const Template tpl{"Thing", [](SceneObject& root) {
                       root.add<Configured>().value = 7;
                       root.setPosition({0, 0, 9});
                     }};
  fixture.build([](Scene&) {});
  // Awake runs before instantiate returns but after the builder, so it sees 7 and not 0. The
  // position given here replaces the (0, 0, 9) set by the builder.
  SceneObject& copy = scene().instantiate(tpl, {1, 2, 3}, fromEuler({0, 90, 0}));
  auto* c = copy.get<Configured>();
  EXPECT_EQ(c->awakes, 1);
  EXPECT_EQ(c->valueAtAwake, 7);
  EXPECT_EQ(c->starts, 0);
  EXPECT_EQ(copy.name(), "Thing(Clone)");
  EXPECT_EQ(copy.position(), Vec3(1, 2, 3));
  fixture.frames(1);
  EXPECT_EQ(c->starts, 1);

  const Template hiddenTpl{"Hidden", [](SceneObject& root) {
                             root.add<Configured>();
                             root.setActive(false);
                           }};
  SceneObject& hidden = scene().instantiate(hiddenTpl);
  // A builder that leaves its root inactive postpones awake until the copy is first activated.
  EXPECT_EQ(hidden.get<Configured>()->awakes, 0);
  hidden.setActive(true);
  EXPECT_EQ(hidden.get<Configured>()->awakes, 1);
}

TEST_F(HooksTest, ACopyMadeInsideAnotherBuilderAwakesWhenTheOuterCopyIsComplete) {
  const Template inner{"Inner", [&](SceneObject& root) { root.add<HookLog>(lines, "inner"); }};
  const Template outer{"Outer", [&](SceneObject& root) {
                         root.add<HookLog>(lines, "outer");
                         SceneObject& child = root.scene().instantiate(inner, &root);
                         // Marks the moment the inner instantiate has returned. Its text follows
                         // the "name:hook" form, so only() can pick it out by what comes after the
                         // colon.
                         lines.push_back("outer:built " + child.name());
                       }};
  fixture.build([](Scene&) {});
  scene().instantiate(outer, {0, 0, 0}, Quat(1, 0, 0, 0));
  // The inner copy is already named and usable inside the outer builder, but its awake waits for
  // the outer builder to end and then follows the parent's.
  EXPECT_EQ(only(lines, {"awake", "built Inner(Clone)"}),
            (Lines{"outer:built Inner(Clone)", "outer:awake", "inner:awake"}));
}

// Spawns a copy from its update; the copy must not run in the frame that made it.
struct Spawner : Component {
  Lines* lines = nullptr;
  bool done = false;
  void onUpdate() override {
    // Without this guard a further copy would be spawned in every later frame.
    if (done) return;
    done = true;
    SceneObject& o = scene().create("spawned");
    o.add<HookLog>(*lines, "spawned");
    lines->push_back("spawner:made");
  }
};

TEST_F(HooksTest, ObjectsMadeDuringAFrameStartAtTheTopOfTheNext) {
  fixture.build([&](Scene& s) { s.create("spawner").add<Spawner>().lines = &lines; });
  fixture.frames(1);
  // Outside a build, add() runs awake and enable on the spot, hence before "spawner:made". No
  // start or update follows in this frame.
  EXPECT_EQ(lines, (Lines{"spawned:awake", "spawned:enable", "spawner:made"}));
  lines.clear();
  fixture.frames(1);
  EXPECT_EQ(only(lines, {"start", "update"}), (Lines{"spawned:start", "spawned:update"}));
}

TEST_F(HooksTest, ABuildScopeAlsoBringsUpOlderObjectsTouchedDuringIt) {
  fixture.build([](Scene&) {});
  SceneObject& older = scene().create("older");
  SceneObject& hidden = scene().create("hidden");
  // Hidden before the component is added; on an active object add() would awake it right here,
  // outside the scope.
  hidden.setActive(false);
  hidden.add<HookLog>(lines, "hidden");
  {
    // Hooks are held until this scope is destroyed at the closing brace, for new objects and for
    // older ones changed meanwhile.
    Scene::BuildScope scope(scene());
    older.add<HookLog>(lines, "older");
    hidden.setActive(true);
    withLog("fresh");
    EXPECT_TRUE(lines.empty());
  }
  // The object created inside the scope awakes first, although it was touched last; the older ones
  // follow.
  EXPECT_EQ(only(lines, {"awake"}), (Lines{"fresh:awake", "older:awake", "hidden:awake"}));
}

// Deactivates its own object in onAwake: the components after it must not awake.
struct HidesItself : Component {
  void onAwake() override { object().setActive(false); }
};

TEST_F(HooksTest, AHookThatHidesItsObjectStopsTheRestFromWaking) {
  fixture.build([&](Scene& s) {
    SceneObject& o = s.create("o");
    o.add<HidesItself>();
    o.add<HookLog>(lines, "o");
  });
  fixture.frames(2);
  // Awake of the first component hid the object, so the log component got neither awake nor
  // enable, nor a disable to match.
  EXPECT_TRUE(lines.empty());
}

}  // namespace
}  // namespace engine
