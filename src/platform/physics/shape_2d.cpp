#include "platform/physics/shape_2d.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {
namespace {

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
float orient(Vec2 a, Vec2 b, Vec2 c) { return cross(b - a, c - a); }
bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

float point_segment_sqr(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 ab = b - a;
  float len = ab.sqr_length();
  float t = len > 0 ? std::clamp(Vec2::dot(p - a, ab) / len, 0.f, 1.f) : 0.f;
  return (p - (a + ab * t)).sqr_length();
}

bool on_segment(Vec2 p, Vec2 a, Vec2 b) {
  return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
         p.y <= std::max(a.y, b.y);
}

bool segments_cross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  float d1 = orient(c, d, a), d2 = orient(c, d, b), d3 = orient(a, b, c), d4 = orient(a, b, d);
  if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
  return (d1 == 0 && on_segment(a, c, d)) || (d2 == 0 && on_segment(b, c, d)) ||
         (d3 == 0 && on_segment(c, a, b)) || (d4 == 0 && on_segment(d, a, b));
}

float segment_segment_sqr(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  if (segments_cross(a, b, c, d)) return 0;
  return std::min({point_segment_sqr(a, c, d), point_segment_sqr(b, c, d), point_segment_sqr(c, a, b),
                   point_segment_sqr(d, a, b)});
}

// A piece of a convex shape: a view on its corners.
struct Piece {
  const Vec2* p;
  std::size_t n;
};

template <class Fn>
bool any_piece(const Shape2D& s, Fn&& fn) {
  std::uint32_t begin = 0;
  for (std::uint32_t end : s.piece_ends) {
    if (fn(Piece{s.points.data() + begin, end - begin})) return true;
    begin = end;
  }
  return false;
}

// Either winding: inside (or on an edge) when no edge has the point strictly on its other side.
bool piece_contains(Piece q, Vec2 p) {
  bool pos = false, neg = false;
  for (std::size_t i = 0; i < q.n; ++i) {
    float o = orient(q.p[i], q.p[(i + 1) % q.n], p);
    if (o > 0) pos = true;
    if (o < 0) neg = true;
    if (pos && neg) return false;
  }
  return true;
}

void project(Piece q, Vec2 axis, float& lo, float& hi) {
  lo = std::numeric_limits<float>::max();
  hi = -lo;
  for (std::size_t i = 0; i < q.n; ++i) {
    float d = Vec2::dot(q.p[i], axis);
    lo = std::min(lo, d);
    hi = std::max(hi, d);
  }
}

// True when one of q's edge normals separates q from r.
bool separated_by_edges_of(Piece q, Piece r) {
  for (std::size_t i = 0; i < q.n; ++i) {
    Vec2 e = q.p[(i + 1) % q.n] - q.p[i];
    if (e.sqr_length() == 0) continue;
    Vec2 axis{-e.y, e.x};
    float qlo, qhi, rlo, rhi;
    project(q, axis, qlo, qhi);
    project(r, axis, rlo, rhi);
    if (qhi < rlo || rhi < qlo) return true;
  }
  return false;
}

bool pieces_overlap(Piece q, Piece r) { return !separated_by_edges_of(q, r) && !separated_by_edges_of(r, q); }

// segment_segment_sqr(p, p, c, d) for a segment shrunk to the point p, worked out directly.
float point_to_segment_sqr(Vec2 p, Vec2 c, Vec2 d) {
  if ((orient(c, d, p) == 0 && on_segment(p, c, d)) || p == c || p == d) return 0;
  return std::min({point_segment_sqr(p, c, d), (c - p).sqr_length(), (d - p).sqr_length()});
}

bool round_overlaps_piece(const Shape2D& round, Piece q) {
  // A circle, the common case, has one centre to test and points, not segments, to measure.
  const bool circle = round.a == round.b;
  if (piece_contains(q, round.a) || (!circle && piece_contains(q, round.b))) return true;
  float r2 = round.radius * round.radius;
  for (std::size_t i = 0; i < q.n; ++i) {
    Vec2 c = q.p[i], d = q.p[i + 1 < q.n ? i + 1 : 0];
    if ((circle ? point_to_segment_sqr(round.a, c, d) : segment_segment_sqr(round.a, round.b, c, d)) <= r2)
      return true;
  }
  return false;
}

bool bounds_overlap(const Rect& r, const Rect& s) {
  return r.x_min() <= s.x_max() && s.x_min() <= r.x_max() && r.y_min() <= s.y_max() && s.y_min() <= r.y_max();
}

}  // namespace

void Shape2D::Frame::turn(float degrees) {
  float r = degrees * mathf::deg2rad;
  cos = std::cos(r);
  sin = std::sin(r);
}


void Shape2D::clear() {
  type = Type::None;
  axis_rect = false;
  points.clear();
  piece_ends.clear();
  radius = 0;
  bounds = {};
}


void Shape2D::set_convex(const Vec2* corners, std::size_t count) {
  // finish_convex for a single piece, without its bookkeeping: boxes are remade every step.
  double area = 0;
  bool ok = count >= 3;
  for (std::size_t i = 0; ok && i < count; ++i) {
    ok = finite(corners[i]);
    area += cross(corners[i], corners[i + 1 < count ? i + 1 : 0]);
  }
  if (!ok || area == 0) {
    clear();
    return;
  }
  type = Type::Convex;
  axis_rect = false;
  radius = 0;
  points.assign(corners, corners + count);
  piece_ends.assign(1, static_cast<std::uint32_t>(count));
  Vec2 lo = corners[0], hi = corners[0];
  for (std::size_t i = 1; i < count; ++i) {
    lo = {std::min(lo.x, corners[i].x), std::min(lo.y, corners[i].y)};
    hi = {std::max(hi.x, corners[i].x), std::max(hi.y, corners[i].y)};
  }
  bounds = Rect::from_min_max(lo, hi);
}


