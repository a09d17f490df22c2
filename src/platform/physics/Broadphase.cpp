/*
 * Turns box changes into pair changes, one pass at a time. Creating a proxy or changing its box
 * marks its slot as moved, and calculateOverlappingPairs then drops parted pairs, sorts the boxes
 * into the grid and offers new overlaps to a pair cache. The proxies, boxes, layers and flags sit
 * in parallel arrays that share one slot number, so they grow, shrink and swap together. The
 * partner lists on the proxies mirror the contents of both caches, which is why pairs are added
 * and removed through PairCache.
 */
#include "platform/physics/Broadphase.h"

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <LinearMath/btAabbUtil2.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::physics {

namespace {

// The cast holds because createProxy makes each proxy of this broadphase as a GridProxy.
GridProxy& grid(btBroadphaseProxy* proxy) {
  return *static_cast<GridProxy*>(proxy);
}

// Fills the gap with the last entry, so the order of the list is not kept and a loop that removes
// at index k must look at k again.
bool eraseOne(std::vector<GridProxy*>& list, const GridProxy* proxy) {
  const auto at = std::find(list.begin(), list.end(), proxy);
  if (at == list.end()) return false;
  *at = list.back();
  list.pop_back();
  return true;
}

}  // namespace

// Pair cache -----------------------------------------------------------------------------------

btBroadphasePair* PairCache::addOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) {
  // The base class returns the existing pair for a duplicate and null when the filter refuses, so
  // the return value does not tell whether a pair is new. A changed count does, and it keeps a
  // partner from being listed twice.
  const int before = getNumOverlappingPairs();
  btBroadphasePair* pair = btHashedOverlappingPairCache::addOverlappingPair(proxy0, proxy1);
  if (getNumOverlappingPairs() != before) {
    grid(proxy0).partners.push_back(&grid(proxy1));
    grid(proxy1).partners.push_back(&grid(proxy0));
  }
  return pair;
}

void* PairCache::removeOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1,
                                       btDispatcher* dispatcher) {
  const int before = getNumOverlappingPairs();
  void* info = btHashedOverlappingPairCache::removeOverlappingPair(proxy0, proxy1, dispatcher);
  if (getNumOverlappingPairs() != before) {
    eraseOne(grid(proxy0).partners, &grid(proxy1));
    eraseOne(grid(proxy1).partners, &grid(proxy0));
  }
  return info;
}

void PairCache::cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
  // The partner list covers both caches, so findPair picks out the pairs held in this one.
  // Cleaning frees a pair's collision algorithm but leaves the pair in place, so the list does not
  // change under the loop.
  for (GridProxy* other : grid(proxy).partners)
    if (btBroadphasePair* pair = findPair(proxy, other)) cleanOverlappingPair(*pair, dispatcher);
}

// Broadphase -----------------------------------------------------------------------------------

namespace {

constexpr int kCellBits = 21;
// Shifts cell numbers from -1048576..1048575 to 0..2097151, so that each fits 21 bits without a
// sign and three of them take 63 bits of a key.
constexpr std::int64_t kCellBias = std::int64_t{1} << (kCellBits - 1);
// A box spanning more cells than this is tested against every box instead of sitting in cells.
constexpr int kMaxCellsPerAxis = 8;
constexpr int kMaxCells = 128;

// Rounds down, so with cells of 10 a coordinate of -0.5 falls in cell -1 and not in cell 0. The
// inner clamp keeps the conversion to an integer defined for huge values, and the outer one keeps
// the result within the key's 21 bits. Boxes beyond the range share the border cells, where the
// box test still tells them apart.
std::int64_t cellOf(btScalar at, float cellSize) {
  const double cell = std::floor(static_cast<double>(at) / cellSize);
  return std::clamp<std::int64_t>(static_cast<std::int64_t>(std::clamp(cell, -1e9, 1e9)), -kCellBias,
                                  kCellBias - 1);
}

std::uint64_t cellKey(std::int64_t x, std::int64_t y, std::int64_t z) {
  return (static_cast<std::uint64_t>(x + kCellBias) << (2 * kCellBits)) |
         (static_cast<std::uint64_t>(y + kCellBias) << kCellBits) | static_cast<std::uint64_t>(z + kCellBias);
}

}  // namespace

