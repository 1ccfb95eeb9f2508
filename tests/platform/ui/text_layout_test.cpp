// Line breaking of labels: the widths come from the game's face (or the estimate without one),
// so every expected break is stated through the measured width of the words themselves.
#include "platform/ui/text_layout.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/dump_fields.hpp"
#include "platform/core/log.hpp"
#include "platform/ui/font_metrics.hpp"
#include "platform/ui/rich_text.hpp"
#include "platform/ui/text.hpp"
#include "ui_test_scene.hpp"

namespace {

using platform::layout_text;
using platform::TextFit;
using platform::TextStyle;
using platform::Vec2;
using Lines = std::vector<std::string>;

float w(const std::string& s, float size = 20) { return platform::text_width(s, size, false); }

TEST(TextLayout, BreaksAtSpacesInsideTheWidthKeepsBreaksAndCutsOnlyOverlongWords) {
  struct Case {
    std::string text;
    float width;
    Lines lines;
  };
  const Case cases[] = {
      {"ONE TWO THREE", w("ONE TWO") + 0.5f, {"ONE TWO", "THREE"}},
      {"ONE TWO THREE", w("ONE TWO THREE"), {"ONE TWO THREE"}},          // exactly as wide fits
      {"ONE TWO THREE", w("THREE") + 0.5f, {"ONE", "TWO", "THREE"}},
      {"ONE\nTWO THREE", 1000, {"ONE", "TWO THREE"}},                    // explicit breaks stay
      {"A\n\nB", 1000, {"A", "", "B"}},
      {"ABCDEFGH", w("ABCD") + 0.5f, {"ABCD", "EFGH"}},                  // a word wider than the box
      {"GO ABCDEFGH", w("ABCD") + 0.5f, {"GO", "ABCD", "EFGH"}},
      {"\xE2\x88\x9E\xE2\x88\x9E\xE2\x88\x9E", w("\xE2\x88\x9E\xE2\x88\x9E") + 0.5f,
       {"\xE2\x88\x9E\xE2\x88\x9E", "\xE2\x88\x9E"}},                   // never inside a UTF-8 sequence
      {"", 100, {}},
  };
  for (const Case& c : cases) {
    platform::TextBlock b = layout_text(c.text, {20, false}, {c.width, 1000});
    EXPECT_EQ(b.lines, c.lines) << c.text << " in " << c.width;
    EXPECT_EQ(b.widths.size(), b.lines.size());
    for (float lw : b.widths) EXPECT_LE(lw, c.width + 0.01f) << c.text;
  }
}

TEST(TextLayout, FitsTellsWhetherTheLinesStayInsideTheBox) {
  const float line = 20 * platform::FontMetrics::shared().line_height();
  const float two = w("ONE TWO") + 0.5f;
  EXPECT_TRUE(layout_text("ONE TWO THREE", {20}, {two, 2 * line + 0.1f}).fits);
  EXPECT_FALSE(layout_text("ONE TWO THREE", {20}, {two, 2 * line - 1}).fits);  // two lines, one high
  // Without wrapping the line runs on past the box.
  TextStyle oneLine{20, false, false};
  platform::TextBlock b = layout_text("ONE TWO THREE", oneLine, {two, 100});
  EXPECT_EQ(b.lines, Lines{"ONE TWO THREE"});
  EXPECT_FALSE(b.fits);
  EXPECT_GT(b.width, two);
}

TEST(TextLayout, ShrinkTakesTheLargestSizeThatFitsWithoutCuttingAWord) {
  TextStyle shrink{30, false, true, TextFit::Shrink, 10};
  // One line high and as wide as the text at 20: 20 is the first size down from 30 that fits.
  const float line = 20 * platform::FontMetrics::shared().line_height();
  platform::TextBlock b = layout_text("ONE TWO THREE", shrink, {w("ONE TWO THREE"), line + 0.5f});
  EXPECT_EQ(b.lines, Lines{"ONE TWO THREE"});
  EXPECT_FLOAT_EQ(b.font_size, 20);
  EXPECT_TRUE(b.fits);
  // Already fitting: the size asked for.
  EXPECT_FLOAT_EQ(layout_text("ONE", shrink, {500, 100}).font_size, 30);
  // Never below the floor, and then it says it does not fit.
  platform::TextBlock tiny = layout_text("ONE TWO THREE", shrink, {5, 5});
  EXPECT_FLOAT_EQ(tiny.font_size, 10);
  EXPECT_FALSE(tiny.fits);
}

TEST(TextLabel, LaysOutAgainOnlyWhenTheTextTheStyleOrTheRectangleChanges) {
  uitest::UiScene s;
  auto& go = s.engine.create_object("Label", &s.canvas_object);
  auto& label = go.add_component<platform::Text>();
  auto& rt = *go.get_component<platform::RectTransform>();
  rt.set_size_delta({w("ONE TWO") + 0.5f, 100});
  label.font_size = 20;
  label.set_text("ONE TWO THREE");
  auto drawn = [&] {
    std::vector<platform::DrawItem> out;
    label.emit(out);
    return out.at(0).lines;
  };
  auto first = drawn();
  ASSERT_TRUE(first);
  EXPECT_EQ(*first, (Lines{"ONE TWO", "THREE"}));
  EXPECT_EQ(drawn(), first);  // the same lines, not broken again
  label.set_text("ONE TWO THREE");
  EXPECT_EQ(drawn(), first);  // the same text is no change

  rt.set_size_delta({1000, 100});
  EXPECT_EQ(*drawn(), Lines{"ONE TWO THREE"});
  label.font_size = 60;
  EXPECT_NE(drawn(), first);
  label.set_text("ONE\nTWO");
  EXPECT_EQ(*drawn(), (Lines{"ONE", "TWO"}));
}

TEST(TextLabel, TheDumpShowsTheLinesAndWhetherTheyFit) {
  uitest::UiScene s;
  auto& go = s.engine.create_object("Label", &s.canvas_object);
  auto& label = go.add_component<platform::RichText>();
  go.get_component<platform::RectTransform>()->set_size_delta({w("ONE TWO") + 0.5f, 30});
  label.font_size = 20;
  label.set_text("<color=#ff0000>ONE</color> TWO THREE");  // tags take no room
  platform::DumpFields f;
  label.describe(f);
  Lines lines;
  bool fits = true;
  for (auto& [k, v] : f.items()) {
    if (k == "lines") lines = std::get<Lines>(v);
    if (k == "fits") fits = std::get<bool>(v);
  }
  EXPECT_EQ(lines, (Lines{"ONE TWO", "THREE"}));
  EXPECT_FALSE(fits);  // two lines in a box one line high
}

}  // namespace

namespace {

TEST(TextLayout, WithoutAFontFileTheEstimateStillBreaksLines) {
  std::vector<std::string> warnings;
  platform::Log::set_sink([&](std::string_view level, std::string_view line) {
    if (level == "warn") warnings.emplace_back(line);
  });
  const auto before = platform::FontMetrics::generation();
  platform::FontMetrics::use(platform::FontFiles::locate("no/such/face.ttf"));
  EXPECT_NE(platform::FontMetrics::generation(), before);  // cached layouts are redone
  EXPECT_FALSE(platform::FontMetrics::shared().has_face());
  platform::TextBlock b = layout_text("ONE TWO THREE", {20}, {w("ONE TWO") + 0.5f, 100});
  EXPECT_EQ(b.lines, (Lines{"ONE TWO", "THREE"}));
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("no/such/face.ttf"), std::string::npos);
  platform::Log::set_sink({});
  platform::FontMetrics::use(platform::FontFiles::locate(""));
}

}  // namespace
