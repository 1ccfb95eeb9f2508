/*
 * Places the four corners of a box in the world and hands them to the shape, with a shorter path
 * for objects that are not turned.
 */
#include "platform/physics/box_collider_2d.hpp"

#include <cmath>

namespace platform {

void BoxCollider2D::build_shape(const Shape2D::Frame& frame, Shape2D& out) const {
  float hx = std::fabs(size.x) / 2, hy = std::fabs(size.y) / 2;
  if (frame.sin == 0 && frame.cos == 1) {
    // Unturned, the usual case: each side is placed once, as frame.apply would place it.
    const float x0 = frame.origin.x + (offset.x - hx) * frame.scale.x, x1 = frame.origin.x + (offset.x + hx) * frame.scale.x;
    const float y0 = frame.origin.y + (offset.y - hy) * frame.scale.y, y1 = frame.origin.y + (offset.y + hy) * frame.scale.y;
    // A negative scale swaps the sides: with origin and offset 0, hx 1 and scale -2, x0 is 2 and
    // x1 is -2.
    const Vec2 corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    out.set_axis_rect(corners);
    return;
  }
  const Vec2 corners[4] = {frame.apply(offset + Vec2{-hx, -hy}), frame.apply(offset + Vec2{hx, -hy}),
                           frame.apply(offset + Vec2{hx, hy}), frame.apply(offset + Vec2{-hx, hy})};
  out.set_convex(corners, 4);
}

}  // namespace platform
