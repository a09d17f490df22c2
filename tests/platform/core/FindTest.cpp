/*
 * Builds small object trees straight in the fixture's scene and checks the lookups by name, tag,
 * child position and component type. Results are compared by address, so a test can tell which of
 * several objects with the same name was found. No frames are run: removals and changes of parent,
 * tag or active flag have to show in the next lookup.
 */
#include <gtest/gtest.h>

#include "support/SceneFixture.h"

namespace engine {
namespace {

class FindTest : public testing::Test {
 protected:
  testing_support::SceneFixture fixture;
  Scene& scene() { return fixture.scene(); }
};

TEST_F(FindTest, ByNameIsExactCaseSensitiveFirstInBuildOrderAndSeesInactive) {
  SceneObject& parent = scene().create("panel");
  SceneObject& lower = scene().create("scrol", &parent);
  SceneObject& upper = scene().create("Scrol");
  scene().create("scrol");
  parent.setActive(false);
  EXPECT_EQ(scene().find("scrol"), &lower);  // first built, and inactive in the hierarchy
  EXPECT_EQ(scene().find("Scrol"), &upper);
  EXPECT_EQ(scene().find("scro"), nullptr);
  EXPECT_EQ(scene().find("scrol "), nullptr);
  lower.remove();
  EXPECT_NE(scene().find("scrol"), &lower);
  // The second "scrol" was built at the top level, so a null parent tells it from the removed one
  // under "panel".
  EXPECT_EQ(scene().find("scrol")->parent(), nullptr);
}

TEST_F(FindTest, AllWithTagReturnsActiveObjectsOnlyInBuildOrder) {
  SceneObject& a = scene().create("a");
  SceneObject& hiddenParent = scene().create("hidden");
  SceneObject& b = scene().create("b", &hiddenParent);
  SceneObject& c = scene().create("c");
  SceneObject& d = scene().create("d");
  for (SceneObject* o : {&a, &b, &c, &d}) o->setTag("enemigo");
  // Tags are compared with case, so d drops out of both searches below.
  d.setTag("Enemigo");
  hiddenParent.setActive(false);
  EXPECT_EQ(scene().findAllWithTag("enemigo"), (std::vector<SceneObject*>{&a, &c}));
  hiddenParent.setActive(true);
  // b comes back between a and c, its place in build order, and not at the end.
  EXPECT_EQ(scene().findAllWithTag("enemigo"), (std::vector<SceneObject*>{&a, &b, &c}));
  EXPECT_TRUE(a.hasTag("enemigo"));
  EXPECT_EQ(scene().create("plain").tag(), "Untagged");
}

TEST_F(FindTest, ChildByNameIsDirectAndChildByIndexKeepsOrder) {
  SceneObject& root = scene().create("root");
  SceneObject& first = scene().create("first", &root);
  SceneObject& deep = scene().create("deep", &first);
  SceneObject& second = scene().create("second", &root);
  EXPECT_EQ(root.findChild("first"), &first);
  EXPECT_EQ(root.findChild("deep"), nullptr);
  EXPECT_EQ(root.findDescendant("deep"), &deep);
  EXPECT_EQ(root.child(0), &first);
  EXPECT_EQ(root.child(1), &second);
  // An index past the last child gives null.
  EXPECT_EQ(root.child(2), nullptr);
  EXPECT_EQ(root.childCount(), 2u);
}

TEST_F(FindTest, ReparentingAppendsLastInBothForms) {
  SceneObject& root = scene().create("root");
  SceneObject& a = scene().create("a", &root);
  SceneObject& b = scene().create("b", &root);
  SceneObject& c = scene().create("c");
  a.setParentKeepWorld(&root);  // to the same parent: moves to the end
  EXPECT_EQ(root.children(), (std::vector<SceneObject*>{&b, &a}));
  c.setParentKeepLocal(&root);
  EXPECT_EQ(root.children(), (std::vector<SceneObject*>{&b, &a, &c}));
  // b becomes a top-level object, and the remaining children keep their order.
  b.setParentKeepLocal(nullptr);
  EXPECT_EQ(root.children(), (std::vector<SceneObject*>{&a, &c}));
  EXPECT_EQ(b.parent(), nullptr);
}

TEST_F(FindTest, GettersFindComponentsOnTheObjectItsChildrenAndItsParents) {
  struct Marker : Component {};
  SceneObject& root = scene().create("root");
  SceneObject& child = scene().create("child", &root);
  SceneObject& leaf = scene().create("leaf", &child);
  // The component sits on the middle object: root reaches it downwards and leaf upwards, while get
  // looks at the object alone, so it finds nothing on root.
  Marker& m = child.add<Marker>();
  EXPECT_EQ(root.getInChildren<Marker>(), &m);
  EXPECT_EQ(leaf.getInParents<Marker>(), &m);
  EXPECT_EQ(root.get<Marker>(), nullptr);
  EXPECT_EQ(child.getAll<Marker>().size(), 1u);
}

}  // namespace
}  // namespace engine
