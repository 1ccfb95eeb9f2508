// Shape overlaps for every pair of collider kinds, point containment, and how the object's
// transform (rotation, negative and zero scale, parents) places a shape.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/capsule_collider_2d.hpp"
#include "platform/physics/circle_collider_2d.hpp"
#include "platform/core/engine.hpp"
#include "platform/physics/polygon_collider_2d.hpp"

namespace platform {
namespace {

// Brace lists in the tables fill these in order: position, then rotation about z in degrees, then
// scale. Whatever is left out keeps its default, so {} is an unturned, unscaled object at the
// origin and {{0, 0}, 90} only turns it.
struct Placement {
  Vec2 position{};
  float rotation = 0;
  Vec2 scale{1, 1};
};

// Builds one collider of the named shape on a fresh object.
Collider2D& make(Engine& e, const std::string& what, Placement at) {
  // The object belongs to the engine, so the returned collider must not be used once that Engine
  // is gone. The tests keep the Engine in a local for this reason.
  GameObject& go = e.create_object(what);
  go.transform().set_position(at.position);
  go.transform().set_rotation_z(at.rotation);
  go.transform().set_local_scale({at.scale.x, at.scale.y, 1});
  // Sizes here are those before scaling. The chain ends in the L for any name not matched above
  // it, so a new kind needs its own line before the last return.
  if (what == "box") return go.add_component<BoxCollider2D>(Vec2{2, 1});
  if (what == "circle") return go.add_component<CircleCollider2D>(0.5f);
  if (what == "capsule") return go.add_component<CapsuleCollider2D>(Vec2{1, 3}, CapsuleDirection2D::Vertical);
  if (what == "hcapsule") return go.add_component<CapsuleCollider2D>(Vec2{3, 1}, CapsuleDirection2D::Horizontal);
  // The right angle sits at the object's origin, so rotation and mirroring swing the triangle
  // about that corner. Placed at (2.3, 1.8) and turned 180 degrees, it reaches left and down from
  // there and its long edge lies on x + y = 2.1, just past the unit box's corner (1, 0.5).
  if (what == "triangle") return go.add_component<PolygonCollider2D>(std::vector<Vec2>{{0, 0}, {2, 0}, {0, 2}});
  // An L: the notch at the top right, (1..2, 1..2), is outside.
  return go.add_component<PolygonCollider2D>(std::vector<Vec2>{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
}

struct OverlapCase {
  // Becomes part of the test's name through the lambda at the end of the table, so it must be
  // unique there and hold only letters, digits and underscores.
  const char* name;
  const char* a;
  Placement pa;
  const char* b;
  Placement pb;
  // Touching counts as overlap: two boxes 2 wide with centres 2 apart share just an edge and are
  // expected true, as are two circles of radius 0.5 with centres 1 apart.
  bool overlap;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// OverlapCase. Without it a failing case is printed as raw bytes.
void PrintTo(const OverlapCase& c, std::ostream* os) { *os << c.name; }

class ShapeOverlap : public ::testing::TestWithParam<OverlapCase> {};

// Several cases are near misses that comparing bounds alone would get wrong. In
// box_circle_corner_gap the circle's bounds start at (0.9, 0.4), inside the box, yet its centre
// (1.4, 0.9) is 0.4 from the corner (1, 0.5) on both axes: a distance of 0.57 against a radius of
// 0.5.
TEST_P(ShapeOverlap, MatchesGeometry) {
  const OverlapCase& c = GetParam();
  Engine engine;
  Collider2D& a = make(engine, c.a, c.pa);
  Collider2D& b = make(engine, c.b, c.pb);
  // Asked both ways, as the answer must not depend on which collider is asked. A pair of kinds
  // handled properly in one order only fails on one of these two lines.
  EXPECT_EQ(a.is_touching(b), c.overlap);
  EXPECT_EQ(b.is_touching(a), c.overlap);
}

// Box 2x1, circle r 0.5, vertical capsule 1x3 (segment y +-1, r 0.5), triangle legs 2, L 2x2.
INSTANTIATE_TEST_SUITE_P(
    AllKinds, ShapeOverlap,
    ::testing::Values(
        OverlapCase{"box_box_apart", "box", {}, "box", {{2.1f, 0}}, false},
        OverlapCase{"box_box_edge_touch", "box", {}, "box", {{2, 0}}, true},
        // Turned 90 degrees the second box is 1 wide: centred at 2.6 it starts at 2.1.
        OverlapCase{"box_box_rotated_apart", "box", {}, "box", {{2.6f, 0}, 90}, false},
        OverlapCase{"box_box_rotated_meets", "box", {}, "box", {{1.4f, 0}, 90}, true},
        // Two diamonds whose bounds overlap while the shapes keep a gap along the diagonal.
        OverlapCase{"box_box_diagonal_gap", "box", {{0, 0}, 45, {0.5f, 1}}, "box", {{1.2f, 1.2f}, 45, {0.5f, 1}}, false},
        OverlapCase{"box_box_scaled", "box", {{0, 0}, 0, {2, 1}}, "box", {{2.9f, 0}}, true},
        OverlapCase{"box_circle_corner_gap", "box", {}, "circle", {{1.4f, 0.9f}}, false},
        OverlapCase{"box_circle_side", "box", {}, "circle", {{1.45f, 0}}, true},
        OverlapCase{"box_circle_inside", "box", {{0, 0}, 0, {4, 4}}, "circle", {}, true},
        OverlapCase{"box_capsule_cap_gap", "box", {{0, 2.05f}}, "capsule", {}, false},
        OverlapCase{"box_capsule_cap", "box", {{0, 1.95f}}, "capsule", {}, true},
        OverlapCase{"box_capsule_rotated", "box", {{1.9f, 0}}, "capsule", {{0, 0}, 90}, true},
        OverlapCase{"box_triangle_hyp_gap", "box", {{1.8f, 1.8f}, 45, {0.5f, 1}}, "triangle", {}, false},
        OverlapCase{"box_triangle", "box", {{1, 0.5f}}, "triangle", {}, true},
        // Only the turned triangle's long edge separates them; the box's axes do not.
        OverlapCase{"box_triangle_its_axis_only", "box", {}, "triangle", {{2.3f, 1.8f}, 180}, false},
        OverlapCase{"box_l_in_notch", "box", {{1.5f, 1.5f}, 0, {0.2f, 0.4f}}, "l", {}, false},
        OverlapCase{"box_l_arm", "box", {{1.5f, 0.5f}, 0, {0.2f, 0.4f}}, "l", {}, true},
        OverlapCase{"circle_circle_apart", "circle", {}, "circle", {{1.01f, 0}}, false},
        OverlapCase{"circle_circle_touch", "circle", {}, "circle", {{1, 0}}, true},
        // Scale (0.5, 3): the radius follows the larger, 1.5.
        OverlapCase{"circle_circle_scaled", "circle", {{0, 0}, 0, {0.5f, 3}}, "circle", {{1.9f, 0}}, true},
        OverlapCase{"circle_capsule_side_gap", "circle", {{1.05f, 0.9f}}, "capsule", {}, false},
        OverlapCase{"circle_capsule_side", "circle", {{0.95f, 0.9f}}, "capsule", {}, true},
        OverlapCase{"circle_capsule_cap_gap", "circle", {{0.8f, 1.8f}}, "capsule", {}, false},
        OverlapCase{"circle_triangle_hyp", "circle", {{1.3f, 1.3f}}, "triangle", {}, true},
        OverlapCase{"circle_triangle_hyp_gap", "circle", {{1.5f, 1.5f}}, "triangle", {}, false},
        OverlapCase{"circle_l_notch", "circle", {{1.7f, 1.7f}, 0, {0.3f, 0.3f}}, "l", {}, false},
        OverlapCase{"capsule_capsule_cross", "capsule", {}, "hcapsule", {{0, 1}}, true},
        OverlapCase{"capsule_capsule_parallel_gap", "capsule", {}, "capsule", {{1.05f, 0}}, false},
        OverlapCase{"capsule_capsule_rotated", "capsule", {}, "capsule", {{1.5f, 0}, 90}, true},
        // Scaled (1, 0.5) the capsule keeps radius 0.5 and reaches only y 0.75.
        OverlapCase{"capsule_scaled_y", "capsule", {{0, 0}, 0, {1, 0.5f}}, "circle", {{0, 1.3f}}, false},
        OverlapCase{"capsule_triangle", "capsule", {{-0.4f, 0}}, "triangle", {}, true},
        OverlapCase{"capsule_through_l_notch", "hcapsule", {{1.5f, 1.5f}, 90, {0.2f, 0.2f}}, "l", {}, false},
        // Mirrored, the second triangle's right angle faces the first's back to back.
        OverlapCase{"triangle_triangle_mirrored", "triangle", {}, "triangle", {{-0.1f, 0}, 0, {-1, 1}}, false},
        OverlapCase{"triangle_triangle_mirrored_meet", "triangle", {}, "triangle", {{0.1f, 0}, 0, {-1, 1}}, true},
        OverlapCase{"triangle_in_l_notch", "triangle", {{1.05f, 1.05f}}, "l", {}, false},
        OverlapCase{"triangle_l", "triangle", {{0.95f, 0.95f}}, "l", {}, true},
        OverlapCase{"l_l_bounds_only", "l", {}, "l", {{3.05f, 3.05f}, 180}, false},
        OverlapCase{"l_l_arms_cross", "l", {}, "l", {{2.9f, 2.9f}, 180}, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct PointCase {
  const char* name;
  const char* shape;
  Placement at;
  Vec2 point;
  // The border belongs to the shape: the corner (1, 0.5) of the box is inside. A box with an x
  // scale of 0 holds no point, not even its own centre, while a circle scaled (0, 1) keeps its
  // full radius from the larger axis.
  bool inside;
};

void PrintTo(const PointCase& c, std::ostream* os) { *os << c.name; }

class ShapeContains : public ::testing::TestWithParam<PointCase> {};

TEST_P(ShapeContains, MatchesGeometry) {
  const PointCase& c = GetParam();
  Engine engine;
  // The point is in world coordinates. A quarter turn takes (x, y) to (-y, x), so for the turned L
  // the point (-1.5, 1.5) comes from (1.5, 1.5) in the notch, and (-0.5, 1.5) from (1.5, 0.5) in
  // the arm.
  EXPECT_EQ(make(engine, c.shape, c.at).overlap_point(c.point), c.inside);
}

INSTANTIATE_TEST_SUITE_P(
    AllKinds, ShapeContains,
    ::testing::Values(PointCase{"box_inside", "box", {}, {0.9f, 0.4f}, true},
                      PointCase{"box_edge", "box", {}, {1, 0.5f}, true},
                      PointCase{"box_outside", "box", {}, {1.1f, 0}, false},
                      PointCase{"box_rotated", "box", {{0, 0}, 90}, {0.3f, 0.9f}, true},
                      PointCase{"box_rotated_outside", "box", {{0, 0}, 90}, {0.9f, 0.3f}, false},
                      PointCase{"box_mirrored", "box", {{5, 0}, 0, {-1, 1}}, {4.2f, 0}, true},
                      PointCase{"box_zero_scale", "box", {{0, 0}, 0, {0, 1}}, {0, 0}, false},
                      PointCase{"circle_zero_x_scale_stays_round", "circle", {{0, 0}, 0, {0, 1}}, {0.4f, 0}, true},
                      PointCase{"circle_outside", "circle", {}, {0.36f, 0.36f}, false},
                      PointCase{"capsule_cap", "capsule", {}, {0, 1.45f}, true},
                      PointCase{"capsule_corner_outside", "capsule", {}, {0.45f, 1.45f}, false},
                      PointCase{"hcapsule_rotated", "hcapsule", {{0, 0}, 90}, {0, 1.4f}, true},
                      PointCase{"triangle_inside", "triangle", {}, {0.5f, 0.5f}, true},
                      PointCase{"triangle_outside", "triangle", {}, {1.1f, 1.1f}, false},
                      PointCase{"l_arm", "l", {}, {1.5f, 0.5f}, true},
                      PointCase{"l_notch", "l", {}, {1.5f, 1.5f}, false},
                      PointCase{"l_rotated_notch", "l", {{0, 0}, 90}, {-1.5f, 1.5f}, false},
                      PointCase{"l_rotated_arm", "l", {{0, 0}, 90}, {-0.5f, 1.5f}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Scale applies first, then rotation, then position. The child's local (1, 0) is doubled to (2,
// 0), turned to (0, 2) and moved to (10, 2); the box's offset goes the same way from there.
TEST(ColliderShape, FollowsParentOffsetAndScale) {
  Engine engine;
  GameObject& parent = engine.create_object("Parent");
  parent.transform().set_position({10, 0});
  parent.transform().set_local_scale({2, 2, 1});
  parent.transform().set_rotation_z(90);
  GameObject& child = engine.create_object("Child", &parent);
  child.transform().set_local_position({1, 0});  // world (10, 2)
  auto& box = child.add_component<BoxCollider2D>(Vec2{1, 1});
  box.offset = {1, 0};  // scaled by 2 and turned: world (10, 4)
  Rect b = box.bounds();
  // A 90 degree turn is not exact in floating point, hence the tolerances.
  EXPECT_NEAR(b.center().x, 10, 1e-4);
  EXPECT_NEAR(b.center().y, 4, 1e-4);
  EXPECT_NEAR(b.width, 2, 1e-4);
  // The box is 2 wide in the world, so it spans 9 to 11 by 3 to 5. This point is 0.9 from the
  // centre on both axes and would be missed if the parent's scale were not applied to the size.
  EXPECT_TRUE(box.overlap_point({10.9f, 4.9f}));
  // The child's own position, which would be hit if the offset were ignored.
  EXPECT_FALSE(box.overlap_point({10, 2}));

  // A mirrored object mirrors the offset too.
  GameObject& flipped = engine.create_object("Flipped");
  flipped.transform().set_local_scale({-1, 1, 1});
  auto& fbox = flipped.add_component<BoxCollider2D>(Vec2{1, 1});
  // An x scale of -1 takes the offset to -2, so the box spans x from -2.5 to -1.5.
  fbox.offset = {2, 0};
  EXPECT_TRUE(fbox.overlap_point({-2, 0}));
  EXPECT_FALSE(fbox.overlap_point({2, 0}));
}

// The 10x10 box around the origin covers every point used here, so a false answer comes from the
// polygon having no usable shape and not from distance. The first outline has three points on one
// line and so no area.
TEST(ColliderShape, BadPolygonTouchesNothing) {
  Engine engine;
  GameObject& go = engine.create_object("P");
  auto& line = go.add_component<PolygonCollider2D>(std::vector<Vec2>{{0, 0}, {1, 1}, {2, 2}});
  auto& box = engine.create_object("B").add_component<BoxCollider2D>(Vec2{10, 10});
  EXPECT_FALSE(line.is_touching(box));
  EXPECT_FALSE(line.overlap_point({1, 1}));
  line.set_points({{0, 0}, {1, 0}});
  EXPECT_FALSE(line.is_touching(box));
  // A proper outline has to work right after two bad ones, so a rejected shape must leave nothing
  // behind in the collider.
  line.set_points({{0, 0}, {1, 0}, {0, 1}});
  EXPECT_TRUE(line.is_touching(box));
}

// The comb is a 5x1 bar with three 1x1 teeth, so its area is 5 + 3 = 8.
TEST(ColliderShape, ConcavePiecesCoverTheOutline) {
  // A comb with three teeth, either winding: area and containment agree with the outline.
  std::vector<Vec2> comb{{0, 0}, {5, 0}, {5, 2}, {4, 2}, {4, 1}, {3, 1}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  for (bool reversed : {false, true}) {
    std::vector<Vec2> outline = comb;
    if (reversed) std::reverse(outline.begin(), outline.end());
    auto pieces = convex_pieces(outline);
    double area = 0;
    for (auto& p : pieces)
      for (std::size_t i = 0; i < p.size(); ++i) {
        Vec2 a = p[i], b = p[(i + 1) % p.size()];
        // The shoelace sum is signed: a clockwise piece would count as negative and pull the total
        // below 8, even when the outline was given reversed.
        area += 0.5 * (a.x * b.y - a.y * b.x);
        // Cross product of the edge a to b with the edge that follows it. Positive is a left turn
        // and 0 a straight run, which is allowed; a right turn gives a negative value.
        EXPECT_GE((b.x - a.x) * (p[(i + 2) % p.size()].y - b.y) - (b.y - a.y) * (p[(i + 2) % p.size()].x - b.x), 0)
            << "piece not convex and counter-clockwise";
      }
    EXPECT_NEAR(area, 8, 1e-4);
    Engine engine;
    auto& c = engine.create_object("Comb").add_component<PolygonCollider2D>(outline);
    // One point in the last tooth and one in the bar, then the two gaps between teeth. The gaps
    // lie within the comb's convex hull, so a collider that filled in the hull would fail on them.
    EXPECT_TRUE(c.overlap_point({4.5f, 1.5f}));
    EXPECT_TRUE(c.overlap_point({2.5f, 0.5f}));
    EXPECT_FALSE(c.overlap_point({1.5f, 1.5f}));
    EXPECT_FALSE(c.overlap_point({3.5f, 1.5f}));
  }
}

}  // namespace
}  // namespace platform