Broadphase::Broadphase(float cellSize) : cellSize_(cellSize) {}

// The caches keep the bare pointer, so the filter must outlive its use here. It is asked when a
// pair is added; pairs already held are not checked again.
void Broadphase::setPairFilter(btOverlapFilterCallback* filter) {
  bodyPairs_.setOverlapFilterCallback(filter);
  detectorPairs_.setOverlapFilterCallback(filter);
}

Broadphase::~Broadphase() {
  for (GridProxy* proxy : proxies_) delete proxy;
}

btBroadphaseProxy* Broadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax,
                                           int /*shapeType*/, void* userPtr, int collisionFilterGroup,
                                           int collisionFilterMask, btDispatcher* /*dispatcher*/) {
  auto* proxy = new GridProxy;
  proxy->m_clientObject = userPtr;
  proxy->m_collisionFilterGroup = collisionFilterGroup;
  proxy->m_collisionFilterMask = collisionFilterMask;
  proxy->m_aabbMin = aabbMin;
  proxy->m_aabbMax = aabbMax;
  // The caches hash and order pairs by this id. It has to stay fixed while the proxy lives, which
  // its slot does not.
  proxy->m_uniqueId = nextUid_++;
  proxy->slot = static_cast<std::uint32_t>(proxies_.size());
  proxies_.push_back(proxy);
  boxes_.push_back({aabbMin, aabbMax});
  passBoxes_.push_back({aabbMin, aabbMax});
  // Marked as fresh, the proxy has no past that metAtLastPass could trust: the pass box stored
  // above has not been through a pass yet.
  fresh_.push_back(1);
  groups_.push_back(collisionFilterGroup);
  masks_.push_back(collisionFilterMask);
  moved_.push_back(1);
  large_.push_back(0);
  anyMoved_ = true;
  return proxy;
}

void Broadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
  GridProxy& leaving = grid(proxy);
  // Pairs go first, while the proxy and its id still exist for the cache to look up. A removal
  // also takes the entry off both partner lists, so the loop works on the shrinking list.
  while (!leaving.partners.empty()) {
    GridProxy* other = leaving.partners.back();
    const std::size_t count = leaving.partners.size();
    cacheFor(leaving, *other).removeOverlappingPair(&leaving, other, dispatcher);
    if (leaving.partners.size() == count) {  // not in the cache after all: forget it both ways
      leaving.partners.pop_back();
      eraseOne(other->partners, &leaving);
    }
  }
  // The last proxy moves into the gap: with six proxies, destroying slot 2 puts slot 5's data
  // there and renumbers that proxy to 2. If the leaving proxy is itself the last, the copies
  // change nothing.
  const std::uint32_t slot = leaving.slot;
  const std::size_t last = proxies_.size() - 1;
  proxies_[slot] = proxies_[last];
  boxes_[slot] = boxes_[last];
  passBoxes_[slot] = passBoxes_[last];
  fresh_[slot] = fresh_[last];
  groups_[slot] = groups_[last];
  masks_[slot] = masks_[last];
  moved_[slot] = moved_[last];
  large_[slot] = large_[last];
  proxies_[slot]->slot = slot;
  proxies_.pop_back();
  boxes_.pop_back();
  passBoxes_.pop_back();
  fresh_.pop_back();
  groups_.pop_back();
  masks_.pop_back();
  moved_.pop_back();
  large_.pop_back();
  delete &leaving;
}

void Broadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                         btDispatcher* /*dispatcher*/) {
  GridProxy& p = grid(proxy);
  Box& box = boxes_[p.slot];
  // A box that stays exactly the same is not marked as moved, so resting objects cause no pairing
  // work.
  if (box.low == aabbMin && box.high == aabbMax) return;
  box = {aabbMin, aabbMax};
  p.m_aabbMin = aabbMin;
  p.m_aabbMax = aabbMax;
  moved_[p.slot] = 1;
  anyMoved_ = true;
}

