#pragma once
// Building blocks of the code-drawn art: shapes in the sprite box's normalised coordinates.
#include <utility>
#include <vector>

#include "platform/sprite.hpp"

namespace content::art {

inline platform::ArtShape Ellipse(platform::Vec2 center, platform::Vec2 size, platform::Color fill,
                                  platform::Color outline = platform::Color::clear(), float outline_width = 0) {
  platform::ArtShape a;
  a.kind = platform::ArtShape::Kind::Ellipse;
  a.center = center;
  a.size = size;
  a.fill = fill;
  a.outline = outline;
  a.outline_width = outline_width;
  return a;
}

inline platform::ArtShape Polygon(std::vector<platform::Vec2> points, platform::Color fill,
                                  platform::Color outline = platform::Color::clear(), float outline_width = 0) {
  platform::ArtShape a;
  a.kind = platform::ArtShape::Kind::Polygon;
  a.points = std::move(points);
  a.fill = fill;
  a.outline = outline;
  a.outline_width = outline_width;
  return a;
}

// A line is drawn in its outline colour.
inline platform::ArtShape Line(std::vector<platform::Vec2> points, platform::Color color, float width) {
  platform::ArtShape a;
  a.kind = platform::ArtShape::Kind::Line;
  a.points = std::move(points);
  a.outline = color;
  a.fill = color;
  a.outline_width = width;
  return a;
}

}  // namespace content::art
