#pragma once
// The arithmetic the counting labels share: reading a label leniently, grouping thousands, and
// the size of each counting step.
#include <string>
#include <string_view>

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
};