void Broadphase::getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const {
  aabbMin = proxy->m_aabbMin;
  aabbMax = proxy->m_aabbMax;
}

// Every box the cast's sweep box meets; the callback makes the exact test.
void Broadphase::rayTest(const btVector3& rayFrom, const btVector3& rayTo,
                         btBroadphaseRayCallback& rayCallback, const btVector3& aabbMin,
                         const btVector3& aabbMax) {
  // The segment's bounds widened by the cast shape: from (0,0,0) to (10,0,0) with extents of -1
  // and 1 gives (-1,-1,-1) to (11,1,1).
  btVector3 low = rayFrom, high = rayFrom;
  low.setMin(rayTo);
  high.setMax(rayTo);
  low += aabbMin;
  high += aabbMax;
  for (std::size_t i = 0; i < proxies_.size(); ++i)
    if (TestAabbAgainstAabb2(boxes_[i].low, boxes_[i].high, low, high) && !rayCallback.process(proxies_[i]))
      return;
}

void Broadphase::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax,
                          btBroadphaseAabbCallback& callback) {
  for (std::size_t i = 0; i < proxies_.size(); ++i)
    if (TestAabbAgainstAabb2(boxes_[i].low, boxes_[i].high, aabbMin, aabbMax) &&
        !callback.process(proxies_[i]))
      return;
}

void Broadphase::getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const {
  // Starts inside out so that the first box sets both corners. With no boxes the result stays
  // inverted, low above high.
  aabbMin.setValue(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
  aabbMax = -aabbMin;
  for (const Box& box : boxes_) {
    aabbMin.setMin(box.low);
    aabbMax.setMax(box.high);
  }
}

bool Broadphase::overlap(std::uint32_t a, std::uint32_t b) const {
  return TestAabbAgainstAabb2(boxes_[a].low, boxes_[a].high, boxes_[b].low, boxes_[b].high);
}

// A pair that overlapped at the last pass was already offered to its cache, so it is not offered
// again until the boxes part, even if the filter refused it then.
bool Broadphase::metAtLastPass(std::uint32_t a, std::uint32_t b) const {
  return !fresh_[a] && !fresh_[b] &&
         TestAabbAgainstAabb2(passBoxes_[a].low, passBoxes_[a].high, passBoxes_[b].low, passBoxes_[b].high);
}

void Broadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
  if (!anyMoved_) return;
  // Order matters: fillGrid prepares the cells and the list of large boxes for the two pairing
  // steps, and these compare against the old pass boxes and moved flags, which may be renewed only
  // afterwards.
  dropPartedPairs(dispatcher);
  fillGrid();
  pairInCells();
  pairLargeBoxes();
  for (std::uint32_t slot = 0; slot < proxies_.size(); ++slot)
    if (moved_[slot]) passBoxes_[slot] = boxes_[slot];
  std::fill(moved_.begin(), moved_.end(), 0);
  std::fill(fresh_.begin(), fresh_.end(), 0);
  anyMoved_ = false;
}

void Broadphase::dropPartedPairs(btDispatcher* dispatcher) {
  for (std::uint32_t slot = 0; slot < proxies_.size(); ++slot) {
    if (!moved_[slot]) continue;
    GridProxy& proxy = *proxies_[slot];
    for (std::size_t k = 0; k < proxy.partners.size();) {
      GridProxy* other = proxy.partners[k];
      if (overlap(slot, other->slot)) {
        ++k;
        continue;
      }
      // A removal swaps the last partner into position k, so k advances only when the list kept
      // its length.
      const std::size_t count = proxy.partners.size();
      cacheFor(proxy, *other).removeOverlappingPair(&proxy, other, dispatcher);
      if (proxy.partners.size() == count) ++k;
    }
  }
}

