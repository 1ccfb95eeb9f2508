/*
 * Draws the nine kinds of drop and wraps each in a template that dresses a game object as that
 * drop. One table gives name and size per kind, and a switch on the kind draws the picture.
 * Pictures are made together on first use and then shared, so drops of one kind point at the same
 * sprite. The templates hold those sprites and add the renderer, the colliders and the drop
 * component when they are run. Lookups use the kind's number as an index, and unknown numbers fall
 * back to the first row.
 */
#include "content/jing_bi_templates.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "content/art_shapes.hpp"
#include "content/collision_layers.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/circle_collider_2d.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/graphics/sprite_renderer.hpp"
#include "tank/pickups/jing_bi.hpp"

namespace content {
namespace {

using platform::ArtShape;
using platform::Color;
using platform::Vec2;
using namespace art;

// A coin: rim, face with a gradient, an inner ring, a "$" and a glint.
void coin(platform::SpriteArt& pic, Color face, Color dark, Color mark) {
  // Shapes pile up in list order, so the rim goes first. It is 0.96 across and the face 0.8; as
  // the face sits 0.02 higher, 0.06 of rim shows above it and 0.1 below, which gives the coin its
  // thickness.
  pic.shapes.push_back(ellipse({0, 0}, {0.96f, 0.96f}, dark, Color::lerp(dark, Color::black(), 0.4f), 0.05f));
  // The gradient is set on a local shape before the push, because push_back copies it and later
  // changes would not reach the picture.
  ArtShape f = ellipse({0, 0.02f}, {0.8f, 0.8f}, face);
  f.gradient = true;
  f.fill_bottom = dark;
  pic.shapes.push_back(f);
  // The fill is clear so that only the outline is drawn and the face's gradient stays visible
  // inside the ring.
  pic.shapes.push_back(ellipse({0, 0.02f}, {0.62f, 0.62f}, Color::clear(), mark, 0.04f));
  pic.shapes.push_back(text({0, 0.02f}, {0.5f, 0.56f}, mark, "$"));
  pic.shapes.push_back(ellipse({-0.2f, 0.22f}, {0.16f, 0.1f}, Color{1, 1, 1, 0.85f}));
}

struct Look {
  JingBiType type;
  const char* name;
  Vec2 size;  // world units
};

// Row order must follow the numbers of JingBiType, because the lookups below index by that number.
// Row 0 also serves numbers that are not a known type, so the silver coin has to stay first.
const Look kLooks[] = {
    {JingBiType::YinSe, "JingBiYinSe", {0.34f, 0.34f}},
    {JingBiType::JingSe, "JingBiJingSe", {0.38f, 0.38f}},
    {JingBiType::ZhuangShi, "JingBiZhuangShi", {0.4f, 0.36f}},
    {JingBiType::ZhenZhu, "JingBiZhenZhu", {0.34f, 0.34f}},
    {JingBiType::XingXing, "JingBiXingXing", {0.42f, 0.42f}},
    {JingBiType::BaoXiang, "JingBiBaoXiang", {0.62f, 0.5f}},
    {JingBiType::GoldenBug, "JingBiGoldenBug", {0.4f, 0.36f}},
    {JingBiType::BlackBomb, "JingBiBlackBomb", {0.42f, 0.42f}},
    {JingBiType::Bti, "JingBiBti", {0.3f, 0.36f}},
};

// Makes a new picture at each call; JingBiSprite calls it once per row and keeps the result. There
// is no default case, so a kind added without a case here would get a picture with no shapes.
std::shared_ptr<platform::SpriteArt> art_of(JingBiType type) {
  auto pic = std::make_shared<platform::SpriteArt>();
  auto& s = pic->shapes;
  switch (type) {
    case JingBiType::YinSe:
      coin(*pic, Color::rgb(235, 240, 245), Color::rgb(150, 160, 175), Color::rgb(110, 120, 135));
      break;
    case JingBiType::JingSe:
      coin(*pic, Color::rgb(255, 225, 90), Color::rgb(210, 150, 20), Color::rgb(160, 100, 10));
      break;
    case JingBiType::ZhuangShi: {
      Color edge = Color::rgb(40, 110, 170);
      // The whole outline comes first and the facets are laid over it. They reuse its corner
      // points, so a moved corner must be moved in the facets too.
      s.push_back(polygon({{-0.3f, 0.3f}, {0.3f, 0.3f}, {0.48f, 0.08f}, {0, -0.48f}, {-0.48f, 0.08f}},
                          Color::rgb(120, 220, 255), edge, 0.04f));
      s.push_back(polygon({{-0.3f, 0.3f}, {-0.12f, 0.08f}, {-0.48f, 0.08f}}, Color::rgb(200, 245, 255)));
      s.push_back(polygon({{-0.12f, 0.08f}, {0.12f, 0.08f}, {0, -0.48f}}, Color::rgb(80, 190, 240)));
      s.push_back(polygon({{0.3f, 0.3f}, {0.48f, 0.08f}, {0.12f, 0.08f}}, Color::rgb(60, 160, 220)));
      // Drawn after the facets so that it covers the seam where they meet at y = 0.08.
      s.push_back(line({{-0.48f, 0.08f}, {0.48f, 0.08f}}, edge, 0.03f));
      s.push_back(ellipse({-0.14f, 0.2f}, {0.1f, 0.06f}, Color::white()));
      break;
    }
    case JingBiType::ZhenZhu: {
      // Behind the pearl, of which it shows a band (0.98 - 0.78) / 2 = 0.1 wide.
      s.push_back(ellipse({0, 0}, {0.98f, 0.98f}, Color{1, 0.9f, 1, 0.35f}));  // glow
      ArtShape pearl = ellipse({0, 0}, {0.78f, 0.78f}, Color::rgb(255, 250, 255), Color::rgb(190, 160, 200), 0.03f);
      pearl.gradient = true;
      pearl.fill_bottom = Color::rgb(225, 195, 235);
      s.push_back(pearl);
      s.push_back(ellipse({-0.16f, 0.18f}, {0.2f, 0.14f}, Color::white()));
      break;
    }
    case JingBiType::XingXing: {
      ArtShape star = polygon(star_points({0, -0.02f}, 0.5f, 0.22f), Color::rgb(255, 230, 60),
                              Color::rgb(200, 130, 10), 0.04f);
      star.gradient = true;
      star.fill_bottom = Color::rgb(255, 170, 30);
      s.push_back(star);
      s.push_back(ellipse({-0.08f, 0.06f}, {0.07f, 0.1f}, Color::rgb(90, 50, 10)));  // eyes
      s.push_back(ellipse({0.08f, 0.06f}, {0.07f, 0.1f}, Color::rgb(90, 50, 10)));
      break;
    }
    case JingBiType::BaoXiang: {
      Color wood = Color::rgb(150, 85, 35), dark = Color::rgb(90, 45, 15), gold = Color::rgb(250, 200, 50);
      // Drawn before the chest so that the lid hides their lower parts: the lid reaches up to 0.2
      // + 0.13 = 0.33, and the first coin's top is at 0.4.
      s.push_back(ellipse({-0.18f, 0.3f}, {0.22f, 0.2f}, gold));  // coins spilling out
      s.push_back(ellipse({0.12f, 0.34f}, {0.22f, 0.2f}, gold));
      s.push_back(box({0, -0.14f}, {0.96f, 0.6f}, 0.1f, wood, dark, 0.04f));
      s.push_back(box({0, 0.2f}, {0.96f, 0.26f}, 0.3f, Color::rgb(175, 100, 45), dark, 0.04f));  // lid
      // They run from -0.48 to 0.36, a little past the body's bottom at -0.44 and the lid's top at
      // 0.33, and so tie the two boxes together.
      s.push_back(box({-0.3f, -0.06f}, {0.08f, 0.84f}, 0, gold));  // bands
      s.push_back(box({0.3f, -0.06f}, {0.08f, 0.84f}, 0, gold));
      s.push_back(box({0, 0.04f}, {0.16f, 0.2f}, 0.2f, gold, dark, 0.03f));  // lock
      s.push_back(ellipse({0, 0.02f}, {0.05f, 0.07f}, dark));
      break;
    }
    case JingBiType::GoldenBug: {
      Color leg = Color::rgb(120, 80, 10);
      // Three pairs of legs, mirrored left and right and sloping down by 0.1. Their inner ends at
      // x = 0.2 lie under the shell, which is drawn later and covers them.
      for (float y : {-0.16f, 0.f, 0.16f}) {
        s.push_back(line({{-0.2f, y}, {-0.46f, y - 0.1f}}, leg, 0.04f));
        s.push_back(line({{0.2f, y}, {0.46f, y - 0.1f}}, leg, 0.04f));
      }
      s.push_back(line({{-0.06f, 0.34f}, {-0.16f, 0.48f}}, leg, 0.03f));  // feelers
      s.push_back(line({{0.06f, 0.34f}, {0.16f, 0.48f}}, leg, 0.03f));
      s.push_back(ellipse({0, 0.3f}, {0.26f, 0.2f}, Color::rgb(150, 100, 15)));  // head
      ArtShape shell = ellipse({0, -0.06f}, {0.6f, 0.74f}, Color::rgb(255, 220, 60), leg, 0.04f);
      shell.gradient = true;
      shell.fill_bottom = Color::rgb(215, 150, 20);
      s.push_back(shell);
      s.push_back(line({{0, 0.3f}, {0, -0.42f}}, leg, 0.03f));  // wing split
      s.push_back(ellipse({-0.12f, -0.02f}, {0.1f, 0.1f}, Color::rgb(190, 120, 10)));
      s.push_back(ellipse({0.13f, -0.16f}, {0.1f, 0.1f}, Color::rgb(190, 120, 10)));
      break;
    }
    case JingBiType::BlackBomb: {
      // The lower end starts inside the cap, which is drawn over it. The tip at (0.3, 0.44) is
      // where make_template puts the spark, so the two places must move together.
      s.push_back(line({{0.12f, 0.3f}, {0.22f, 0.42f}, {0.3f, 0.44f}}, Color::rgb(160, 120, 80), 0.05f));  // fuse
      s.push_back(box({0.1f, 0.27f}, {0.2f, 0.12f}, 0.2f, Color::rgb(80, 80, 90)));
      ArtShape body = ellipse({-0.04f, -0.06f}, {0.8f, 0.8f}, Color::rgb(60, 60, 70), Color::black(), 0.04f);
      body.gradient = true;
      body.fill_bottom = Color::rgb(15, 15, 20);
      s.push_back(body);
      s.push_back(ellipse({-0.2f, 0.1f}, {0.16f, 0.1f}, Color{1, 1, 1, 0.6f}));
      s.push_back(text({-0.04f, -0.1f}, {0.4f, 0.34f}, Color::rgb(230, 60, 50), "!"));
      break;
    }
    case JingBiType::Bti: {
      ArtShape drop = polygon({{0, 0.5f}, {0.2f, 0.12f}, {0.32f, -0.14f}, {0.2f, -0.4f}, {0, -0.48f},
                               {-0.2f, -0.4f}, {-0.32f, -0.14f}, {-0.2f, 0.12f}},
                              Color::rgb(170, 235, 120), Color::rgb(80, 150, 50), 0.04f);
      drop.gradient = true;
      drop.fill_bottom = Color::rgb(110, 190, 70);
      s.push_back(drop);
      s.push_back(ellipse({-0.1f, -0.1f}, {0.12f, 0.18f}, Color{1, 1, 1, 0.7f}));
      break;
    }
  }
  return pic;
}

platform::SpritePtr spark_sprite() {
  return sprite("BombSpark", {0.16f, 0.16f},
                {polygon(star_points({0, 0}, 0.5f, 0.2f, 6), Color::rgb(255, 200, 40)),
                 polygon(star_points({0, 0}, 0.28f, 0.12f, 6), Color::rgb(255, 250, 200))});
}

// Gives row 0 for a number that is no known type, so the table is not read out of its bounds.
const Look& look_of(JingBiType type) {
  int i = static_cast<int>(type);
  return kLooks[JingBi::IsKnownType(i) ? i : 0];
}

// The sprites are fetched here, once per template, and the function captures them and the type by
// value. It keeps no reference to the row, and objects made from one template share their
// pictures.
platform::GameTemplate make_template(const Look& look) {
  platform::SpritePtr picture = JingBiSprite(look.type);
  // A null spark tells the function below to add no child object.
  platform::SpritePtr spark = look.type == JingBiType::BlackBomb ? spark_sprite() : nullptr;
  JingBiType type = look.type;
  return {look.name, [picture, spark, type](platform::GameObject& root) {
            root.set_tag("JingBi");
            root.set_layer(CollisionLayers::Pickup);
            auto& sr = root.add_component<platform::SpriteRenderer>();
            sr.sprite = picture;
            sr.sorting_layer = "Game";
            // The circle takes taps and the finger (a little larger than the picture, for
            // fingers); the box is what fish and pets touch.
            auto& circle = root.add_component<platform::CircleCollider2D>(std::max(picture->size.x, picture->size.y) * 0.6f);
            // For the chest the radius is 0.62 * 0.6 = 0.372, past its half width of 0.31. A
            // trigger reports contacts without pushing anything away.
            circle.is_trigger = true;
            // Smaller than the picture, for the chest about 0.5 by 0.4, so a fish has to overlap
            // the drawing a little before it touches the drop.
            auto& boxCollider = root.add_component<platform::BoxCollider2D>(picture->size * 0.8f);
            boxCollider.is_trigger = true;
            if (spark) {
              platform::GameObject& child = root.engine().create_object("BombSpark", &root);
              // The fuse's tip in world units: 0.3 * 0.42 = 0.126 and 0.44 * 0.42 = 0.185.
              // Changing the bomb's size in the table means changing this as well.
              child.transform().set_local_position({0.13f, 0.19f, 0});
              auto& ssr = child.add_component<platform::SpriteRenderer>();
              ssr.sprite = spark;
              ssr.sorting_layer = "Game";
            }
            // Added last, when the renderer, the colliders and the spark are in place. The type is
            // written after add_component has returned, so code that runs during the adding does
            // not see it yet.
            root.add_component<JingBi>().theType = type;
          }};
}

}  // namespace

// The static list is filled on the first call and lives until the program ends. Callers get a
// shared pointer to the same sprite, so a change made through one shows on every drop of that
// kind.
platform::SpritePtr JingBiSprite(JingBiType type) {
  static std::vector<platform::SpritePtr> sprites = [] {
    std::vector<platform::SpritePtr> out;
    for (const Look& look : kLooks) {
      auto s = std::make_shared<platform::Sprite>();
      s->name = look.name;
      s->size = look.size;
      s->art = art_of(look.type);
      out.push_back(std::move(s));
    }
    return out;
  }();
  int i = static_cast<int>(type);
  return sprites[static_cast<std::size_t>(JingBi::IsKnownType(i) ? i : 0)];
}

// The reference stays valid for the rest of the program, as the static list is not changed after
// it is built. An unknown number becomes row 0 in look_of, whose type then gives index 0.
const platform::GameTemplate& JingBiTemplate(JingBiType type) {
  static const std::vector<platform::GameTemplate> all = JingBiTemplates();
  int i = static_cast<int>(look_of(type).type);
  return all[static_cast<std::size_t>(i)];
}

// Builds a new list at each call, but the drop pictures inside come from JingBiSprite and are
// shared between the lists.
std::vector<platform::GameTemplate> JingBiTemplates() {
  std::vector<platform::GameTemplate> out;
  for (const Look& look : kLooks) out.push_back(make_template(look));
  return out;
}

}  // namespace content
