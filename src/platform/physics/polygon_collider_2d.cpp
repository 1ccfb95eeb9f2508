#include "platform/physics/polygon_collider_2d.hpp"

namespace platform {

// The default outline is a unit square, as a box's default size.
PolygonCollider2D::PolygonCollider2D() : PolygonCollider2D({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}) {}

PolygonCollider2D::PolygonCollider2D(std::vector<Vec2> points) { set_points(std::move(points)); }

void PolygonCollider2D::set_points(std::vector<Vec2> points) {
  points_ = std::move(points);
  pieces_ = convex_pieces(points_);
}

void PolygonCollider2D::build_shape(const Shape2D::Frame& frame, Shape2D& out) const {
  out.begin_convex();
  for (const auto& piece : pieces_) {
    for (Vec2 p : piece) out.add_point(frame.apply(offset + p));
    out.end_piece();
  }
  out.finish_convex();
}

}  // namespace platform
