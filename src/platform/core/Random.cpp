#include "platform/core/Random.h"

#include <cmath>
#include <utility>

namespace engine {

void Random::reseed(std::uint64_t seed) {
  state_ = seed;
  forced_.clear();
}

// splitmix64: small, fast and the same on every platform.
std::uint64_t Random::next() {
  std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

int Random::range(int a, int b) {
  if (a > b) std::swap(a, b);
  if (!forced_.empty()) {
    const double v = forced_.front();
    forced_.pop_front();
    return static_cast<int>(std::lround(v));
  }
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a + 1);
  return static_cast<int>(a + static_cast<std::int64_t>(next() % span));
}

float Random::range(float a, float b) {
  if (a > b) std::swap(a, b);
  if (!forced_.empty()) {
    const double v = forced_.front();
    forced_.pop_front();
    return static_cast<float>(v);
  }
  // 24 random bits over 2^24 - 1 steps, so both ends can come out.
  const double unit = static_cast<double>(next() >> 40) / static_cast<double>((1u << 24) - 1);
  return static_cast<float>(a + (b - a) * unit);
}

}  // namespace engine
