/*
 * Checks where canvas objects land on the screen and what they put in the draw list. The tests
 * build a fresh UiScene, place rectangles or graphics under its canvas, and run a frame so that
 * the Transforms catch up with the layout. Placement is then read by projecting a Transform's
 * world position through the main camera, and drawing is read from collect_draw_list. Expected
 * sizes rest on one scale: 100 canvas units make one world unit.
 */
#include <gtest/gtest.h>

#include "platform/ui/canvas.hpp"
#include "platform/ui/rich_text.hpp"
#include "platform/ui/text.hpp"
#include "ui_test_scene.hpp"

namespace {
using namespace platform;
using uitest::UiScene;

// Screen height sets the scale and width follows from it. For 2560x1440 the scale is 1440 / 720 =
// 2 pixels per unit, so the canvas is 2560 / 2 = 1280 units wide, and a mark 50 units in from the
// corner is expected at pixel (2460, 1340).
TEST(UiCanvasTest, CanvasUnitsMapToWorldThroughTheMainCameraAtTwoScreenSizes) {
  struct Case {
    int w, h;
    float canvas_width, pixels_per_unit;
  };
  // Matching the height: the canvas is always 720 units high; a 4:3 screen gives a narrow canvas.
  for (Case c : {Case{1280, 720, 1280, 1}, Case{960, 720, 960, 1}, Case{2560, 1440, 1280, 2}}) {
    SCOPED_TRACE(c.w);
    UiScene s;
    s.engine.screen().resize(c.w, c.h);
    // With the camera off the origin, the mark projects to the right pixel only if the canvas has
    // followed the camera there.
    s.camera_object.transform().set_position({3, -1, 0});
    // A mark 50 units in from the top-right corner.
    auto& mark = s.engine.create_object("Mark", &s.canvas_object);
    auto& rt = mark.add_component<RectTransform>();
    rt.set_anchors({1, 1}, {1, 1});
    rt.set_anchored_position({-50, -50});
    s.frame();
    EXPECT_NEAR(s.canvas.width(), c.canvas_width, 1e-3f);
    EXPECT_NEAR(s.canvas.height(), 720, 1e-3f);
    Vec2 at = Camera::main()->world_to_screen_point(mark.transform().position());
    EXPECT_NEAR(at.x, float(c.w) - 50 * c.pixels_per_unit, 1e-2f);
    EXPECT_NEAR(at.y, float(c.h) - 50 * c.pixels_per_unit, 1e-2f);
  }
}

TEST(UiCanvasTest, AnchoredMarkFollowsAScreenResize) {
  UiScene s;
  auto& mark = s.engine.create_object("Mark", &s.canvas_object);
  auto& rt = mark.add_component<RectTransform>();
  rt.set_anchors({1, 0}, {1, 0});
  rt.set_anchored_position({-10, 10});
  // This frame places the mark for the 1280-wide screen, so the resize below has to move a mark
  // that already has a place: from x 1270 to 1600 - 10 = 1590.
  s.frame();
  s.engine.screen().resize(1600, 720);
  s.frame();
  Vec2 at = Camera::main()->world_to_screen_point(mark.transform().position());
  EXPECT_NEAR(at.x, 1590, 1e-2f);
  EXPECT_NEAR(at.y, 10, 1e-2f);
  // The anchored position is the input of the layout, so a resize must leave it as it was set.
  EXPECT_EQ(rt.anchored_position(), (Vec2{-10, 10}));
}

TEST(UiCanvasTest, LaterSiblingsDrawOnTopAndCanvasSortingOrdersCanvases) {
  UiScene s;
  s.image("Back", {0, 0}, {100, 100});
  auto& panel = s.engine.create_object("Panel", &s.canvas_object);
  // The panel has a rectangle but no graphic, so it adds no draw item itself; it counts through
  // its place among the siblings, which its children draw at.
  panel.add_component<RectTransform>();
  s.image("PanelBg", {0, 0}, {50, 50}, &panel);
  auto& label = s.engine.create_object("Label", &panel);
  label.add_component<Text>().set_text("hello");
  s.image("Front", {0, 0}, {10, 10});
  // A hidden image and a disabled one draw nothing.
  s.image("Hidden", {0, 0}, {10, 10}).game_object().set_active(false);
  s.image("Off", {0, 0}, {10, 10}).enabled = false;
  // Move "Back" after "Panel": the order of children decides, not creation.
  s.canvas_object.find("Back")->transform().set_sibling_index(1);

  auto& dialog_object = s.engine.create_object("DialogCanvas");
  auto& dialog = dialog_object.add_component<Canvas>();
  dialog.sorting_order = 5;
  s.image("DialogBg", {0, 0}, {10, 10}, &dialog_object);
  s.frame();

  auto items = collect_draw_list(s.engine);
  std::vector<std::string> order;
  // Texts are identified by their string and images by their world width. Front and DialogBg share
  // the width 10, so the sorting order checked below tells them apart.
  for (const DrawItem& d : items) order.push_back(d.kind == DrawItem::Kind::Text ? d.text : std::to_string(d.size.x));
  // Panel (50), its label, Back (100), Front (10), then the other canvas (10).
  ASSERT_EQ(order.size(), 5u);
  // std::to_string gives a float six decimals, here something near "0.500000", so just the start
  // is compared and the number itself is checked with a tolerance.
  EXPECT_EQ(order[0].substr(0, 2), "0.");  // 50 units are 0.5 world units
  EXPECT_NEAR(items[0].size.x, 0.5f, 1e-5f);
  EXPECT_EQ(order[1], "hello");
  EXPECT_NEAR(items[2].size.x, 1.0f, 1e-5f);
  EXPECT_NEAR(items[3].size.x, 0.1f, 1e-5f);
  EXPECT_EQ(items[4].sorting_order, 5);
  // The loop stops before item 4, which belongs to the other canvas and is placed by its sorting
  // order rather than by sequence.
  for (std::size_t i = 1; i < 4; ++i) EXPECT_LT(items[i - 1].sequence, items[i].sequence);
  EXPECT_EQ(items[0].sorting_layer, SortingLayers::value_of("GUI"));
}

TEST(UiCanvasTest, ImageNativeSizeFillAndAlpha) {
  UiScene s;
  auto sprite = std::make_shared<Sprite>();
  sprite->name = "coin";
  sprite->size = {0.8f, 0.4f};
  auto& img = s.image("Icon", {100, 0}, {10, 10});
  img.sprite = sprite;
  img.set_native_size();
  // The native size is the sprite's world size in canvas units: 0.8 * 100 = 80 by 0.4 * 100 = 40.
  // It replaces the 10x10 the image was made with.
  EXPECT_EQ(img.rect_transform().size(), (Vec2{80, 40}));
  img.type = Image::Type::Filled;
  // The fill amount is held at 1 at the top, so 1.5 reads back as 1.
  img.set_fill_amount(1.5f);
  EXPECT_FLOAT_EQ(img.fill_amount(), 1);
  img.set_fill_amount(0.25f);
  img.set_alpha(0.5f);
  s.frame();
  auto items = collect_draw_list(s.engine);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].kind, DrawItem::Kind::Sprite);
  EXPECT_NEAR(items[0].size.x, 0.8f, 1e-5f);  // native size draws at the sprite's world size
  EXPECT_NEAR(items[0].position.x, 1.0f, 1e-5f);
  EXPECT_FLOAT_EQ(items[0].fill_amount, 0.25f);
  EXPECT_FLOAT_EQ(items[0].color.a, 0.5f);
}

