/*
 * Draws numbers from one process-wide generator with a queue in front of it. Integer ranges and
 * chance() go through next_unit(), which takes a queued value before it advances the generator;
 * value() checks the same queue itself, and float ranges are built on it. Seeding sets the state
 * and empties the queue, so a sequence can be repeated.
 */
#include "platform/core/random.hpp"

#include <cmath>
#include <mutex>

namespace platform {
namespace {
// splitmix64: small, fast and the same on every platform, unlike the standard distributions.
struct Source {
  std::uint64_t state = 0x9E3779B97F4A7C15ull;
  std::deque<float> queued;
  std::uint64_t next() {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
};
Source& source() {
  static Source s;
  return s;
}
}  // namespace

void Random::seed(std::uint64_t seed) {
  source().state = seed;
  source().queued.clear();
}

double Random::next_unit() {
  Source& s = source();
  if (!s.queued.empty()) {
    double v = s.queued.front();
    s.queued.pop_front();
    return v < 0 ? 0 : (v >= 1 ? std::nextafter(1.0, 0.0) : v);
  }
  return double(s.next() >> 11) * (1.0 / 9007199254740992.0);
}

int Random::range(int min_inclusive, int max_exclusive) {
  if (max_exclusive <= min_inclusive) return min_inclusive;
  // Widened first, as the distance between two ints can exceed an int.
  auto span = static_cast<std::int64_t>(max_exclusive) - min_inclusive;
  // For range(3, 7) the span is 4; a draw of 0.6 gives 2.4, cut to 2, so the result is 5.
  auto pick = static_cast<std::int64_t>(next_unit() * double(span));
  if (pick >= span) pick = span - 1;
  return static_cast<int>(min_inclusive + pick);
}

float Random::value() {
  Source& s = source();
  if (!s.queued.empty()) return static_cast<float>(next_unit());
  // Both ends reachable, as a float range includes both.
  return static_cast<float>(double(s.next() >> 40) / double((1ull << 24) - 1));
}

float Random::range(float min_inclusive, float max_inclusive) {
  if (max_inclusive < min_inclusive) std::swap(min_inclusive, max_inclusive);
  return min_inclusive + (max_inclusive - min_inclusive) * value();
}

// Strictly less, with draws in [0, 1): a probability of 0 never succeeds and 1 always does.
bool Random::chance(float probability) { return next_unit() < probability; }

void Random::queue_values(std::initializer_list<float> values) {
  for (float v : values) source().queued.push_back(v);
}
void Random::clear_queue() { source().queued.clear(); }

}  // namespace platform
