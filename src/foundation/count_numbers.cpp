/*
 * Reads and writes label numbers and runs a timed count between two values. Run takes its
 * increment from Step, writes the first value itself and leaves the rest to a frame callback on
 * the owner. The position and the waited time are shared pointers because that callback outlives
 * the call.
 */
#include "foundation/count_numbers.hpp"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <memory>

#include "platform/core/time.hpp"

int CountNumbers::ParseLenient(std::string_view text) {
  std::string digits;
  for (char c : text)
    if (c != ',' && c != ' ') digits += c;
  long long n = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  // On overflow n is not filled in, so the leading character decides which limit applies.
  if (ec == std::errc::result_out_of_range) return !digits.empty() && digits[0] == '-' ? INT_MIN : INT_MAX;
  // Parsing stops at the first character that does not fit: "12abc" gives 12, "abc" gives 0.
  if (ec != std::errc{} || end == digits.data()) return 0;
  if (n > INT_MAX) return INT_MAX;
  if (n < INT_MIN) return INT_MIN;
  return static_cast<int>(n);
}

std::string CountNumbers::FormatGrouped(long long value) {
  const bool negative = value < 0;
  std::string digits = std::to_string(negative ? -value : value);
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // The digits left decide the comma: 1234567 gets one before index 1 and one before index 4.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return negative ? "-" + out : out;
}

long long CountNumbers::Step(long long from, long long to, float duration, int fps) {
  const double span = double(duration) * double(fps);
  const long long diff = to - from;
  if (!(span > 0) || !std::isfinite(span)) return diff;
  const double step = double(diff) / span;
  // Rounding away from zero keeps the step from becoming 0. From 0 to 100 in 1 s at 30 fps, 3.33
  // becomes 4.
  return static_cast<long long>(diff >= 0 ? std::ceil(step) : std::floor(step));
}

platform::Behaviour::TimerId CountNumbers::Run(platform::Behaviour& owner, long long from, long long to,
                                               float duration, int fps, std::function<void(long long)> write,
                                               std::function<void()> done) {
  if (from == to) return 0;
  const long long step = Step(from, to, duration, fps);
  auto at = std::make_shared<long long>(from);
  // One step: towards the target, never past it; true while more are to come.
  auto advance = [at, to, step, write] {
    *at = to > *at ? std::min(to, *at + step) : std::max(to, *at + step);
    write(*at);
    return *at != to;
  };
  if (!advance()) return 0;
  const double wait = fps > 0 ? 1.0 / fps : 0;
  auto waited = std::make_shared<double>(0);
  return owner.every_frame([advance, wait, waited, done] {
    *waited += platform::Time::delta_time();
    // A little slack so that a step of exactly one frame is taken every frame.
    while (*waited + 1e-6 >= wait) {
      *waited -= wait;
      if (!advance()) {
        if (done) done();
        return false;
      }
      if (wait <= 0) break;
    }
    return true;
  });
}