std::uint32_t Broadphase::cellNumber(std::uint64_t key) {
  // Works as a modulo because fillGrid keeps the table size a power of two.
  const std::size_t mask = tableNumbers_.size() - 1;
  std::size_t at = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 20) & mask;
  while (tableNumbers_[at] >= 0 && tableKeys_[at] != key) at = (at + 1) & mask;
  // A new cell gets the next number in order of first meeting, so the number is also its index in
  // cellKeys_.
  if (tableNumbers_[at] < 0) {
    tableKeys_[at] = key;
    tableNumbers_[at] = static_cast<std::int32_t>(cellKeys_.size());
    usedTableSlots_.push_back(static_cast<std::uint32_t>(at));
    cellKeys_.push_back(key);
  }
  return static_cast<std::uint32_t>(tableNumbers_[at]);
}

void Broadphase::fillGrid() {
  // Frees just the table slots used last time instead of clearing the whole table. Old keys may
  // stay, since a number of -1 alone marks a slot as free.
  for (std::uint32_t at : usedTableSlots_) tableNumbers_[at] = -1;
  usedTableSlots_.clear();
  cellKeys_.clear();
  placements_.clear();
  largeSlots_.clear();
  // At most a quarter full with one cell per box, the common case; a crowded table still works.
  std::size_t capacity = 1024;
  while (capacity < 4 * proxies_.size()) capacity *= 2;
  // For 300 proxies the target is 1200, so the capacity doubles from 1024 to 2048. It also shrinks
  // again when proxies leave.
  if (tableNumbers_.size() != capacity) {
    tableNumbers_.assign(capacity, -1);
    tableKeys_.assign(capacity, 0);
  }
  for (std::uint32_t slot = 0; slot < proxies_.size(); ++slot) {
    const Box& box = boxes_[slot];
    const std::int64_t x0 = cellOf(box.low.x(), cellSize_), x1 = cellOf(box.high.x(), cellSize_);
    const std::int64_t y0 = cellOf(box.low.y(), cellSize_), y1 = cellOf(box.high.y(), cellSize_);
    const std::int64_t z0 = cellOf(box.low.z(), cellSize_), z1 = cellOf(box.high.z(), cellSize_);
    const std::int64_t nx = x1 - x0 + 1, ny = y1 - y0 + 1, nz = z1 - z0 + 1;
    // A box of 5 by 5 by 5 cells (125) still goes into the grid; one of 6 by 6 by 4 (144) is large
    // although no axis exceeds 8.
    const bool large =
        nx > kMaxCellsPerAxis || ny > kMaxCellsPerAxis || nz > kMaxCellsPerAxis || nx * ny * nz > kMaxCells;
    large_[slot] = large;
    if (large) {
      largeSlots_.push_back(slot);
      continue;
    }
    for (std::int64_t x = x0; x <= x1; ++x)
      for (std::int64_t y = y0; y <= y1; ++y)
        for (std::int64_t z = z0; z <= z1; ++z) placements_.push_back({cellNumber(cellKey(x, y, z)), slot});
  }
  // Entries grouped by cell (a counting sort), in slot order within each.
  cellStarts_.assign(cellKeys_.size() + 1, 0);
  // Counts are stored one place ahead so that the running sum gives starts: cells with 2, 1 and 3
  // entries give 0, 2, 1, 3 and then 0, 2, 3, 6.
  for (const Placement& p : placements_) ++cellStarts_[p.cell + 1];
  for (std::size_t c = 1; c < cellStarts_.size(); ++c) cellStarts_[c] += cellStarts_[c - 1];
  entries_.resize(placements_.size());
  std::vector<std::uint32_t>& next = scratch_;
  // The write positions advance as entries land, so they are a copy; pairInCells still needs the
  // starts.
  next.assign(cellStarts_.begin(), cellStarts_.end() - 1);
  for (const Placement& p : placements_) {
    const Box& box = boxes_[p.slot];
    entries_[next[p.cell]++] = {box.low,         box.high,       p.slot,
                                groups_[p.slot], masks_[p.slot], moved_[p.slot] != 0};
  }
}

