#include "platform/physics/box_collider_2d.hpp"

#include <cmath>

namespace platform {

void BoxCollider2D::build_shape(const Shape2D::Frame& frame, Shape2D& out) const {
  float hx = std::fabs(size.x) / 2, hy = std::fabs(size.y) / 2;
  const Vec2 corners[4] = {frame.apply(offset + Vec2{-hx, -hy}), frame.apply(offset + Vec2{hx, -hy}),
                           frame.apply(offset + Vec2{hx, hy}), frame.apply(offset + Vec2{-hx, hy})};
  if (frame.sin == 0 && frame.cos == 1) {
    out.set_axis_rect(corners);
  } else {
    out.set_convex(corners, 4);
  }
}

}  // namespace platform
