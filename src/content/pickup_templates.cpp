/*
 * Builds the food pellets and the recharging tip as templates, with pictures drawn from shapes in
 * code. One table drives the food: every row goes through the same sprite builder, both for the
 * templates and for the single-picture lookup. A template holds a name and a lambda that assembles
 * the object later, and the lambda keeps a finished sprite, so objects made from one template
 * share one picture. The lookup keeps its own set of sprites, made on first use, so it doesn't
 * depend on the templates having been filled.
 */
#include "content/pickup_templates.hpp"

#include <memory>
#include <string>

#include "content/art_shapes.hpp"
#include "content/collision_layers.hpp"
#include "content/tip_move_out_animation.hpp"
#include "foundation/asset_manager.hpp"
#include "level/tip_recharging.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/core/engine.hpp"
#include "platform/physics/rigidbody_2d.hpp"
#include "platform/graphics/sprite_renderer.hpp"
#include "tank/pickups/shi_wu.hpp"

namespace content {
namespace {

using art::box;
using art::ellipse;
using art::line;
using art::polygon;
using art::with_gradient;
using platform::Vec2;
using platform::ArtShape;
using platform::Color;

// One row per food kind. The size is the side of the square sprite and, through the sprite, of the
// pellet's collider. The two colours matter only for the round pellets, since food_sprite takes
// another path for the three exotic kinds.
struct FoodLook {
  ShiWuType type;
  const char* name;
  float size;
  Color body;
  Color spot;
};

// Each food kind has its own colour and size, so a player sees the grade at a glance. In the
// catalogue's order: the pizza comes before BQL there, unlike among the food kinds.
const FoodLook kFoods[] = {
    {ShiWuType::Little, "ShiWuLittle", 0.16f, Color::rgb(196, 120, 60), Color::rgb(240, 180, 110)},
    {ShiWuType::Medium, "ShiWuMedium", 0.2f, Color::rgb(220, 70, 60), Color::rgb(255, 160, 130)},
    {ShiWuType::biggest, "ShiWuBiggest", 0.24f, Color::rgb(120, 60, 170), Color::rgb(210, 160, 240)},
    {ShiWuType::yaoshui, "ShiWuYaoShui", 0.24f, Color::rgb(60, 130, 230), Color::rgb(190, 230, 255)},
    {ShiWuType::JTui, "ShiWuJTui", 0.3f, Color::rgb(170, 100, 40), Color::rgb(250, 240, 220)},
    {ShiWuType::Pisa, "ShiWuPisa", 0.3f, Color::rgb(240, 190, 70), Color::rgb(210, 60, 40)},
    {ShiWuType::BQL, "ShiWuBQL", 0.28f, Color::rgb(90, 170, 70), Color::rgb(200, 240, 150)},
};

// The aquarium's exotic foods are drawn as what they are: a pizza slice, a drumstick and an ice
// cream, so that the feed panel's buttons and the pellets in the water tell them apart.
std::shared_ptr<platform::SpriteArt> exotic_art(ShiWuType type) {
  // Coordinates are fractions of the sprite with the centre at the origin and y pointing up, so
  // the row's size scales the drawing without changes here. Shapes are listed back to front.
  auto art = std::make_shared<platform::SpriteArt>();
  auto& s = art->shapes;
  const Color ink = Color::rgb(90, 50, 20);
  if (type == ShiWuType::Pisa) {
    s.push_back(polygon({{0, -0.46f}, {-0.4f, 0.3f}, {0.4f, 0.3f}}, Color::rgb(250, 210, 90), ink, 0.05f));
    s.push_back(box({0, 0.34f}, {0.92f, 0.18f}, 0.5f, Color::rgb(215, 150, 70), ink, 0.04f));
    for (Vec2 p : {Vec2{-0.12f, 0.1f}, Vec2{0.14f, 0.12f}, Vec2{0.02f, -0.14f}})
      s.push_back(ellipse(p, {0.16f, 0.16f}, Color::rgb(210, 60, 40)));
  } else if (type == ShiWuType::JTui) {
    s.push_back(line({{0.12f, -0.12f}, {0.36f, -0.36f}}, Color::rgb(250, 245, 230), 0.12f));
    s.push_back(ellipse({0.38f, -0.38f}, {0.18f, 0.18f}, Color::rgb(250, 245, 230), ink, 0.03f));
    s.push_back(with_gradient(ellipse({-0.1f, 0.1f}, {0.66f, 0.56f}, Color::rgb(220, 140, 60), ink, 0.05f),
                              Color::rgb(160, 80, 30)));
    // Turns the meat only, as the shape pushed last. A shape added between the push and this line
    // would be turned instead.
    s.back().rotation = 45;
  } else {
    // The last branch takes whatever is neither pizza nor drumstick. The cone comes first so that
    // the scoop, which reaches down to y = -0.11, hides its flat top edge at y = 0.
    s.push_back(polygon({{-0.26f, 0}, {0.26f, 0}, {0, -0.48f}}, Color::rgb(230, 180, 110), ink, 0.04f));
    s.push_back(line({{-0.14f, -0.04f}, {0.02f, -0.3f}}, Color::rgb(190, 130, 70), 0.03f));
    s.push_back(ellipse({0, 0.14f}, {0.6f, 0.5f}, Color::rgb(140, 220, 140), Color::rgb(60, 140, 70), 0.04f));
    s.push_back(ellipse({-0.1f, 0.24f}, {0.16f, 0.1f}, Color::rgb(220, 255, 220)));
  }
  return art;
}

platform::SpritePtr food_sprite(const FoodLook& f) {
  // These are the kinds exotic_art can draw. A kind given its own drawing there must be added to
  // this test too, or it still comes out as a round pellet.
  if (f.type == ShiWuType::Pisa || f.type == ShiWuType::JTui || f.type == ShiWuType::BQL) {
    auto sprite = std::make_shared<platform::Sprite>();
    sprite->name = f.name;
    sprite->size = {f.size, f.size};
    sprite->art = exotic_art(f.type);
    return sprite;
  }
  // Goes 45% of the way to black, for the rim and the far end of the gradient: the little pellet's
  // (196, 120, 60) becomes about (108, 66, 33).
  Color dark = Color::lerp(f.body, Color::black(), 0.45f);
  std::vector<ArtShape> s{with_gradient(ellipse({0, 0}, {0.92f, 0.92f}, f.body, dark, 0.08f), dark),
                          ellipse({-0.18f, 0.18f}, {0.3f, 0.24f}, f.spot)};
  if (f.type == ShiWuType::yaoshui) s.push_back(ellipse({0.12f, -0.1f}, {0.22f, 0.22f}, Color::white()));
  return art::sprite(f.name, {f.size, f.size}, std::move(s));
}

platform::SpritePtr tip_sprite() {
  return art::sprite("TipRecharging", {1.3f, 0.36f},
                     {box({0, 0}, {1, 1}, 0.4f, Color::rgb(255, 240, 160), Color::rgb(150, 100, 20), 0.06f),
                      art::text({0, 0}, {0.9f, 0.6f}, Color::rgb(120, 60, 10), "Recharging")});
}

}  // namespace

// The sprites are built on the first call, and later calls hand out the same pointers. They are
// made by walking kFoods, so index i means the same food in both lists.
platform::SpritePtr ShiWuSprite(ShiWuType type) {
  static std::vector<platform::SpritePtr> sprites = [] {
    std::vector<platform::SpritePtr> out;
    for (const FoodLook& f : kFoods) out.push_back(food_sprite(f));
    return out;
  }();
  for (std::size_t i = 0; i < std::size(kFoods); ++i)
    if (kFoods[i].type == type) return sprites[i];
  // A kind with no row gets the first row's picture, so the result is never an empty list entry or
  // a failed lookup.
  return sprites.front();
}

void FillPickupTemplates(AssetManager& am) {
  // Clearing first lets the fill run again without doubling the entries.
  am.shiWuTemplates.clear();
  for (const FoodLook& f : kFoods) {
    platform::SpritePtr sprite = food_sprite(f);
    ShiWuType type = f.type;
    // Sprite and type are captured by value because the lambda runs after this loop's variables
    // are gone.
    am.shiWuTemplates.push_back({f.name, [sprite, type](platform::GameObject& root) {
                              root.set_tag("ShiWu");
                              root.set_layer(CollisionLayers::Pickup);
                              auto& sr = root.add_component<platform::SpriteRenderer>();
                              sr.sprite = sprite;
                              sr.sorting_layer = "Game";
                              auto& box = root.add_component<platform::BoxCollider2D>(sprite->size);
                              box.is_trigger = true;
                              // The trigger starts switched off, so a new pellet touches nothing
                              // until its collider is enabled.
                              box.set_enabled(false);
                              auto& rb = root.add_component<platform::Rigidbody2D>();
                              // Without this the body would sink under gravity by itself.
                              rb.gravity_scale = 0;
                              // The type is set after the component is made, so ShiWu's
                              // constructor can't rely on it.
                              root.add_component<ShiWu>().type = type;
                            }});
  }
  platform::SpritePtr tip = tip_sprite();
  am.rechargingTipTemplate = {"TipRecharging", [tip](platform::GameObject& root) {
                            auto& sr = root.add_component<platform::SpriteRenderer>();
                            sr.sprite = tip;
                            sr.sorting_layer = "Foreground";
                            root.add_component<TipRecharging>();
                            root.add_component<TipMoveOutAnimation>();
                          }};
}

}  // namespace content
