/*
 * Checks the world rectangle and the draw item that a SpriteRenderer yields from its transform,
 * sprite and flip flags. The bounds tests read world_bounds() directly, while the last one hands
 * the engine to collect_draw_list() and inspects the result. No test steps the engine, so these
 * values have to follow the fields as soon as they are set. Sprites carry just a name, a size and
 * a pivot, which is enough for both paths.
 */
#include "platform/graphics/sprite_renderer.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/engine.hpp"

namespace {
using namespace platform;

SpritePtr make_sprite(Vec2 size, Vec2 pivot) {
  auto s = std::make_shared<Sprite>();
  s->name = "fish";
  s->size = size;
  s->pivot = pivot;
  return s;
}

// The tolerance is needed by the quarter turn, where the sine and cosine of 90 degrees in floats
// need not give exact corners.
void expect_rect(Rect got, Rect want) {
  EXPECT_NEAR(got.x, want.x, 1e-4f);
  EXPECT_NEAR(got.y, want.y, 1e-4f);
  EXPECT_NEAR(got.width, want.width, 1e-4f);
  EXPECT_NEAR(got.height, want.height, 1e-4f);
}

struct BoundsCase {
  const char* name;
  Vec2 pivot;
  Vec3 scale;
  float rotation;
  bool flip_x, flip_y;
  Rect want;
};

// With the pivot at the lower left the sprite covers x 10 to 12, and mirrored about the pivot it
// covers 8 to 10. The quarter turn is counter-clockwise: corner (2, 0) goes to (0, 2) and (0, 1)
// to (-1, 0), giving x 9 to 10 and y 5 to 7.
TEST(SpriteRendererTest, WorldBoundsFollowPivotScaleFlipsAndRotation) {
  // A 2 x 1 sprite at (10, 5); the pivot at the lower left makes mirroring visible.
  const BoundsCase cases[] = {
      {"centred", {0.5f, 0.5f}, {1, 1, 1}, 0, false, false, {9, 4.5f, 2, 1}},
      {"lower-left pivot", {0, 0}, {1, 1, 1}, 0, false, false, {10, 5, 2, 1}},
      {"scaled, z zero", {0, 0}, {2, 3, 0}, 0, false, false, {10, 5, 4, 3}},
      {"negative x scale mirrors", {0, 0}, {-1, 1, 1}, 0, false, false, {8, 5, 2, 1}},
      {"flip_x mirrors", {0, 0}, {1, 1, 1}, 0, true, false, {8, 5, 2, 1}},
      {"flip_x and negative scale cancel", {0, 0}, {-1, 1, 1}, 0, true, false, {10, 5, 2, 1}},
      {"flip_y mirrors", {0, 0}, {1, 1, 1}, 0, false, true, {10, 4, 2, 1}},
      {"quarter turn", {0, 0}, {1, 1, 1}, 90, false, false, {9, 5, 1, 2}},
      {"zero scale", {0.5f, 0.5f}, {0, 0, 0}, 0, false, false, {10, 5, 0, 0}},
  };
  for (const auto& c : cases) {
    // Failures are reported from inside expect_rect, so the trace is what tells which row failed.
    SCOPED_TRACE(c.name);
    Engine engine;
    auto& go = engine.create_object("Fish");
    go.transform().set_position({10, 5, 0});
    go.transform().set_local_scale(c.scale);
    go.transform().set_rotation_z(c.rotation);
    auto& r = go.add_component<SpriteRenderer>();
    r.sprite = make_sprite({2, 1}, c.pivot);
    r.flip_x = c.flip_x;
    r.flip_y = c.flip_y;
    expect_rect(r.world_bounds(), c.want);
  }
}

TEST(SpriteRendererTest, BoundsUseParentScaleAndDrawSizeOverride) {
  Engine engine;
  auto& parent = engine.create_object("Tank");
  parent.transform().set_local_scale({2, 2, 1});
  auto& go = engine.create_object("Fish", &parent);
  auto& r = go.add_component<SpriteRenderer>();
  r.sprite = make_sprite({2, 1}, {0.5f, 0.5f});
  expect_rect(r.world_bounds(), {-2, -1, 4, 2});
  // The override replaces the sprite's 2 x 1 size but is still scaled by the parent, so 1 x 1
  // becomes 2 x 2.
  r.draw_size = Vec2{1, 1};
  expect_rect(r.world_bounds(), {-1, -1, 2, 2});
  // Without a sprite the bounds are empty, even though draw_size is still set.
  r.sprite = nullptr;
  EXPECT_EQ(r.world_bounds(), Rect{});
}

TEST(SpriteRendererTest, CollectsOneWorldItemWithSortingAndTint) {
  Engine engine;
  auto& go = engine.create_object("Coin");
  go.transform().set_position({1, 2, 0});
  go.transform().set_local_scale({-0.5f, 0.5f, 1});
  auto& r = go.add_component<SpriteRenderer>();
  r.sprite = make_sprite({2, 2}, {0.5f, 0.5f});
  r.sorting_layer = "GUI";
  r.sorting_order = 9999;
  r.hue_shift = 0.25f;
  r.set_alpha(0.5f);
  auto items = collect_draw_list(engine);
  ASSERT_EQ(items.size(), 1u);
  const DrawItem& d = items[0];
  EXPECT_EQ(d.kind, DrawItem::Kind::Sprite);
  EXPECT_EQ(d.sprite, r.sprite);
  EXPECT_EQ(d.position, (Vec2{1, 2}));
  // The item's size is a magnitude: 2 times -0.5 gives 1, and the sign of the scale goes into
  // flip_x instead.
  EXPECT_EQ(d.size, (Vec2{1, 1}));
  EXPECT_TRUE(d.flip_x);
  EXPECT_FALSE(d.flip_y);
  EXPECT_EQ(d.sorting_layer, SortingLayers::value_of("GUI"));
  EXPECT_EQ(d.sorting_order, 9999);
  EXPECT_FLOAT_EQ(d.color.a, 0.5f);
  EXPECT_FLOAT_EQ(d.hue_shift, 0.25f);

  r.enabled = false;
  EXPECT_TRUE(collect_draw_list(engine).empty());
  // Enabled again first, so that the next empty list can come only from the inactive object.
  r.enabled = true;
  go.set_active(false);
  EXPECT_TRUE(collect_draw_list(engine).empty());
}

}  // namespace
