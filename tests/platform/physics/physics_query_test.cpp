// Point queries: the collider drawn on top wins, and changes to colliders count at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/circle_collider_2d.hpp"
#include "platform/core/dump_fields.hpp"
#include "platform/core/engine.hpp"
#include "platform/physics/physics_2d.hpp"
#include "platform/graphics/renderer.hpp"

namespace platform {
namespace {

// The Physics2D queries take no engine argument, yet they search the engine held here.
struct Scene {
  Engine engine;
  // A null layer adds no renderer, and the order is then ignored. With no position set, the unit
  // circles all lie on the origin, so sorting alone decides which one a point near it hits.
  Collider2D& add(const std::string& name, const char* layer, int order, GameObject* parent = nullptr) {
    GameObject& go = engine.create_object(name, parent);
    if (layer) {
      auto& r = go.add_component<Renderer>();
      r.sorting_layer = layer;
      r.sorting_order = order;
    }
    return go.add_component<CircleCollider2D>(1.f);
  }
};

std::vector<std::string> names(const std::vector<Collider2D*>& cs) {
  std::vector<std::string> out;
  for (auto* c : cs) out.push_back(c->game_object().name());
  return out;
}

// The layer outranks the order: Background at 500 is still below Game at 5. Within a layer the
// higher order wins, and on a tie the collider added later comes first. A collider with no
// renderer on itself or a parent comes last.
TEST(PointQuery, DrawnOnTopFirst) {
  Scene s;
  s.add("NoRenderer", nullptr, 0);
  s.add("GameHigh", "Game", 10);
  s.add("Background", "Background", 500);
  s.add("GameLow", "Game", 5);
  s.add("GameHighLater", "Game", 10);
  // A child without a renderer sorts by its parent's.
  GameObject& panel = s.engine.create_object("Panel");
  panel.add_component<Renderer>().sorting_layer = "GUI";
  s.add("InPanel", nullptr, 0, &panel);

  std::vector<std::string> top_down{"InPanel", "GameHighLater", "GameHigh", "GameLow", "Background", "NoRenderer"};
  EXPECT_EQ(names(Physics2D::overlap_point_all({0.5f, 0})), top_down);
  EXPECT_EQ(Physics2D::overlap_point({0.5f, 0})->game_object().name(), "InPanel");
  EXPECT_EQ(Physics2D::raycast_point({0.5f, 0})->game_object().name(), "InPanel");
  EXPECT_EQ(Physics2D::overlap_point({5, 0}), nullptr);
  EXPECT_TRUE(Physics2D::overlap_point_all({5, 0}).empty());
}

TEST(PointQuery, DisableDeactivateDestroyCountAtOnce) {
  Scene s;
  Collider2D& bottom = s.add("Bottom", "Game", 0);
  Collider2D& middle = s.add("Middle", "Game", 1);
  Collider2D& top = s.add("Top", "Game", 2);
  // After this frame no more are run, so each change below has to reach the queries without a
  // step.
  s.engine.step(1.0 / 60);

  top.set_enabled(false);
  EXPECT_EQ(Physics2D::raycast_point({0, 0}), &middle);
  middle.game_object().set_active(false);
  EXPECT_EQ(Physics2D::raycast_point({0, 0}), &bottom);
  // Active again before it is destroyed, so that its absence from the next query is due to the
  // destroy alone.
  middle.game_object().set_active(true);
  s.engine.destroy(&middle.game_object());  // gone for queries before the frame ends
  EXPECT_EQ(Physics2D::overlap_point({0, 0}), &bottom);
  top.set_enabled(true);
  EXPECT_EQ(Physics2D::overlap_point({0, 0}), &top);
}

// The mask has one bit per layer, so layer 5 is 1 << 5 and its complement lets through everything
// else. A mask of 0 matches nothing.
TEST(PointQuery, LayerMaskFiltersByObjectLayer) {
  Scene s;
  Collider2D& ui = s.add("UI", "GUI", 0);
  ui.game_object().set_layer(5);
  Collider2D& tank = s.add("Tank", "Game", 0);
  EXPECT_EQ(Physics2D::overlap_point({0, 0}), &ui);
  EXPECT_EQ(Physics2D::overlap_point({0, 0}, ~(1 << 5)), &tank);
  EXPECT_EQ(Physics2D::overlap_point({0, 0}, 1 << 5), &ui);
  EXPECT_EQ(Physics2D::overlap_point({0, 0}, 0), nullptr);
}

TEST(PointQuery, TriggersAndZeroScaledShapes) {
  Scene s;
  Collider2D& trigger = s.add("Trigger", "Game", 0);
  trigger.is_trigger = true;
  // Flat sorts above the trigger and has both a circle and a box, so if either shape still hit at
  // zero scale it would win the query.
  Collider2D& flat = s.add("Flat", "Game", 9);
  flat.game_object().add_component<BoxCollider2D>();
  flat.game_object().transform().set_local_scale({0, 0, 1});  // popping in: nothing to hit yet
  EXPECT_EQ(Physics2D::overlap_point({0, 0}), &trigger);
}

TEST(ColliderDump, ShowsKindTriggerAndEnabled) {
  Scene s;
  Collider2D& c = s.add("C", nullptr, 0);
  c.is_trigger = true;
  c.set_enabled(false);
  DumpFields f;
  c.describe(f);
  // Fatal on a mismatch, since the lines below index into the list. The order is part of the
  // check: kind, trigger, enabled. std::get throws if a field holds another type.
  ASSERT_EQ(f.items().size(), 3u);
  EXPECT_EQ(std::get<std::string>(f.items()[0].second), "Circle");
  EXPECT_TRUE(std::get<bool>(f.items()[1].second));
  EXPECT_FALSE(std::get<bool>(f.items()[2].second));
  EXPECT_EQ(c.type_name(), "CircleCollider2D");
}

}  // namespace
}  // namespace platform
