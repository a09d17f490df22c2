// The physics world's broadphase against the plain answer: after every pass, the pairs it holds
// are exactly the pairs of boxes that overlap and whose layers meet, however the boxes moved,
// jumped, came and went; the pair filter is asked once each time two boxes meet; queries find
// every box they touch.

#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "platform/physics/Broadphase.h"

namespace engine::physics {
namespace {

using PairSet = std::set<std::pair<int, int>>;

class BroadphaseTest : public testing::Test {
 protected:
  struct Box {
    btBroadphaseProxy* proxy = nullptr;
    btVector3 low, high;
    int group = 1, mask = -1;
  };

  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  Broadphase broadphase;
  std::vector<Box> boxes;

  // A detector's proxy knows its collider (any address will do here); a body's does not.
  void add(btVector3 low, btVector3 high, int group = 1, int mask = -1, bool detector = false) {
    Box box{nullptr, low, high, group, mask};
    box.proxy = broadphase.createProxy(low, high, BOX_SHAPE_PROXYTYPE, nullptr, group, mask, &dispatcher);
    if (detector) static_cast<GridProxy*>(box.proxy)->collider = reinterpret_cast<ColliderProxy*>(this);
    boxes.push_back(box);
  }
  void move(std::size_t i, btVector3 low, btVector3 high) {
    boxes[i].low = low;
    boxes[i].high = high;
    broadphase.setAabb(boxes[i].proxy, low, high, &dispatcher);
  }
  void drop(std::size_t i) {
    broadphase.destroyProxy(boxes[i].proxy, &dispatcher);
    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(i));
  }
  void pass() { broadphase.calculateOverlappingPairs(&dispatcher); }

  static std::pair<int, int> key(const btBroadphaseProxy* a, const btBroadphaseProxy* b) {
    return std::minmax(a->getUid(), b->getUid());
  }
  // Both caches' pairs; each must sit in its own: two detectors' apart from those with a body.
  PairSet held() {
    PairSet out;
    for (btOverlappingPairCache* cache :
         {broadphase.getOverlappingPairCache(), &broadphase.detectorPairs()}) {
      const btBroadphasePairArray& pairs = cache->getOverlappingPairArray();
      for (int i = 0; i < pairs.size(); ++i) {
        const bool detectors = colliderOf(pairs[i].m_pProxy0) && colliderOf(pairs[i].m_pProxy1);
        EXPECT_EQ(detectors, cache == &broadphase.detectorPairs());
        out.insert(key(pairs[i].m_pProxy0, pairs[i].m_pProxy1));
      }
    }
    return out;
  }
  PairSet expected() const {
    PairSet out;
    for (std::size_t i = 0; i < boxes.size(); ++i)
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        const Box& a = boxes[i];
        const Box& b = boxes[j];
        if ((a.group & b.mask) && (b.group & a.mask) && TestAabbAgainstAabb2(a.low, a.high, b.low, b.high))
          out.insert(key(a.proxy, b.proxy));
      }
    return out;
  }
};

TEST_F(BroadphaseTest, HoldsExactlyTheOverlappingPairsWhateverMovesComesAndGoes) {
  std::mt19937 draw(5);
  std::uniform_real_distribution<float> where(-120, 120), unit(0, 1);
  const auto randomBox = [&](btVector3& low, btVector3& high) {
    // Mostly small boxes (sub-cell to a few cells), some spanning much of the space, a few flat.
    const float size = unit(draw) < 0.08f ? 40 + 260 * unit(draw) : 0.05f + 14 * unit(draw) * unit(draw);
    low = btVector3(where(draw), where(draw) * 0.3f, where(draw));
    high = low + btVector3(size * unit(draw), unit(draw) < 0.05f ? 0 : size * unit(draw), size * unit(draw));
  };
  const int layers[] = {1, 2, 4};
  const auto randomLayer = [&] { return layers[draw() % 3]; };
  for (int i = 0; i < 250; ++i) {
    btVector3 low, high;
    randomBox(low, high);
    const int group = randomLayer();
    add(low, high, group, unit(draw) < 0.7f ? -1 : ~group, unit(draw) < 0.6f);
  }
  for (int step = 0; step < 60; ++step) {
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      const float roll = unit(draw);
      if (roll < 0.5f) {  // drifts
        const btVector3 by(where(draw) / 40, where(draw) / 120, where(draw) / 40);
        move(i, boxes[i].low + by, boxes[i].high + by);
      } else if (roll < 0.53f) {  // jumps elsewhere, maybe growing or shrinking
        btVector3 low, high;
        randomBox(low, high);
        move(i, low, high);
      }
    }
    for (int k = 0; k < 4; ++k) drop(draw() % boxes.size());
    for (int k = 0; k < 4; ++k) {
      btVector3 low, high;
      randomBox(low, high);
      add(low, high, randomLayer(), -1, unit(draw) < 0.6f);
    }
    pass();
    ASSERT_EQ(held(), expected()) << "after pass " << step;
  }
  EXPECT_GT(held().size(), 100u);  // the scene does crowd
}

