#pragma once
// Seedable random draws with both ends included. Tests can force the next draws: forced values
// are returned in order (an integer draw rounds the value) before the generator is used again.
// A draw never leaves the range asked for: a forced value outside it is brought to the nearer
// end, with a warning.

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <vector>

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { reseed(seed); }
  void reseed(std::uint64_t seed);

  // Uniform integer in a..b, both included (a > b swaps them).
  int range(int a, int b);
  // Uniform float in a..b, both included.
  float range(float a, float b);

  void force(std::initializer_list<double> values) { forced_.insert(forced_.end(), values); }
  void force(const std::vector<double>& values) {
    forced_.insert(forced_.end(), values.begin(), values.end());
  }
  std::size_t forcedLeft() const { return forced_.size(); }
  void clearForced() { forced_.clear(); }

 private:
  std::uint64_t next();
  std::uint64_t state_ = 0;
  std::deque<double> forced_;
};

}  // namespace engine
