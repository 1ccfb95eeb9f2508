/*
 * Draws the five shell pictures from plain shapes and turns them into templates the game can make
 * pickups from. FillBKeTemplates walks the table of looks; for each row ShellTemplate has ArtOf
 * draw the picture, then stores a function that dresses an empty object with renderer, colliders
 * and BKe. The drawing happens once per fill, and the objects made from a template share its
 * sprite. Shapes are given in a space about one unit wide around the middle, which the sprite's
 * size scales.
 */
#include <cmath>
#include <memory>
#include <string>

#include "content/art_shapes.hpp"
#include "content/collision_layers.hpp"
#include "content/effect_templates.hpp"
#include "foundation/asset_manager.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/circle_collider_2d.hpp"
#include "platform/core/game_object.hpp"
#include "platform/graphics/sprite_renderer.hpp"
#include "tank/pickups/bke.hpp"

namespace content {
namespace {

using platform::ArtShape;
using platform::Color;
using platform::Vec2;
using namespace art;

// A scallop: a fan of ribs over a small hinge, with a glint.
std::vector<ArtShape> Scallop(Color face, Color dark, Color rib) {
  std::vector<ArtShape> s;
  // The outline begins at the hinge, and the rim points follow from left to right.
  std::vector<Vec2> fan{{0, -0.36f}};
  constexpr int kEdge = 14;
  for (int i = 0; i <= kEdge; ++i) {
    // The angle runs from 0.12 to 0.88 of a half turn, about 22 to 158 degrees, and i = 7 points
    // straight up. kEdge has to stay even: then both ends of the rim get the longer radius 0.5 and
    // the two sides match.
    const float a = 3.14159265f * (0.12f + 0.76f * static_cast<float>(i) / kEdge);
    const float r = (i % 2 == 0) ? 0.5f : 0.46f;  // the scalloped rim
    fan.push_back({-r * std::cos(a), -0.36f + 1.6f * r * std::sin(a)});
  }
  s.push_back(with_gradient(polygon(fan, face, dark, 0.04f), dark));
  // Counting from 1 to 6 out of 7 leaves out both ends, so no rib lies along the fan's straight
  // sides.
  for (int i = 1; i < 7; ++i) {
    const float a = 3.14159265f * (0.12f + 0.76f * static_cast<float>(i) / 7);
    s.push_back(line({{0, -0.34f}, {-0.42f * std::cos(a), -0.36f + 0.7f * std::sin(a)}}, rib, 0.035f));
  }
  s.push_back(polygon({{-0.16f, -0.36f}, {0.16f, -0.36f}, {0.1f, -0.48f}, {-0.1f, -0.48f}}, dark, rib, 0.03f));
  s.push_back(ellipse({-0.18f, 0.2f}, {0.12f, 0.08f}, Color{1, 1, 1, 0.8f}));
  return s;
}

// A cloth bag tied at the neck, a shell on its front.
std::vector<ArtShape> Bag() {
  const Color cloth = Color::rgb(190, 130, 70);
  const Color seam = Color::rgb(110, 65, 30);
  std::vector<ArtShape> s;
  s.push_back(with_gradient(ellipse({0, -0.12f}, {0.9f, 0.74f}, cloth, seam, 0.04f), Color::rgb(150, 95, 45)));
  s.push_back(polygon({{-0.18f, 0.22f}, {0.18f, 0.22f}, {0.3f, 0.46f}, {-0.3f, 0.46f}}, cloth, seam, 0.04f));
  s.push_back(box({0, 0.22f}, {0.44f, 0.08f}, 0.5f, Color::rgb(220, 60, 50), seam, 0.02f));
  std::vector<ArtShape> emblem = Scallop(Color::rgb(255, 240, 200), Color::rgb(240, 190, 110), Color::rgb(150, 90, 40));
  for (ArtShape& a : emblem) {
    // Shrinks the scallop to 0.45 and moves it down by 0.16: the hinge at y -0.36 lands at -0.322.
    // Polygons and lines live in points, ellipses in center and size, so both are changed for each
    // shape.
    for (Vec2& p : a.points) p = {p.x * 0.45f, p.y * 0.45f - 0.16f};
    a.center = {a.center.x * 0.45f, a.center.y * 0.45f - 0.16f};
    a.size = a.size * 0.45f;
    s.push_back(a);
  }
  s.push_back(text({0.28f, -0.3f}, {0.3f, 0.26f}, Color::rgb(255, 245, 200), "20"));
  return s;
}

struct ShellLook {
  BKeType type;
  const char* name;
  Vec2 size;
};

// The order of the rows becomes the order of bkeTemplates.
const ShellLook kShells[] = {
    {BKeType::Gray, "BKeGray", {0.42f, 0.38f}},     {BKeType::Yellow, "BKeYellow", {0.44f, 0.4f}},
    {BKeType::Blue, "BKeBlue", {0.46f, 0.42f}},     {BKeType::Silver, "BKeSilver", {0.5f, 0.45f}},
    {BKeType::Bag, "BKeBag", {0.6f, 0.6f}},
};

std::vector<ArtShape> ArtOf(BKeType type) {
  switch (type) {
    case BKeType::Gray: return Scallop(Color::rgb(185, 180, 175), Color::rgb(120, 115, 110), Color::rgb(95, 90, 88));
    case BKeType::Yellow: return Scallop(Color::rgb(255, 215, 90), Color::rgb(215, 150, 30), Color::rgb(170, 110, 20));
    case BKeType::Blue: return Scallop(Color::rgb(120, 200, 255), Color::rgb(40, 110, 200), Color::rgb(25, 80, 160));
    case BKeType::Silver: {
      auto s = Scallop(Color::rgb(245, 248, 255), Color::rgb(165, 175, 195), Color::rgb(130, 140, 160));
      s.push_back(polygon(star_points({0.22f, 0.28f}, 0.12f, 0.04f, 4), Color::white()));
      return s;
    }
    // A type without a case of its own is drawn as the bag, so a new shell needs a case here as
    // well as a row above.
    default: return Bag();
  }
}

platform::GameTemplate ShellTemplate(const ShellLook& look) {
  auto pic = sprite(look.name, look.size, ArtOf(look.type));
  const BKeType type = look.type;
  // For the gray shell 0.42 * 0.6 gives a radius of 0.252, against half a width of 0.21.
  const float radius = std::max(look.size.x, look.size.y) * 0.6f;
  const Vec2 boxSize = look.size;
  return {look.name, [pic, type, radius, boxSize](platform::GameObject& root) {
            root.set_tag("BKe");
            root.set_layer(CollisionLayers::Pickup);
            auto& sr = root.add_component<platform::SpriteRenderer>();
            sr.sprite = pic;
            sr.sorting_layer = "Game";
            // The finger picks it up by the circle, a little larger than the picture; the pets
            // touch the box.
            root.add_component<platform::CircleCollider2D>(radius).is_trigger = true;
            root.add_component<platform::BoxCollider2D>(boxSize).is_trigger = true;
            root.add_component<BKe>().type = type;
          }};
}

}  // namespace

void FillBKeTemplates(AssetManager& am) {
  // Emptied first, so that filling twice still leaves one template for each row.
  am.bkeTemplates.clear();
  for (const ShellLook& l : kShells) am.bkeTemplates.push_back(ShellTemplate(l));
}

}  // namespace content
