#pragma once
// The physics world's broadphase: which boxes overlap, as Bullet's pairs.
//
// Boxes are kept in one dense array. Each pass re-pairs only what moved: the pairs of a moved box
// whose boxes parted are dropped, and new overlaps are found through a grid of cubic cells
// rebuilt from the dense array (boxes too large for a few cells are tested against every box
// instead). A pair of two boxes that kept still is left as it was, as are their contacts.
//
// Pairs are kept in two caches: those with a simulated body, which Bullet's world steps, and
// those of two colliders' detectors, which the physics world tests itself, so that Bullet's
// per-step walks over its pairs see only the few that concern its bodies. Each cache knows
// each proxy's partners, so a proxy that leaves takes its own pairs with it without a walk
// through every pair in the world.

#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>
#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

#include <cstdint>
#include <vector>

namespace engine::physics {

struct ColliderProxy;

struct GridProxy : btBroadphaseProxy {
  std::uint32_t slot = 0;            // its place in the broadphase's dense arrays
  std::vector<GridProxy*> partners;  // the proxies it has a pair with
  // The collider whose detector this is (none for a simulated body): the physics world reaches
  // it from a pair without going through Bullet's collision object.
  ColliderProxy* collider = nullptr;
};

inline ColliderProxy* colliderOf(const btBroadphaseProxy* proxy) {
  return static_cast<const GridProxy*>(proxy)->collider;
}

class PairCache : public btHashedOverlappingPairCache {
 public:
  btBroadphasePair* addOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) override;
  void* removeOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1,
                              btDispatcher* dispatcher) override;
  void cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
};

class Broadphase : public btBroadphaseInterface {
 public:
  explicit Broadphase(float cellSize = 10);
  ~Broadphase() override;
  Broadphase(const Broadphase&) = delete;
  Broadphase& operator=(const Broadphase&) = delete;

  btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType,
                                 void* userPtr, int collisionFilterGroup, int collisionFilterMask,
                                 btDispatcher* dispatcher) override;
  void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
  void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
               btDispatcher* dispatcher) override;
  void getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const override;
  void rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& rayCallback,
               const btVector3& aabbMin = btVector3(0, 0, 0),
               const btVector3& aabbMax = btVector3(0, 0, 0)) override;
  void aabbTest(const btVector3& aabbMin, const btVector3& aabbMax,
                btBroadphaseAabbCallback& callback) override;
  void calculateOverlappingPairs(btDispatcher* dispatcher) override;
  // Bullet's: the pairs with a simulated body.
  btOverlappingPairCache* getOverlappingPairCache() override { return &bodyPairs_; }
  const btOverlappingPairCache* getOverlappingPairCache() const override { return &bodyPairs_; }
  // The pairs of two detectors.
  btOverlappingPairCache& detectorPairs() { return detectorPairs_; }
  void setPairFilter(btOverlapFilterCallback* filter);
  void getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const override;
  void printStats() override {}

  std::size_t proxyCount() const { return proxies_.size(); }

 private:
  struct Box {
    btVector3 low;
    btVector3 high;
  };
  // One box in one cell, with what the pairing reads copied in, so that a cell is one run.
  struct CellEntry {
    btVector3 low;
    btVector3 high;
    std::uint32_t slot;
    int group;
    int mask;
    bool moved;
  };
  struct Placement {
    std::uint32_t cell;  // the cell's number in this pass
    std::uint32_t slot;
  };

  bool overlap(std::uint32_t a, std::uint32_t b) const;
  // Whether the pair's fate was already decided at the last pass.
  bool metAtLastPass(std::uint32_t a, std::uint32_t b) const;
  bool layersMeet(std::uint32_t a, std::uint32_t b) const {
    return (groups_[a] & masks_[b]) != 0 && (groups_[b] & masks_[a]) != 0;
  }
  void dropPartedPairs(btDispatcher* dispatcher);
  void fillGrid();
  void pairInCells();
  void pairLargeBoxes();
  void consider(std::uint32_t a, std::uint32_t b);
  std::uint32_t cellNumber(std::uint64_t key);

  float cellSize_;
  PairCache& cacheFor(const GridProxy& a, const GridProxy& b) {
    return a.collider && b.collider ? detectorPairs_ : bodyPairs_;
  }

  PairCache bodyPairs_;
  PairCache detectorPairs_;
  std::vector<Box> boxes_;           // by slot
  std::vector<Box> passBoxes_;       // by slot: the box at the last pass
  std::vector<GridProxy*> proxies_;  // by slot
  std::vector<int> groups_;          // by slot: the proxy's layers and the layers it meets
  std::vector<int> masks_;
  std::vector<std::uint8_t> moved_;  // by slot: new, or its box changed since the last pass
  std::vector<std::uint8_t> fresh_;  // by slot: new since the last pass
  std::vector<std::uint8_t> large_;  // by slot, as of the last pass
  bool anyMoved_ = false;
  int nextUid_ = 1;

  // The grid of the last pass: the cells met, numbered through an open-addressed table of their
  // keys, and the entries of each cell side by side.
  std::vector<std::uint64_t> tableKeys_;
  std::vector<std::int32_t> tableNumbers_;  // -1: the table slot is free
  std::vector<std::uint32_t> usedTableSlots_;
  std::vector<std::uint64_t> cellKeys_;    // by cell number
  std::vector<std::uint32_t> cellStarts_;  // by cell number, and one past the last
  std::vector<Placement> placements_;
  std::vector<CellEntry> entries_;  // grouped by cell
  std::vector<std::uint32_t> scratch_;
  std::vector<std::uint32_t> largeSlots_;
  struct Faces {
    std::vector<float> lowX, lowY, lowZ, highX, highY, highZ;
  };
  Faces largeFaces_;
  std::vector<std::uint8_t> largeHits_;
};

}  // namespace engine::physics
