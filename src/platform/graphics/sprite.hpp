#pragma once
// A sprite is a named picture of a given world size. Its picture is an art recipe: shapes in
// coordinates normalised to the sprite box (-0.5..0.5 on both axes, y up), which the window
// backend draws once into a texture and the headless backend never draws.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.hpp"

namespace platform {

struct ArtShape {
  enum class Kind { Ellipse, RoundedRect, Polygon, Line, Text };
  Kind kind = Kind::Ellipse;
  Vec2 center{};            // normalised
  Vec2 size{1, 1};          // normalised (ellipse diameters, rectangle sides, text box)
  float rotation = 0;       // degrees
  float corner_radius = 0;  // normalised to the smaller side
  std::vector<Vec2> points; // polygon corners or line points, normalised
  Color fill = Color::white();
  bool gradient = false;    // vertical gradient from fill (top) to fill_bottom
  Color fill_bottom = Color::white();
  Color outline = Color::clear();
  float outline_width = 0;  // normalised to the sprite height
  std::string text;         // glyphs for Text shapes
};

struct SpriteArt {
  std::vector<ArtShape> shapes;
};

struct Sprite {
  std::string name;
  Vec2 size{1, 1};        // world units at scale 1
  Vec2 pivot{0.5f, 0.5f}; // 0..1 of the box, from the lower left
  float pixels_per_unit = 100;
  std::shared_ptr<const SpriteArt> art;
  // The picture's own size in pixels, as "native size" takes it.
  Vec2 native_pixels() const { return size * pixels_per_unit; }
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace platform
