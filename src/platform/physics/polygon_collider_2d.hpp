#pragma once
// A simple polygon (convex or not, either winding) in the object's local space, moved by the
// offset. Concave outlines are split into convex pieces once, when the points are set.
#include <vector>

#include "platform/physics/collider_2d.hpp"

namespace platform {

class PolygonCollider2D : public Collider2D {
 public:
  PolygonCollider2D();
  explicit PolygonCollider2D(std::vector<Vec2> points);
  ColliderKind kind() const override { return ColliderKind::Polygon; }

  const std::vector<Vec2>& points() const { return points_; }
  // Fewer than three distinct corners, or no area, make a polygon that touches nothing.
  void set_points(std::vector<Vec2> points);

 protected:
  void build_shape(const Shape2D::Frame& frame, Shape2D& out) const override;

 private:
  std::vector<Vec2> points_;
  std::vector<std::vector<Vec2>> pieces_;
};

}  // namespace platform
