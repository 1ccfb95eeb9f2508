#pragma once
// A circle around the offset. A non-uniform scale keeps it round: the radius grows with the
// larger of the object's |x| and |y| scale.
#include "platform/physics/collider_2d.hpp"

namespace platform {

class CircleCollider2D : public Collider2D {
 public:
  CircleCollider2D() = default;
  explicit CircleCollider2D(float radius_) : radius(radius_) {}
  ColliderKind kind() const override { return ColliderKind::Circle; }
  float radius = 0.5f;

 protected:
  void build_shape(const Shape2D::Frame& frame, Shape2D& out) const override;
};

}  // namespace platform
