/*
 * Checks two label updaters that count a shown number towards a new value, one writing digits
 * grouped by commas and one writing them plain, and the number helpers for reading, formatting and
 * stepping. A count starts from the number read out of the label's text, writes its first step
 * inside SetValue and then one step a frame. The tests record the texts frame by frame, so both
 * the steps and their number are pinned down.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/count_numbers.hpp"
#include "foundation/number_count_updater.hpp"
#include "foundation/ui_text_number_count_updater.hpp"
#include "platform/core/engine.hpp"
#include "platform/ui/rich_text.hpp"
#include "platform/ui/text.hpp"
#include "platform/core/time.hpp"

namespace {

struct CountTest : ::testing::Test {
  platform::Engine engine;
  platform::GameObject& rich_go = engine.create_object("BKeValueText");
  platform::RichText& rich = rich_go.add_component<platform::RichText>();
  NumberCountUpdater& grouped = rich_go.add_component<NumberCountUpdater>();
  platform::GameObject& plain_go = engine.create_object("TxtTotal");
  platform::Text& plain = plain_go.add_component<platform::Text>();
  UITextNumberCountUpdater& decimal = plain_go.add_component<UITextNumberCountUpdater>();

  // Every text the label shows, frame by frame, and the frame of the last change.
  // `before` is the text shown before the count began, as its first step is written at once.
  std::vector<std::string> watch(const platform::Text& label, std::string before, int max_frames,
                                 int* last_change = nullptr) {
    std::vector<std::string> seen;
    // Notes a text only when it differs from the last one, so frames without a change add nothing.
    // The call for frame 0 comes before any step and catches what SetValue wrote at once.
    auto note = [&](int frame) {
      if (label.text() == before) return;
      before = label.text();
      seen.push_back(before);
      if (last_change) *last_change = frame;
    };
    note(0);
    for (int f = 1; f <= max_frames; ++f) {
      engine.step(1.0 / 60);
      note(f);
    }
    return seen;
  }
};

TEST_F(CountTest, GroupedLabelFromEmptyCountsOneByOne) {
  grouped.SetValue(50);
  int last = 0;
  auto seen = watch(rich, "", 120, &last);
  ASSERT_EQ(seen.size(), 50u);
  EXPECT_EQ(seen.front(), "1");
  EXPECT_EQ(seen.back(), "50");
  EXPECT_EQ(last, 49);  // first step at once, then one a frame
}

TEST_F(CountTest, GroupedLabelTo1000InSteps17AndReadsItsOwnGroupingBack) {
  rich.set_text("0");
  grouped.SetValue(1000);
  auto seen = watch(rich, "0", 120);
  // 1000 over 60 steps is 16.67, rounded up to 17. 58 steps reach 986, and the 59th would give
  // 1003 but is held at the target.
  ASSERT_EQ(seen.size(), 59u);
  EXPECT_EQ(seen[0], "17");
  EXPECT_EQ(seen[57], "986");
  EXPECT_EQ(seen.back(), "1,000");
  grouped.SetValue(1020);  // "1,000" is read as 1000, not a crash
  seen = watch(rich, "1,000", 120);
  ASSERT_EQ(seen.size(), 20u);
  EXPECT_EQ(seen.front(), "1,001");
}

TEST_F(CountTest, PlainLabelTables) {
  struct Case {
    const char* before;
    int to;
    std::size_t writes;
    const char* first;
    const char* second_last;
    const char* last;
  };
  // Steps are rounded away from zero and the last one is cut to the target. 5000 over 90 steps is
  // 55.6, so 56: 89 steps give 4984 and the 90th lands on 5000. 12345 to 12300 is 45 over 30, so
  // 2: 22 steps give 12301 and the 23rd goes down by 1.
  const Case cases[] = {
      {"1000", 940, 30, "998", "942", "940"},   // within 99: one second at 30 steps
      {"0", 5000, 90, "56", "4984", "5000"},    // three seconds
      {"", 3, 3, "1", "2", "3"},                // an empty label counts from 0
      {"12,345", 12300, 23, "12343", "12301", "12300"},  // grouped text is read, steps of -2
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before);
    decimal.Duration = 3;
    plain.set_text(c.before);
    decimal.SetValue(c.to);
    auto seen = watch(plain, c.before, 400);
    ASSERT_EQ(seen.size(), c.writes);
    EXPECT_EQ(seen.front(), c.first);
    EXPECT_EQ(seen[seen.size() - 2], c.second_last);
    EXPECT_EQ(seen.back(), c.last);
  }
}

TEST_F(CountTest, SameValueWritesNothingAndTimeScaleZeroStopsTheCount) {
  plain.set_text("7");
  decimal.SetValue(7);
  EXPECT_TRUE(watch(plain, "7", 10).empty());

  platform::Time::set_time_scale(0);
  rich.set_text("0");
  grouped.SetValue(30);
  // The first step belongs to the call itself and not to a frame, so it shows even while time is
  // stopped.
  EXPECT_EQ(rich.text(), "1");
  EXPECT_TRUE(watch(rich, "1", 20).empty());
  platform::Time::set_time_scale(1);
  EXPECT_EQ(watch(rich, "1", 60).back(), "30");
}

TEST_F(CountTest, ANewValueRestartsFromTheShownNumber) {
  rich.set_text("0");
  grouped.SetValue(60);
  // The step is 60 / 60 = 1: "1" came with the call, and nine frames bring the label to 10. The
  // count back to 0 therefore takes ten writes, from 9 down.
  watch(rich, "1", 9);
  EXPECT_EQ(rich.text(), "10");
  grouped.SetValue(0);
  auto seen = watch(rich, "10", 60);
  ASSERT_EQ(seen.size(), 10u);
  EXPECT_EQ(seen.front(), "9");
  EXPECT_EQ(seen.back(), "0");
}

TEST(CountNumbersTest, LenientReadingAndGrouping) {
  // Reading skips commas and outer spaces, stops at the first other character and holds numbers
  // too large for an int at its limits. The lowest int is written as a difference because
  // 2147483648 does not fit an int literal.
  const std::pair<const char*, int> reads[] = {{"", 0},         {"abc", 0},        {"1,234", 1234},
                                               {"-1,234", -1234}, {" 56 ", 56},     {"99999999999", 2147483647},
                                               {"-99999999999", -2147483647 - 1}, {"12x", 12}};
  for (auto [text, n] : reads) EXPECT_EQ(CountNumbers::ParseLenient(text), n) << text;
  EXPECT_EQ(CountNumbers::FormatGrouped(0), "0");
  EXPECT_EQ(CountNumbers::FormatGrouped(999), "999");
  EXPECT_EQ(CountNumbers::FormatGrouped(1234567), "1,234,567");
  EXPECT_EQ(CountNumbers::FormatGrouped(-1000), "-1,000");
  EXPECT_EQ(CountNumbers::Step(0, 10, 0, 60), 10);  // a zero duration jumps instead of dividing by 0
}

}  // namespace
