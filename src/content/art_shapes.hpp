/*
 * Each shape builder fills in one ArtShape and leaves the fields it does not use at their
 * defaults. Callers collect the results in a list, whose order decides what covers what, and
 * sprite wraps such a list with a name and a size.
 */
#pragma once
// Small builders for drawn pictures: shapes in the sprite's normalised box (-0.5..0.5, y up).
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/graphics/sprite.hpp"

namespace content::art {

using platform::ArtShape;
using platform::Color;
using platform::Vec2;

// The size is the full width and height, not a radius: {1, 1} fills the whole box.
inline ArtShape ellipse(Vec2 c, Vec2 s, Color fill, Color outline = Color::clear(), float width = 0) {
  ArtShape a;
  a.kind = ArtShape::Kind::Ellipse;
  a.center = c;
  a.size = s;
  a.fill = fill;
  a.outline = outline;
  a.outline_width = width;
  return a;
}

inline ArtShape polygon(std::vector<Vec2> points, Color fill, Color outline = Color::clear(), float width = 0) {
  ArtShape a;
  a.kind = ArtShape::Kind::Polygon;
  a.points = std::move(points);
  a.fill = fill;
  a.outline = outline;
  a.outline_width = width;
  return a;
}

// The colour goes into the outline and the fill is clear, so the area between the points stays
// empty.
inline ArtShape line(std::vector<Vec2> points, Color c, float width) {
  ArtShape a;
  a.kind = ArtShape::Kind::Line;
  a.points = std::move(points);
  a.fill = Color::clear();
  a.outline = c;
  a.outline_width = width;
  return a;
}

inline ArtShape box(Vec2 c, Vec2 s, float radius, Color fill, Color outline = Color::clear(), float width = 0) {
  ArtShape a;
  a.kind = ArtShape::Kind::RoundedRect;
  a.center = c;
  a.size = s;
  a.corner_radius = radius;
  a.fill = fill;
  a.outline = outline;
  a.outline_width = width;
  return a;
}

inline ArtShape text(Vec2 c, Vec2 s, Color fill, std::string glyphs) {
  ArtShape a;
  a.kind = ArtShape::Kind::Text;
  a.center = c;
  a.size = s;
  a.fill = fill;
  a.text = std::move(glyphs);
  return a;
}

// Works on a copy, so the caller's shape is unchanged; its fill stays as the upper colour.
inline ArtShape with_gradient(ArtShape a, Color bottom) {
  a.gradient = true;
  a.fill_bottom = bottom;
  return a;
}

inline std::vector<Vec2> star_points(Vec2 c, float outer, float inner, int tips = 5) {
  std::vector<Vec2> p;
  for (int i = 0; i < tips * 2; ++i) {
    float r = i % 2 == 0 ? outer : inner;
    // Starts straight up and goes anticlockwise in steps of pi / tips. With five tips that is ten
    // points 36 degrees apart: outer at 90, inner at 126, and so on.
    float a = 3.14159265f / 2 + 3.14159265f * static_cast<float>(i) / static_cast<float>(tips);
    p.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
  }
  return p;
}

inline platform::SpritePtr sprite(std::string name, Vec2 size, std::vector<ArtShape> shapes) {
  auto art = std::make_shared<platform::SpriteArt>();
  art->shapes = std::move(shapes);
  auto s = std::make_shared<platform::Sprite>();
  s->name = std::move(name);
  s->size = size;
  s->art = std::move(art);
  return s;
}

}  // namespace content::art
