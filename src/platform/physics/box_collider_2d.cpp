#include "platform/physics/box_collider_2d.hpp"

#include <cmath>

namespace platform {

void BoxCollider2D::build_shape(const Shape2D::Frame& frame, Shape2D& out) const {
  float hx = std::fabs(size.x) / 2, hy = std::fabs(size.y) / 2;
  out.begin_convex();
  out.add_point(frame.apply(offset + Vec2{-hx, -hy}));
  out.add_point(frame.apply(offset + Vec2{hx, -hy}));
  out.add_point(frame.apply(offset + Vec2{hx, hy}));
  out.add_point(frame.apply(offset + Vec2{-hx, hy}));
  out.end_piece();
  out.finish_convex();
}

}  // namespace platform
