#pragma once
// A rectangle of the given size around the offset, turned and scaled with its object.
#include "platform/physics/collider_2d.hpp"

namespace platform {

class BoxCollider2D : public Collider2D {
 public:
  BoxCollider2D() = default;
  explicit BoxCollider2D(Vec2 size_) : size(size_) {}
  ColliderKind kind() const override { return ColliderKind::Box; }
  // Negative sizes are taken as their magnitude.
  Vec2 size{1, 1};

 protected:
  void build_shape(const Shape2D::Frame& frame, Shape2D& out) const override;
};

}  // namespace platform