TEST_F(BroadphaseTest, TheFilterIsAskedOncePerMeetingAndItsNoIsKept) {
  struct Refuser : btOverlapFilterCallback {
    mutable int asked = 0;
    bool needBroadphaseCollision(btBroadphaseProxy*, btBroadphaseProxy*) const override {
      ++asked;
      return false;
    }
  } refuser;
  broadphase.setPairFilter(&refuser);
  add({0, 0, 0}, {2, 2, 2});
  add({1, 1, 1}, {3, 3, 3});
  pass();
  EXPECT_EQ(refuser.asked, 1);
  for (int i = 1; i <= 5; ++i) {  // both move, still overlapping
    move(0, btVector3(0, 0, 0.1f * i), btVector3(2, 2, 2 + 0.1f * i));
    move(1, btVector3(1, 1, 1 + 0.1f * i), btVector3(3, 3, 3 + 0.1f * i));
    pass();
  }
  EXPECT_EQ(refuser.asked, 1);
  EXPECT_TRUE(held().empty());
  move(1, {10, 10, 10}, {12, 12, 12});  // part
  pass();
  move(1, {1, 1, 1}, {3, 3, 3});  // and meet again
  pass();
  EXPECT_EQ(refuser.asked, 2);
}

TEST_F(BroadphaseTest, ALeavingProxyTakesItsPairsAndTheOthersKeepTheirs) {
  add({0, 0, 0}, {4, 4, 4});
  add({1, 1, 1}, {2, 2, 2});
  add({3, 3, 3}, {5, 5, 5});
  add({500, 0, 0}, {501, 1, 1});  // far off: the last slot, moved into the gap
  pass();
  ASSERT_EQ(held().size(), 2u);
  drop(0);
  EXPECT_TRUE(held().empty());
  move(2, {1.5f, 1.5f, 1.5f}, {3.5f, 3.5f, 3.5f});  // the far one comes between the two left
  pass();
  EXPECT_EQ(held(), expected());
  EXPECT_EQ(held().size(), 2u);
}

TEST_F(BroadphaseTest, QueriesReportEveryBoxTheyTouch) {
  add({0, 0, 0}, {1, 1, 1});
  add({10, 0, 0}, {11, 1, 1});
  add({0, 10, 0}, {1, 11, 1});
  add({-500, -500, -500}, {500, 500, 500});
  struct Found : btBroadphaseRayCallback {  // a ray callback is a box callback too
    std::set<const btBroadphaseProxy*> proxies;
    bool process(const btBroadphaseProxy* proxy) override {
      proxies.insert(proxy);
      return true;
    }
  };
  Found inBox;
  broadphase.aabbTest({-1, -1, -1}, {10.5f, 0.5f, 0.5f}, inBox);
  EXPECT_EQ(inBox.proxies,
            (std::set<const btBroadphaseProxy*>{boxes[0].proxy, boxes[1].proxy, boxes[3].proxy}));
  Found alongRay;
  broadphase.rayTest({0.5f, -5, 0.5f}, {0.5f, 20, 0.5f}, alongRay);
  EXPECT_EQ(alongRay.proxies,
            (std::set<const btBroadphaseProxy*>{boxes[0].proxy, boxes[2].proxy, boxes[3].proxy}));
}

}  // namespace
}  // namespace engine::physics
