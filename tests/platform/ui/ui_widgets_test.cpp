/*
 * Exercises toggles, input fields and scroll views the way a player uses them, by pointer, text
 * and key events sent through engine frames, and also through their setters. Listeners record what
 * they hear, so the tests check both the resulting state and how often a change was announced.
 * Setters ending in without_notify change the state but must leave those records untouched.
 * FieldScene and ScrollScene build the larger setups and run one frame before a test begins.
 */
#include <gtest/gtest.h>

#include "platform/ui/button.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/input_field.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/toggle.hpp"
#include "platform/ui/toggle_group.hpp"
#include "ui_test_scene.hpp"

namespace {
using namespace platform;
using uitest::UiScene;
using Type = InputEvent::Type;

TEST(UiToggleTest, NotifyOnlyOnChangeAndNotWithoutNotify) {
  UiScene s;
  auto& bg = s.image("DisplayName", {0, 0}, {60, 60});
  auto& check = s.image("Checkmark", {0, 0}, {40, 40}, &bg.game_object());
  auto& cross = s.image("Cross", {0, 0}, {40, 40}, &bg.game_object());
  auto& t = bg.game_object().add_component<Toggle>();
  t.graphic_on = &check;
  t.graphic_off = &cross;
  std::vector<bool> heard;
  // No listener is bound yet, but the graphics must follow this call too: the check mark is shown
  // and the cross hidden from here on.
  t.set_is_on_without_notify(true);  // the game sets the saved value before binding
  t.on_value_changed.add_listener([&](bool on) { heard.push_back(on); });
  EXPECT_TRUE(check.enabled);
  EXPECT_FALSE(cross.enabled);
  t.set_is_on(true);  // no change, no call
  EXPECT_TRUE(heard.empty());
  s.frame();
  // The press lands on the check mark, a child image without a Toggle of its own, and has to reach
  // the Toggle on its parent.
  s.tap(UiScene::screen({0, 0}));  // the check mark is over the toggle's image: still the toggle
  EXPECT_EQ(heard, (std::vector<bool>{false}));
  EXPECT_FALSE(check.enabled);
  EXPECT_TRUE(cross.enabled);
  t.set_is_on_without_notify(true);
  EXPECT_EQ(heard.size(), 1u);
  EXPECT_TRUE(check.enabled);
}

TEST(UiToggleTest, GroupKeepsOneOn) {
  UiScene s;
  auto& group = s.canvas_object.add_component<ToggleGroup>();
  auto& a = s.image("A", {-100, 0}, {50, 50}).game_object().add_component<Toggle>();
  auto& b = s.image("B", {100, 0}, {50, 50}).game_object().add_component<Toggle>();
  a.set_group(&group);
  b.set_group(&group);
  a.set_is_on(true);
  int a_off = 0;
  // Bound after A was switched on, this adds 1 when A goes off and 0 when it goes on. Tapping B
  // must therefore bring it to exactly 1.
  a.on_value_changed.add_listener([&](bool on) { a_off += !on; });
  s.frame();
  s.tap(UiScene::screen({100, 0}));
  EXPECT_TRUE(b.is_on());
  EXPECT_FALSE(a.is_on());
  EXPECT_EQ(a_off, 1);
  // Without the group, a tap on a toggle that is on would switch it off, as in the test above.
  s.tap(UiScene::screen({100, 0}));  // the only one on stays on
  EXPECT_TRUE(b.is_on());
  EXPECT_EQ(group.active_toggle(), &b);
}

// The members build on one another in declaration order: the label is a child of the box, and the
// field is added to the box's object. The listeners capture this, so the fixture must not be
// moved.
struct FieldScene {
  UiScene s;
  Image& box = s.image("InputField", {0, 0}, {300, 60});
  Text& label = s.engine.create_object("Text", &box.game_object()).add_component<Text>();
  InputField& field = box.game_object().add_component<InputField>();
  std::vector<std::string> changes, ends;
  FieldScene() {
    field.text_component = &label;
    field.on_value_changed.add_listener([this](const std::string& t) { changes.push_back(t); });
    field.on_end_edit.add_listener([this](const std::string& t) { ends.push_back(t); });
    s.frame();
  }
  // Text and key events carry no useful position; the field with the focus receives them. Every
  // call is a frame of its own.
  void type(const std::string& text) { s.frame({InputEvent{Type::Text, 0, {}, text}}); }
  void key(const std::string& name) { s.frame({InputEvent{Type::Key, 0, {}, name}}); }
};

TEST(UiInputFieldTest, ClickFocusesTypingEditsReturnEnds) {
  FieldScene f;
  f.type("ignored");  // not focused yet
  EXPECT_EQ(f.field.text(), "");
  f.s.tap(UiScene::screen({0, 0}));
  ASSERT_TRUE(f.field.focused());
  f.type("Bob\x01");  // control characters are dropped
  f.type("é");
  // In UTF-8 "é" is the bytes C3 A9. Removing just the last byte would leave a broken sequence in
  // the text.
  f.key("Backspace");  // removes the whole two-byte character
  f.type("!");
  EXPECT_EQ(f.field.text(), "Bob!");
  EXPECT_EQ(f.label.text(), "Bob!");
  // One call for each edit, not for each character: typing "Bob" in one event is announced once.
  EXPECT_EQ(f.changes, (std::vector<std::string>{"Bob", "Bobé", "Bob", "Bob!"}));
  f.key("Return");
  EXPECT_FALSE(f.field.focused());
  EXPECT_EQ(f.ends, (std::vector<std::string>{"Bob!"}));
  // Return took the focus away, so this typing must not reach the field.
  f.type("more");
  EXPECT_EQ(f.field.text(), "Bob!");
}

TEST(UiInputFieldTest, LimitPressElsewhereAndNonInteractable) {
  FieldScene f;
  f.field.character_limit = 4;
  f.field.set_text("abcdef");  // the limit holds for set text too
  EXPECT_EQ(f.field.text(), "abcd");
  // The silent setter replaces "abcd" with "ab" and leaves the recorded changes at one entry.
  f.field.set_text_without_notify("ab");
  EXPECT_EQ(f.changes, (std::vector<std::string>{"abcd"}));
  f.s.tap(UiScene::screen({0, 0}));
  // The field holds "ab" with a limit of 4, so there is room for two more characters: "x" and "y"
  // go in and "z" is dropped.
  f.type("xyz");
  EXPECT_EQ(f.field.text(), "abxy");
  // The box reaches 150 units sideways and 30 up or down from the centre, so (500, 300) is well
  // outside it.
  f.s.tap(UiScene::screen({500, 300}));  // a press elsewhere ends the edit
  EXPECT_FALSE(f.field.focused());
  EXPECT_EQ(f.ends, (std::vector<std::string>{"abxy"}));
  f.field.set_interactable(false);
  f.s.tap(UiScene::screen({0, 0}));
  EXPECT_FALSE(f.field.focused());
}

TEST(UiInputFieldTest, AFieldFocusedByCodeTakesTheTypingFromTheOneBefore) {
  FieldScene f;
  Image& other = f.s.image("Other", {0, 100}, {300, 60});
  InputField& second = other.game_object().add_component<InputField>();
  f.s.frame();
  f.field.focus();  // as a dialog does when it opens
  f.type("Ann");
  EXPECT_EQ(f.field.text(), "Ann");
  // Taking the focus ends the first field's edit just as a press elsewhere would: its on_end_edit
  // fires with "Ann", and later typing goes to the second field.
  second.focus();
  EXPECT_FALSE(f.field.focused());
  EXPECT_EQ(f.ends, (std::vector<std::string>{"Ann"}));
  f.type("Bo");
  EXPECT_EQ(second.text(), "Bo");
  EXPECT_EQ(f.field.text(), "Ann");
}

// A 200-unit-high viewport over 500 units of content, which leaves 300 units to scroll. The
// content hangs from the viewport's top edge by its top pivot, so its anchored y equals the
// distance scrolled: 0 at the top, 300 at the bottom.
struct ScrollScene {
  UiScene s;
  Image& view = s.image("ScrollView", {0, 0}, {200, 200});
  GameObject& content = s.engine.create_object("Content", &view.game_object());
  ScrollRect& scroll = view.game_object().add_component<ScrollRect>();
  std::vector<Image*> rows;
  ScrollScene() {
    auto& rt = content.add_component<RectTransform>();
    rt.set_anchors({0, 1}, {1, 1});
    rt.set_pivot({0.5f, 1});
    rt.set_size_delta({0, 500});
    rt.set_anchored_position({0, 0});
    for (int i = 0; i < 5; ++i) {
      auto& row = s.image("Row" + std::to_string(i), {0, -50 - 100.f * float(i)}, {180, 90}, &content);
      // With the anchor at the content's top edge, row i has its centre 50 + 100 * i units below
      // that edge. Rows are 90 high, which leaves gaps of 10.
      row.rect_transform().set_anchors({0.5f, 1}, {0.5f, 1});
      row.rect_transform().set_anchored_position({0, -50 - 100.f * float(i)});
      rows.push_back(&row);
    }
    scroll.content = &rt;
    s.frame();
  }
};

TEST(UiScrollRectTest, DragScrollsWithinRangeAndCancelsTheClick) {
  ScrollScene sc;
  auto& row_button = sc.rows[0]->game_object().add_component<Button>();
  int clicks = 0;
  row_button.on_click.add_listener([&] { ++clicks; });
  EXPECT_NEAR(sc.scroll.vertical_normalized_position(), 1, 1e-4f);  // at the top
  // Canvas point (0, 50) is the centre of row 0 while the content is at the top, so the press
  // starts on the button and the drag has to take it over.
  Vec2 start = UiScene::screen({0, 50});
  sc.s.press(start);
  sc.s.move(start + Vec2{0, 100});
  sc.s.release(start + Vec2{0, 100});
  EXPECT_EQ(clicks, 0);
  EXPECT_NEAR(sc.content.get_component<RectTransform>()->anchored_position().y, 100, 1e-2f);
  // Position 1 is the top and 0 the bottom. 100 of the 300 units are scrolled, so about 0.667 is
  // left.
  EXPECT_NEAR(sc.scroll.vertical_normalized_position(), 1 - 100.f / 300, 1e-4f);
  // Dragging far past the end stops at the bottom.
  sc.s.press(start);
  sc.s.move(start + Vec2{0, 1000});
  sc.s.release(start + Vec2{0, 1000});
  // The drag asks for 1000 units beyond the 100 already scrolled, but the content stops at 300.
  EXPECT_NEAR(sc.scroll.vertical_normalized_position(), 0, 1e-4f);
  sc.scroll.set_vertical_normalized_position(1);
  EXPECT_NEAR(sc.content.get_component<RectTransform>()->anchored_position().y, 0, 1e-2f);
  // A tap without moving still clicks the row.
  sc.s.tap(UiScene::screen({0, 50}));
  EXPECT_EQ(clicks, 1);
}

TEST(UiScrollRectTest, ContentIsClippedToTheViewportForDrawingAndPresses) {
  ScrollScene sc;
  auto items = collect_draw_list(sc.s.engine);
  // Rows 2 to 4 lie wholly below the viewport and are still listed; the clip rectangle is what
  // keeps them from showing.
  ASSERT_EQ(items.size(), 6u);  // the view and five rows
  Rect view = sc.view.rect_transform().world_rect();
  // Item 0 is the view's own image, so the clip checks start with the first row.
  for (std::size_t i = 1; i < items.size(); ++i) {
    ASSERT_TRUE(items[i].clip.has_value());
    EXPECT_NEAR(items[i].clip->y, view.y, 1e-5f);
    EXPECT_NEAR(items[i].clip->height, view.height, 1e-5f);
  }
  // Row 3 lies below the viewport: a press there does not reach it.
  auto& hidden = sc.rows[3]->game_object().add_component<Button>();
  int clicks = 0;
  hidden.on_click.add_listener([&] { ++clicks; });
  // Row 3 is centred at canvas y 100 - 350 = -250, which is screen point (640, 110). That is on
  // the screen but below the viewport's lower edge at canvas y -100, so clipping alone must stop
  // the press.
  Vec2 row3 = Camera::main()->world_to_screen_point(sc.rows[3]->transform().position());
  sc.s.tap(row3);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(EventSystem::pointer_over_object(), nullptr);
}

}  // namespace
