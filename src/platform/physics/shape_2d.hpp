#pragma once
// A collider's shape in world space, and the overlap and containment tests between shapes.
// Two families cover every collider: convex polygons (boxes, and polygons split into convex
// pieces) tested by separating axes, and round shapes (a segment swept by a radius: a circle
// when the segment is a point, else a capsule) tested by closest distance. Boundaries count as
// inside, so shapes that just touch overlap.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/math.hpp"

namespace platform {

struct Shape2D {
  enum class Type : std::uint8_t { None, Convex, Round };

  // The world placement of an object: scale first, then z rotation, then position.
  struct Frame {
    Vec2 origin{};
    Vec2 scale{1, 1};
    float cos = 1, sin = 0;
    Frame() = default;
    Frame(Vec2 origin_, Vec2 scale_, float rotation_degrees) : origin(origin_), scale(scale_) {
      if (rotation_degrees != 0) turn(rotation_degrees);
    }
    Vec2 apply(Vec2 local) const { return origin + rotate({local.x * scale.x, local.y * scale.y}); }
    Vec2 rotate(Vec2 v) const { return {v.x * cos - v.y * sin, v.x * sin + v.y * cos}; }

   private:
    void turn(float degrees);
  };

  // None: the shape has no area (a zero scale or size) and touches nothing.
  Type type = Type::None;
  // Convex: the pieces' corners one piece after another; piece k ends at piece_ends[k].
  std::vector<Vec2> points;
  std::vector<std::uint32_t> piece_ends;
  // Round: the segment a-b and the radius around it.
  Vec2 a{}, b{};
  float radius = 0;
  Rect bounds{};
  // A convex shape that is an unturned rectangle, so exactly its bounds (an unrotated box).
  bool axis_rect = false;

  void clear();
  // Inline: every circle collider is remade with it on every step.
  void set_round(Vec2 from, Vec2 to, float r) {
    points.clear();
    piece_ends.clear();
    axis_rect = false;
    if (!(r > 0) || !std::isfinite(r) || !std::isfinite(from.x) || !std::isfinite(from.y) || !std::isfinite(to.x) ||
        !std::isfinite(to.y)) {
      type = Type::None;
      radius = 0;
      bounds = {};
      return;
    }
    type = Type::Round;
    a = from;
    b = to;
    radius = r;
    bounds = Rect::from_min_max({std::min(a.x, b.x) - r, std::min(a.y, b.y) - r},
                                {std::max(a.x, b.x) + r, std::max(a.y, b.y) + r});
  }
  // A convex shape of one piece, as begin_convex, add_point for each corner, end_piece and
  // finish_convex would make it.
  void set_convex(const Vec2* corners, std::size_t count);
  // The same for an unturned rectangle: corners[0] and corners[2] are opposite, and the sides
  // run along the axes.
  void set_axis_rect(const Vec2 (&corners)[4]) {
    const Vec2 lo{std::min(corners[0].x, corners[2].x), std::min(corners[0].y, corners[2].y)};
    const Vec2 hi{std::max(corners[0].x, corners[2].x), std::max(corners[0].y, corners[2].y)};
    // No area exactly when a side has no length.
    if (!std::isfinite(lo.x) || !std::isfinite(lo.y) || !std::isfinite(hi.x) || !std::isfinite(hi.y) || lo.x == hi.x ||
        lo.y == hi.y) {
      clear();
      return;
    }
    type = Type::Convex;
    axis_rect = true;
    radius = 0;
    if (points.size() != 4) points.resize(4);
    for (std::size_t i = 0; i < 4; ++i) points[i] = corners[i];
    if (piece_ends.size() != 1) piece_ends.resize(1);
    piece_ends[0] = 4;
    bounds = Rect::from_min_max(lo, hi);
  }
  // Call begin_convex, then add the corners of each piece, ending each with end_piece.
  void begin_convex();
  void add_point(Vec2 p) { points.push_back(p); }
  void end_piece() { piece_ends.push_back(static_cast<std::uint32_t>(points.size())); }
  // Computes the bounds; a shape without area becomes None.
  void finish_convex();

  bool contains(Vec2 p) const;
  static bool overlap(const Shape2D& s, const Shape2D& t);
};

// Splits a simple polygon (either winding) into convex pieces, each listed counter-clockwise:
// the polygon itself when it is convex, else triangles. Fewer than three distinct corners or no
// area give no pieces.
std::vector<std::vector<Vec2>> convex_pieces(const std::vector<Vec2>& polygon);

}  // namespace platform
