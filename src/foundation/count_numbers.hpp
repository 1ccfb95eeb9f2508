#pragma once
// The arithmetic the counting labels share: reading a label leniently, grouping thousands, and
// the size of each counting step.
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/behaviour.hpp"

class CountNumbers {
 public:
  // Digits with an optional leading minus; thousands separators and spaces are skipped, and
  // anything unreadable (an empty label too) is 0. Out-of-range numbers stop at the int limits.
  static int ParseLenient(std::string_view text);
  // "N0": a whole number with "," between groups of three digits.
  static std::string FormatGrouped(long long value);
  // (n - p) / (duration * fps), rounded up when counting up and down when counting down; the
  // whole distance at once when the duration or rate is not positive.
  static long long Step(long long from, long long to, float duration, int fps);
  // Counts from one number to another on the owner's game time: the first step is written at
  // once, then one step each 1/fps s. Returns the running count (0 when it already ended);
  // done runs when the last number is written.
  static platform::Behaviour::TimerId Run(platform::Behaviour& owner, long long from, long long to, float duration,
                                          int fps, std::function<void(long long)> write, std::function<void()> done);
};
