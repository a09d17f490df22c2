#include "platform/core/Random.h"

#include <cmath>
#include <sstream>
#include <utility>

#include "platform/core/Log.h"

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

namespace {

// A forced value outside the range the caller asked for would break what the caller counts on
// (an index into its table, say): it is brought to the nearer end, with a warning.
template <class T>
T keptInRange(double forced, T a, T b) {
  const double lo = static_cast<double>(a), hi = static_cast<double>(b);
  if (forced >= lo && forced <= hi) return static_cast<T>(forced);
  const T kept = forced > hi ? b : a;  // NaN goes to the low end
  std::ostringstream text;
  text << "random: the forced draw " << forced << " is outside " << a << ".." << b << "; using " << kept;
  logWarning(text.str());
  return kept;
}

}  // namespace

int Random::range(int a, int b) {
  if (a > b) std::swap(a, b);
  if (!forced_.empty()) {
    const double v = forced_.front();
    forced_.pop_front();
    return keptInRange(std::round(v), a, b);
  }
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a + 1);
  return static_cast<int>(a + static_cast<std::int64_t>(next() % span));
}

float Random::range(float a, float b) {
  if (a > b) std::swap(a, b);
  if (!forced_.empty()) {
    const double v = forced_.front();
    forced_.pop_front();
    return keptInRange(v, a, b);
  }
  // 24 random bits over 2^24 - 1 steps, so both ends can come out.
  const double unit = static_cast<double>(next() >> 40) / static_cast<double>((1u << 24) - 1);
  return static_cast<float>(a + (b - a) * unit);
}

}  // namespace engine
