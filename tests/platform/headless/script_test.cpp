/*
 * Covers the input script from text to engine: parse_script() turns lines into commands or an
 * error naming the line, and a ScriptDriver plays the commands one frame at a time. The driving
 * tests call next_frame() to fill the event list and then pass that list to Engine::step(), so
 * input state is read after the step. next_frame() returns false both when the script has run out
 * and when a command fails, and error() tells the two apart.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/graphics/camera.hpp"
#include "platform/core/engine.hpp"
#include "platform/headless/dump.hpp"
#include "platform/headless/script.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/ui_test_scene.hpp"
#include "platform/input/input.hpp"
#include "platform/services/local_date.hpp"

using namespace platform;

TEST(ScriptParsing, ReadsEveryCommandAndSkipsCommentsAndBlankLines) {
  auto s = parse_script("# warm up\n\ntap 640 360\npress 1 2\nmove 3.5 4\nrelease\nclick Canvas/GUI/Btn Pause\n"
                        "tap-object GameManager\nwait 1.5\nframes 3\nload RiskLV1\ndump out.json\n");
  ASSERT_TRUE(s.ok()) << s.error;
  ASSERT_EQ(s.commands.size(), 10u);
  EXPECT_EQ(s.commands[0].point, Vec2(640, 360));
  EXPECT_EQ(s.commands[4].argument, "Canvas/GUI/Btn Pause");
  EXPECT_EQ(s.commands[6].frames, 90);
  EXPECT_EQ(s.commands[9].line, 12);
}

// The rows cover a missing number, an unknown command, text or nan for a number, a negative wait,
// a fractional frame count, a missing argument and a surplus one.
TEST(ScriptParsing, NamesTheLineThatCannotBeRead) {
  struct Case {
    const char* text;
    const char* expected_start;
  };
  for (const Case& c : {Case{"tap 1\n", "line 1:"}, Case{"wait 1\njump 3 4\n", "line 2: unknown command"},
                        Case{"tap 1 y\n", "line 1:"}, Case{"wait -2\n", "line 1:"}, Case{"frames 1.5\n", "line 1:"},
                        Case{"click\n", "line 1:"}, Case{"tap nan 3\n", "line 1:"}, Case{"release now\n", "line 1:"}}) {
    auto s = parse_script(c.text);
    EXPECT_FALSE(s.ok()) << c.text;
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(s.error.rfind(c.expected_start, 0), 0u) << s.error;
  }
}

TEST(ScriptDriving, TapIsAPressThenAReleaseOnTheNextFrame) {
  Engine engine;
  auto s = parse_script("tap 10 20\nwait 0.05\n");
  ScriptDriver driver(s.commands);
  std::vector<InputEvent> ev;
  std::vector<std::pair<bool, bool>> seen;  // down, up per frame
  while (driver.next_frame(engine, ev)) {
    engine.step(1.0 / 60, ev);
    seen.emplace_back(engine.input().pointer_down(), engine.input().pointer_up());
  }
  ASSERT_EQ(seen.size(), 5u);  // 2 frames of tap, 3 of waiting
  EXPECT_EQ(seen[0], std::make_pair(true, false));
  EXPECT_EQ(seen[1], std::make_pair(false, true));
  EXPECT_EQ(engine.input().pointer_position(), Vec2(10, 20));
}

// The target at (1, -1) lies 100 px right of and 100 px below the centre (640, 360), and y grows
// upwards, hence (740, 260). The press and the release take a frame each. The third call reaches
// the missing object, so it returns false and the wait never runs.
TEST(ScriptDriving, ClickAimsAtTheObjectOnScreenAndAMissingOneStopsTheScript) {
  Engine engine;
  engine.create_object("Cam").add_component<Camera>();
  engine.create_object("Target").transform().set_position({1, -1, 0});
  ScriptDriver driver(parse_script("click Target\nclick Nowhere\nwait 5\n").commands);
  std::vector<InputEvent> ev;
  ASSERT_TRUE(driver.next_frame(engine, ev));
  ASSERT_EQ(ev.size(), 1u);
  EXPECT_EQ(ev[0].position, Vec2(740, 260));  // 100 px a unit from the centre of 1280x720
  engine.step(1.0 / 60, ev);
  ASSERT_TRUE(driver.next_frame(engine, ev));
  engine.step(1.0 / 60, ev);
  EXPECT_FALSE(driver.next_frame(engine, ev));
  EXPECT_EQ(driver.error(), "line 2: no object at \"Nowhere\"");
}

TEST(ScriptDriving, TapObjectPressesTheMiddleOfARectangleOrAColliderAndTheDumpGivesTheRectangle) {
  uitest::UiScene s;
  // A bottom-anchored button: its pivot is its bottom edge, 60 px above the screen's bottom.
  auto& button = s.engine.create_object("Btn", &s.canvas_object);
  auto& rt = button.add_component<RectTransform>();
  rt.set_anchors({0.5f, 0}, {0.5f, 0});
  rt.set_pivot({0.5f, 0});
  rt.set_size_delta({200, 60});
  rt.set_anchored_position({0, 60});
  auto& rock = s.engine.create_object("Rock");
  rock.add_component<BoxCollider2D>(Vec2{0.5f, 0.5f}).offset = {1, 0.5f};
  s.frame();

  ScriptDriver driver(parse_script("tap-object Canvas/Btn\nwait 0.02\ntap-object Rock\n").commands);
  std::vector<InputEvent> ev;
  std::vector<Vec2> downs;
  while (driver.next_frame(s.engine, ev)) {
    // Only presses are collected, since the driver also emits other events such as the release.
    for (const InputEvent& e : ev)
      if (e.type == InputEvent::Type::PointerDown) downs.push_back(e.position);
    s.engine.step(1.0 / 60, ev);
  }
  ASSERT_TRUE(driver.error().empty()) << driver.error();
  ASSERT_EQ(downs.size(), 2u);
  EXPECT_EQ(downs[0], Vec2(640, 90));   // the middle of 60..120, not the pivot at 60
  EXPECT_EQ(downs[1], Vec2(740, 410));  // the collider's middle, one unit right and half up

  nlohmann::json dump = nlohmann::json::parse(dump_json(s.engine));
  // Finding the button ends the test through the return below, so reaching the end of the loop
  // means failure. A check added after the loop would not run on success.
  for (const auto& o : dump["objects"])
    if (o["path"] == "Canvas/Btn") {
      const auto& r = o["rect"];
      EXPECT_NEAR(r["x"].get<double>(), 540, 0.01);
      EXPECT_NEAR(r["y"].get<double>(), 60, 0.01);
      EXPECT_NEAR(r["width"].get<double>(), 200, 0.01);
      EXPECT_NEAR(r["height"].get<double>(), 60, 0.01);
      return;
    }
  ADD_FAILURE() << "no Canvas/Btn in the dump";
}

// 02/30 has a valid month and a day under 32, so the refusal shows that the day is checked against
// its month. Both separators are accepted, and 1-2 comes back padded as 01/02.
TEST(ScriptDriving, DateSetsTheLocalDayAndABadDateIsRefused) {
  EXPECT_FALSE(parse_script("date 13/01\n").ok());
  EXPECT_FALSE(parse_script("date 02/30\n").ok());
  EXPECT_FALSE(parse_script("date tomorrow\n").ok());
  Engine engine;
  auto s = parse_script("date 12/31\nwait 0.02\ndate 1-2\n");
  ASSERT_TRUE(s.ok()) << s.error;
  ScriptDriver driver(s.commands);
  std::vector<InputEvent> ev;
  ASSERT_TRUE(driver.next_frame(engine, ev));
  // No step has run yet: the date takes effect inside next_frame(), and the second date still
  // waits behind the wait command.
  EXPECT_EQ(LocalDate::format(LocalDate::today()), "12/31");
  while (driver.next_frame(engine, ev)) engine.step(1.0 / 60, ev);
  EXPECT_EQ(LocalDate::format(LocalDate::today()), "01/02");
  // The fixed day is held outside the engine and would outlast this test, so it is cleared for
  // those that follow.
  LocalDate::set(std::nullopt);
  EXPECT_FALSE(LocalDate::fixed().has_value());
}
