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

TEST(UiRectTransformTest, ZeroScaleHitsNothing) {
  UiScene s;
  auto& img = s.image("Dot", {0, 0}, {100, 100});
  img.transform().set_local_scale({0.4f, 0.4f, 0});
  EXPECT_TRUE(img.rect_transform().contains_world_point({0.1f, 0.1f}));
  img.transform().set_local_scale({0, 0, 0});
  EXPECT_FALSE(img.rect_transform().contains_world_point({0, 0}));
}

}  // namespace