// Each overlapping pair sits together in every cell their overlap touches; it is taken in the
// one that holds the overlap's lowest corner.
void Broadphase::pairInCells() {
  for (std::size_t c = 0; c + 1 < cellStarts_.size(); ++c) {
    const std::uint64_t key = cellKeys_[c];
    const std::uint32_t end = cellStarts_[c + 1];
    for (std::uint32_t i = cellStarts_[c]; i < end; ++i) {
      const CellEntry& a = entries_[i];
      for (std::uint32_t j = i + 1; j < end; ++j) {
        const CellEntry& b = entries_[j];
        if (!a.moved && !b.moved) continue;
        if ((a.group & b.mask) == 0 || (b.group & a.mask) == 0) continue;
        if (!TestAabbAgainstAabb2(a.low, a.high, b.low, b.high)) continue;
        // With cells of 10, boxes spanning 5..25 and 12..28 on x share cells 1 and 2. Their
        // overlap starts at 12, so only cell 1 takes the pair.
        btVector3 corner = a.low;
        corner.setMax(b.low);
        if (cellKey(cellOf(corner.x(), cellSize_), cellOf(corner.y(), cellSize_),
                    cellOf(corner.z(), cellSize_)) != key)
          continue;
        if (!metAtLastPass(a.slot, b.slot)) consider(a.slot, b.slot);
      }
    }
  }
}

// Few boxes are large; each box is tested against them from a small array of their own.
void Broadphase::pairLargeBoxes() {
  if (largeSlots_.empty()) return;
  // The large boxes' faces, one array per face, read in one pass for each box.
  const std::size_t count = largeSlots_.size();
  for (auto* face : {&largeFaces_.lowX, &largeFaces_.lowY, &largeFaces_.lowZ, &largeFaces_.highX,
                     &largeFaces_.highY, &largeFaces_.highZ})
    face->resize(count);
  bool anyLargeMoved = false;
  for (std::size_t k = 0; k < count; ++k) {
    const Box& box = boxes_[largeSlots_[k]];
    largeFaces_.lowX[k] = box.low.x();
    largeFaces_.lowY[k] = box.low.y();
    largeFaces_.lowZ[k] = box.low.z();
    largeFaces_.highX[k] = box.high.x();
    largeFaces_.highY[k] = box.high.y();
    largeFaces_.highZ[k] = box.high.z();
    anyLargeMoved = anyLargeMoved || moved_[largeSlots_[k]];
  }
  largeHits_.resize(count);
  for (std::uint32_t slot = 0; slot < proxies_.size(); ++slot) {
    // A still box can gain a pair here only if some large box moved.
    if (!moved_[slot] && !anyLargeMoved) continue;
    const Box& box = boxes_[slot];
    const float lowX = box.low.x(), lowY = box.low.y(), lowZ = box.low.z();
    const float highX = box.high.x(), highY = box.high.y(), highZ = box.high.z();
    bool any = false;
    for (std::size_t k = 0; k < count; ++k) {
      // Touching faces count as a hit, as they do in TestAabbAgainstAabb2 for the boxes in cells.
      const bool hit = lowX <= largeFaces_.highX[k] && highX >= largeFaces_.lowX[k] &&
                       lowY <= largeFaces_.highY[k] && highY >= largeFaces_.lowY[k] &&
                       lowZ <= largeFaces_.highZ[k] && highZ >= largeFaces_.lowZ[k];
      largeHits_[k] = hit;
      any = any || hit;
    }
    if (!any) continue;
    for (std::size_t k = 0; k < count; ++k) {
      const std::uint32_t big = largeSlots_[k];
      if (!largeHits_[k] || (!moved_[slot] && !moved_[big])) continue;
      // Large slots 3 and 7 meet in both turns; slot 3 skips 7 and slot 7 takes 3. A large box
      // also meets itself in the list.
      if (big == slot || (large_[slot] && slot < big)) continue;  // two large ones: once
      if (layersMeet(big, slot) && !metAtLastPass(big, slot)) consider(big, slot);
    }
  }
}

void Broadphase::consider(std::uint32_t a, std::uint32_t b) {
  GridProxy* p = proxies_[a];
  GridProxy* q = proxies_[b];
  // The cache is chosen by whether both proxies have a collider, so that field must be set before
  // the first pass and stay set while pairs exist, or a later removal would search the other
  // cache.
  cacheFor(*p, *q).addOverlappingPair(p, q);
}

}  // namespace engine::physics
