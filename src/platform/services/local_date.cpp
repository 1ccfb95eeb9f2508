/*
 * Gives a month and day, without a year, from a day the program has fixed or else from the
 * device's local clock. The fixed day is one static value without a lock, so set must not run
 * alongside the other calls on another thread.
 */
#include "platform/services/local_date.hpp"

#include <charconv>
#include <cstdio>
#include <ctime>

namespace platform {
namespace {

std::optional<CalendarDay>& fixed_day() {
  static std::optional<CalendarDay> day;
  return day;
}

// No year is known, so February allows 29: 2/29 is valid, 2/30 is not.
constexpr int kDaysIn[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

bool valid(CalendarDay d) { return d.month >= 1 && d.month <= 12 && d.day >= 1 && d.day <= kDaysIn[d.month - 1]; }

}  // namespace

CalendarDay LocalDate::today() {
  if (fixed_day()) return *fixed_day();
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_mon + 1, local.tm_mday};
}

void LocalDate::set(std::optional<CalendarDay> day) {
  // An impossible day such as 13/1 clears the fixed day instead of keeping the old one.
  if (day && !valid(*day)) day.reset();
  fixed_day() = day;
}

std::optional<CalendarDay> LocalDate::fixed() { return fixed_day(); }

std::string LocalDate::format(CalendarDay day) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d/%02d", day.month, day.day);
  return buf;
}

std::optional<CalendarDay> LocalDate::parse(std::string_view text) {
  std::size_t sep = text.find_first_of("/-");
  if (sep == std::string_view::npos) return std::nullopt;
  // The whole part must be a number: "3/14" gives 3 and 14, but "3/14/15" fails at the second
  // slash.
  auto number = [](std::string_view s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && ec == std::errc() && p == s.data() + s.size();
  };
  CalendarDay d;
  if (!number(text.substr(0, sep), d.month) || !number(text.substr(sep + 1), d.day) || !valid(d)) return std::nullopt;
  return d;
}

}  // namespace platform
