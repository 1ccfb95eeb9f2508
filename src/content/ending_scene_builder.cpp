#include "content/ending_scene_builder.hpp"

#include "content/menu_widgets.hpp"
#include "content/pet_menu_art.hpp"
#include "content/scene_art.hpp"
#include "modes/ending/eccs_manager.hpp"
#include "modes/ending/relife_fish_for_eccs.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/graphics/sprite_renderer.hpp"
#include "platform/physics/circle_collider_2d.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/text.hpp"

namespace content {
namespace {

using platform::Color;
using platform::Engine;
using platform::GameObject;
using platform::Vec2;
using namespace content::menu_widgets;
using namespace content::scene_art;

// Canvas units (one per screen pixel at 720 lines, a hundredth of a world unit). The content's
// pivot is its bottom; it starts with its top just below the screen and rises until its first
// row of pets is a little below the middle, where the fish sets off (the content then stands
// at world y -57.3).
constexpr float kContentHeight = 6800;
constexpr float kStartY = -6810;
constexpr float kFirstRow = 5580;
constexpr float kRowGap = 200;
constexpr float kPetScale = 100;
constexpr int kSpriteOrder = 100;

GameObject& sprite_object(Engine& e, const char* name, GameObject& parent, Vec2 at, platform::SpritePtr s, float alpha) {
  GameObject& go = e.create_object(name, &parent);
  go.transform().set_local_position({at.x, at.y, 0});
  go.transform().set_local_scale({kPetScale, kPetScale, 1});
  auto& sr = go.add_component<platform::SpriteRenderer>();
  sr.sprite = std::move(s);
  sr.sorting_layer = "GUI";
  sr.sorting_order = kSpriteOrder;
  sr.set_alpha(alpha);
  return go;
}

}  // namespace

void EndingSceneBuilder::build(Engine& e) {
  GameObject& canvas = open_menu_scene(e, "EndingSea");
  ui(e, "BubblePlaceHolder", canvas, {0.5f, 0}, {0.5f, 0.5f}, {0, 10}, {10, 10});

  GameObject& content = ui(e, "ContentBg", canvas, {0.5f, 0}, {0.5f, 0}, {0, kStartY}, {1280, kContentHeight});
  GameObject& title = ui(e, "TxtZhuHe", content, {0.5f, 0}, {0.5f, 0.5f}, {0, kContentHeight - 60}, {1100, 90});
  label(title, "", 64, Color::rgb(255, 215, 80));
  GameObject& story = ui(e, "TxtConent", content, {0.5f, 0}, {0.5f, 0.5f}, {0, 6175}, {1100, 950});
  label(story, "", 30, Color::rgb(255, 244, 214), false);

  GameObject& pets = ui(e, "PetsBg", content, {0.5f, 0}, {0.5f, 0.5f}, {0, kFirstRow - kRowGap}, {1280, 700});
  for (int i = 0; i < 24; ++i) {
    const int type = i < 20 ? i : i + 1;  // every pet, the boss left out
    const int row = i / 8, col = i % 8;
    const Vec2 at{-350.f + 100.f * static_cast<float>(col), kRowGap - kRowGap * static_cast<float>(row)};
    GameObject& pet = sprite_object(e, ("Pet" + std::to_string(type)).c_str(), pets, at,
                                    PetMenuSprite(static_cast<AnimailType>(type)), 0.15f);
    pet.set_tag("Animal");
    pet.add_component<platform::CircleCollider2D>(0.3f).is_trigger = true;
  }
  GameObject& fish = sprite_object(e, "RelifeFishForECCS", pets, {400, kRowGap}, PetMenuSprite(AnimailType::RelifeFish), 0);
  fish.add_component<platform::CircleCollider2D>(0.3f).is_trigger = true;
  fish.add_component<RelifeFishForECCS>();
  GameObject& end = e.create_object("RelifeFishEndPos", &pets);
  end.transform().set_local_position({-400, kRowGap, 0});

  text_button(e, "BtnReturn", canvas, {0, 1}, {0, 1}, {15, -12}, {200, 70}, "MENU", Look::Blue, 30);
  platform::Canvas::refresh_all(e);
  e.create_object("ECCSManager").add_component<ECCSManager>();
}

}  // namespace content