TEST(UiCanvasTest, RichTextKeepsRawTextAndGivesPlainTextAndRuns) {
  UiScene s;
  auto& go = s.engine.create_object("Time", &s.canvas_object);
  auto& rt = go.add_component<RichText>();
  // The last "<b" has no closing bracket, so it is no tag and must survive as plain text, while
  // the real tags vanish from plain_text().
  rt.set_text("<color=#ff0000>12</color> <b>s</b><size=20>!</size> a<b c");
  EXPECT_EQ(rt.text(), "<color=#ff0000>12</color> <b>s</b><size=20>!</size> a<b c");
  EXPECT_EQ(rt.plain_text(), "12 s! a<b c");
  auto runs = rt.runs();
  // Four runs are certain: "12", the space, the bold "s" and the "!" at size 20. How the tail is
  // split is left open.
  ASSERT_GE(runs.size(), 4u);
  EXPECT_EQ(runs[0].text, "12");
  EXPECT_EQ(runs[0].color, Color::rgb(255, 0, 0));
  EXPECT_EQ(runs[1].text, " ");
  EXPECT_TRUE(runs[2].bold);
  EXPECT_FLOAT_EQ(runs[3].size, 20);
  rt.set_alpha(0.5f);
  s.frame();
  auto items = collect_draw_list(s.engine);
  // However many runs the text has, it makes one draw item, which carries the plain text.
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].text, "12 s! a<b c");
  EXPECT_FLOAT_EQ(items[0].color.r, 1);
  EXPECT_FLOAT_EQ(items[0].color.a, 0.5f);  // a fade reaches tagged text too
}

}  // namespace
