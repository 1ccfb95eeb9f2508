#include "platform/ui/rect_transform.hpp"

#include <gtest/gtest.h>

#include "ui_test_scene.hpp"

namespace {
using namespace platform;
using uitest::UiScene;

TEST(UiRectTransformTest, AnchoredPositionAndTransformStayConsistentBothWays) {
  UiScene s;
  s.frame();
  // A panel stretched over the canvas's top half, and a mark in its lower-left corner.
  auto& panel = s.engine.create_object("Panel", &s.canvas_object);
  auto& prt = panel.add_component<RectTransform>();
  prt.set_anchors({0, 0.5f}, {1, 1});
  prt.set_size_delta({0, 0});
  prt.set_anchored_position({0, 0});
  EXPECT_EQ(prt.size(), (Vec2{1280, 360}));
  auto& mark = s.engine.create_object("Mark", &panel);
  auto& rt = mark.add_component<RectTransform>();
  rt.set_anchors({0, 0}, {0, 0});
  rt.set_size_delta({20, 20});

  // Anchored -> world, at once.
  rt.set_anchored_position({100, 40});
  Vec3 w = mark.transform().position();
  EXPECT_NEAR(w.x, (-640 + 100) * 0.01f, 1e-5f);
  EXPECT_NEAR(w.y, (0 + 40) * 0.01f, 1e-5f);
  auto corners = rt.world_corners();
  EXPECT_NEAR(corners[0].x, (-640 + 90) * 0.01f, 1e-5f);
  EXPECT_NEAR(corners[2].y, (50) * 0.01f, 1e-5f);

  // World (as game code sets a UI object's world x) -> anchored, with no layout pass between.
  mark.transform().set_position({1.0f, w.y, 0});
  EXPECT_NEAR(rt.anchored_position().x, 640 + 100, 1e-3f);
  EXPECT_NEAR(rt.anchored_position().y, 40, 1e-3f);
  // And the Transform keeps that place through later frames.
  s.frame();
  EXPECT_NEAR(mark.transform().position().x, 1.0f, 1e-5f);

  // A changed pivot keeps the anchored position: the rectangle moves round the pivot.
  rt.set_pivot({0, 0});
  EXPECT_NEAR(rt.anchored_position().x, 740, 1e-3f);
  EXPECT_NEAR(rt.world_rect().x, 1.0f, 1e-5f);
}

// Layout is redone only for what changed; each kind of change must still reach the rectangles
// that depend on it, however deep.
TEST(UiRectTransformTest, ChangesReachEveryRectangleBelowThem) {
  UiScene s;
  // A panel stretched across the canvas, a tab on its right edge, a bar stretched inside the tab.
  auto& panel = s.engine.create_object("Panel", &s.canvas_object);
  auto& prt = panel.add_component<RectTransform>();
  prt.set_anchors({0, 0}, {1, 1});
  prt.set_size_delta({-80, -80});
  auto& tab = s.engine.create_object("Tab", &panel);
  auto& trt = tab.add_component<RectTransform>();
  trt.set_anchors({1, 0.5f}, {1, 0.5f});
  trt.set_size_delta({100, 50});
  trt.set_anchored_position({-50, 0});
  auto& bar = s.engine.create_object("Bar", &tab);
  auto& brt = bar.add_component<RectTransform>();
  brt.set_anchors({0, 0}, {1, 1});
  brt.set_size_delta({-10, -10});
  s.frame();
  auto tab_x = [&] { return tab.transform().position().x * 100; };  // canvas units: 100 per world unit
  EXPECT_NEAR(tab_x(), 600 - 50, 1e-2f);

  // A new screen size: the deepest rectangle is current when asked, before any frame, and the
  // tab follows the panel's new right edge at the next frame.
  s.engine.screen().resize(1600, 720);
  EXPECT_EQ(brt.size(), (Vec2{90, 40}));
  EXPECT_NEAR(prt.size().x, 1600 - 80, 1e-3f);
  s.frame();
  EXPECT_NEAR(tab_x(), 760 - 50, 1e-2f);

  // The panel narrowed by code: the tab follows its edge.
  prt.set_size_delta({-280, -80});
  s.frame();
  EXPECT_NEAR(tab_x(), 660 - 50, 1e-2f);

  // The tab moved through its Transform (as a tween does), then the panel widened a frame
  // later: the tab keeps the place it was moved to relative to the edge.
  tab.transform().set_local_position({600, 0, 0});  // 60 units left of the edge at 660
  s.frame();
  prt.set_size_delta({-80, -80});
  s.frame();
  EXPECT_NEAR(tab_x(), 760 - 60, 1e-2f);
  EXPECT_NEAR(trt.anchored_position().x, -60, 1e-2f);

  // Given a new parent without moving: it lays out against the new parent's rectangle.
  auto& strip = s.engine.create_object("Strip", &s.canvas_object);
  auto& srt = strip.add_component<RectTransform>();
  srt.set_size_delta({400, 100});
  tab.transform().set_parent(&strip.transform(), false);
  s.frame();
  EXPECT_NEAR(tab_x(), 200 - 60, 1e-2f);
  EXPECT_EQ(brt.size(), (Vec2{90, 40}));
  srt.set_size_delta({200, 100});
  trt.set_size_delta({40, 50});
  EXPECT_EQ(brt.size(), (Vec2{30, 40}));
  s.frame();
  EXPECT_NEAR(tab_x(), 100 - 60, 1e-2f);
  // A stretched rectangle given a new parent takes its size from it.
  bar.transform().set_parent(&strip.transform(), false);
  EXPECT_EQ(brt.size(), (Vec2{190, 90}));

  // The root canvas stays in front of the camera: moved by code, it is put back; the camera
  // moved, it follows.
  s.canvas_object.transform().set_position({5, 5, 0});
  s.frame();
  EXPECT_EQ(s.canvas_object.transform().position(), (Vec3{0, 0, 0}));
  s.camera_object.transform().set_position({2, 1, -10});
  s.frame();
  EXPECT_NEAR(s.canvas_object.transform().position().x, 2, 1e-5f);
  EXPECT_NEAR(tab_x(), 200 + 100 - 60, 1e-2f);
}

TEST(UiRectTransformTest, ZeroScaleHitsNothing) {
  UiScene s;
  auto& img = s.image("Dot", {0, 0}, {100, 100});
  img.transform().set_local_scale({0.4f, 0.4f, 0});
  EXPECT_TRUE(img.rect_transform().contains_world_point({0.1f, 0.1f}));
  img.transform().set_local_scale({0, 0, 0});
  EXPECT_FALSE(img.rect_transform().contains_world_point({0, 0}));
}

}  // namespace