void Shape2D::begin_convex() {
  clear();
  type = Type::Convex;
}

void Shape2D::finish_convex() {
  // A piece without area (zero scale or size) is dropped; no pieces left means no shape.
  // Compacted in place: shapes are remade every step, so this must not allocate.
  std::size_t write = 0, kept = 0;
  std::uint32_t begin = 0;
  for (std::size_t k = 0; k < piece_ends.size(); ++k) {
    const std::uint32_t end = piece_ends[k];
    double area = 0;
    bool ok = end - begin >= 3;
    for (std::uint32_t i = begin; ok && i < end; ++i) {
      ok = finite(points[i]);
      area += cross(points[i], points[i + 1 < end ? i + 1 : begin]);
    }
    if (ok && area != 0) {
      for (std::uint32_t i = begin; i < end; ++i) points[write++] = points[i];
      piece_ends[kept++] = static_cast<std::uint32_t>(write);
    }
    begin = end;
  }
  points.resize(write);
  piece_ends.resize(kept);
  if (points.empty()) {
    clear();
    return;
  }
  Vec2 lo = points[0], hi = points[0];
  for (Vec2 p : points) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  bounds = Rect::from_min_max(lo, hi);
}

bool Shape2D::contains(Vec2 p) const {
  switch (type) {
    case Type::None: return false;
    case Type::Round: return point_segment_sqr(p, a, b) <= radius * radius;
    case Type::Convex:
      if (!bounds.contains(p)) return false;
      return any_piece(*this, [&](Piece q) { return piece_contains(q, p); });
  }
  return false;
}

bool Shape2D::overlap(const Shape2D& s, const Shape2D& t) {
  if (s.type == Type::None || t.type == Type::None) return false;
  if (!bounds_overlap(s.bounds, t.bounds)) return false;
  // Unturned boxes are their bounds; a circle meets one when its nearest point is in reach.
  if (s.axis_rect && t.axis_rect) return true;
  if (const Shape2D* box = s.axis_rect ? &s : t.axis_rect ? &t : nullptr) {
    const Shape2D& round = box == &s ? t : s;
    if (round.type == Type::Round && round.a == round.b) {
      const Rect& r = box->bounds;
      Vec2 near{std::clamp(round.a.x, r.x_min(), r.x_max()), std::clamp(round.a.y, r.y_min(), r.y_max())};
      return (near - round.a).sqr_length() <= round.radius * round.radius;
    }
  }
  if (s.type == Type::Round && t.type == Type::Round) {
    float r = s.radius + t.radius;
    return segment_segment_sqr(s.a, s.b, t.a, t.b) <= r * r;
  }
  if (s.type == Type::Round) return any_piece(t, [&](Piece q) { return round_overlaps_piece(s, q); });
  if (t.type == Type::Round) return any_piece(s, [&](Piece q) { return round_overlaps_piece(t, q); });
  return any_piece(s, [&](Piece q) { return any_piece(t, [&](Piece r) { return pieces_overlap(q, r); }); });
}

std::vector<std::vector<Vec2>> convex_pieces(const std::vector<Vec2>& polygon) {
  std::vector<Vec2> pts;
  for (Vec2 p : polygon) {
    if (!finite(p)) return {};
    if (pts.empty() || !(pts.back() == p)) pts.push_back(p);
  }
  while (pts.size() > 1 && pts.front() == pts.back()) pts.pop_back();
  if (pts.size() < 3) return {};
  double area = 0;
  for (std::size_t i = 0; i < pts.size(); ++i) area += cross(pts[i], pts[(i + 1) % pts.size()]);
  if (area == 0) return {};
  if (area < 0) std::reverse(pts.begin(), pts.end());
  // Corners on a straight edge are no corners; they would also never be ears.
  for (std::size_t i = 0; pts.size() > 3 && i < pts.size();) {
    std::size_t n = pts.size();
    if (orient(pts[(i + n - 1) % n], pts[i], pts[(i + 1) % n]) == 0)
      pts.erase(pts.begin() + static_cast<std::ptrdiff_t>(i));
    else
      ++i;
  }

  bool convex = true;
  for (std::size_t i = 0; i < pts.size() && convex; ++i)
    convex = orient(pts[i], pts[(i + 1) % pts.size()], pts[(i + 2) % pts.size()]) >= 0;
  if (convex) return {pts};

  // Ear clipping: cut off a corner that turns left and holds no other corner, until a triangle
  // is left. A self-crossing outline may run out of ears; the rest is then fanned, which is
  // wrong for such an outline but never loops or fails.
  std::vector<std::vector<Vec2>> out;
  while (pts.size() > 3) {
    std::size_t n = pts.size();
    bool clipped = false;
    for (std::size_t i = 0; i < n; ++i) {
      Vec2 prev = pts[(i + n - 1) % n], cur = pts[i], next = pts[(i + 1) % n];
      if (orient(prev, cur, next) <= 0) continue;
      bool empty = true;
      for (std::size_t j = 0; j < n && empty; ++j) {
        if (j == i || j == (i + 1) % n || j == (i + n - 1) % n) continue;
        Vec2 p = pts[j];
        empty = !(orient(prev, cur, p) >= 0 && orient(cur, next, p) >= 0 && orient(next, prev, p) >= 0);
      }
      if (!empty) continue;
      out.push_back({prev, cur, next});
      pts.erase(pts.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
      break;
    }
    if (!clipped) {
      for (std::size_t i = 1; i + 1 < pts.size(); ++i) out.push_back({pts[0], pts[i], pts[i + 1]});
      return out;
    }
  }
  out.push_back(pts);
  return out;
}

}  // namespace platform
