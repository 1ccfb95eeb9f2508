#include "platform/physics/capsule_collider_2d.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

void CapsuleCollider2D::build_shape(const Shape2D::Frame& frame, Shape2D& out) const {
  // The size is scaled in the object's own axes; the axis then turns with the object.
  float w = std::fabs(size.x * frame.scale.x), h = std::fabs(size.y * frame.scale.y);
  bool vertical = direction == CapsuleDirection2D::Vertical;
  float r = (vertical ? w : h) / 2;
  float half = std::max(0.f, (vertical ? h : w) / 2 - r);
  Vec2 axis = frame.rotate(vertical ? Vec2{0, 1} : Vec2{1, 0});
  Vec2 c = frame.apply(offset);
  out.set_round(c - axis * half, c + axis * half, r);
}

}  // namespace platform
