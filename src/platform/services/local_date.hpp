#pragma once
// The local calendar date. Game code asks here, never the clock: a test or a script sets the
// day it wants, and the device's own date answers otherwise.
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct CalendarDay {
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  bool operator==(const CalendarDay&) const = default;
};

class LocalDate {
 public:
  // The set day if one is set, else today on the device.
  static CalendarDay today();
  // Sets the day for the rest of the process (or clears it with nullopt).
  static void set(std::optional<CalendarDay> day);
  static std::optional<CalendarDay> fixed();
  // "MM/dd": two-digit month, "/", two-digit day.
  static std::string format(CalendarDay day);
  // Reads "M/D" or "MM/DD" (also with "-"); nullopt for anything that is not a calendar day.
  static std::optional<CalendarDay> parse(std::string_view text);
};

}  // namespace platform
