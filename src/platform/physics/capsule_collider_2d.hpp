#pragma once
// A capsule filling a size x size box around the offset: two half circles joined along the
// direction. When the size is wider than long along that direction it is a circle.
#include <cstdint>

#include "platform/physics/collider_2d.hpp"

namespace platform {

enum class CapsuleDirection2D : std::uint8_t { Vertical, Horizontal };

class CapsuleCollider2D : public Collider2D {
 public:
  CapsuleCollider2D() = default;
  CapsuleCollider2D(Vec2 size_, CapsuleDirection2D direction_) : size(size_), direction(direction_) {}
  ColliderKind kind() const override { return ColliderKind::Capsule; }
  Vec2 size{0.5f, 1};
  CapsuleDirection2D direction = CapsuleDirection2D::Vertical;

 protected:
  void build_shape(const Shape2D::Frame& frame, Shape2D& out) const override;
};

}  // namespace platform
