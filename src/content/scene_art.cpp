/*
 * Draws the pictures that several scenes share and assembles the cracking egg from them. The
 * sprite functions only return pictures, whereas egg() creates objects: the shell, eight fragments
 * under it, an animator and a FuHuaEggbreak. The bonus egg is laid out as a UI element and the
 * others as world sprites, which changes how scale is applied. The shells' animators share one
 * controller, whose end event marks the moment the crack is over.
 */
#include "content/scene_art.hpp"

#include <vector>

#include "content/art_shapes.hpp"
#include "content/menu_widgets.hpp"
#include "pets/fu_hua_eggbreak.hpp"
#include "platform/animation/animation_clip.hpp"
#include "platform/animation/animator.hpp"
#include "platform/animation/animator_controller.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/graphics/sprite_renderer.hpp"
#include "platform/physics/rigidbody_2d.hpp"
#include "platform/ui/image.hpp"

namespace content::scene_art {

using platform::Color;
using platform::Engine;
using platform::GameObject;
using platform::Vec2;
namespace a = content::art;
using namespace content::menu_widgets;

platform::SpritePtr caption_sprite(const std::string& name, Vec2 pixels, const std::string& text, Color plate, Color ink) {
  return a::sprite(name, pixels / 100.f,
                   {a::box({0, 0}, {1, 1}, 0.3f, plate, kWood, 0.05f), a::text({0, 0}, {0.9f, 0.6f}, ink, text)});
}

// Twelve wedges stand 30 degrees apart, each reaching 0.11 radians (about 6 degrees) to either
// side, so clear gaps remain between them. The glow is painted last and covers the point where
// they meet.
platform::SpritePtr rays_sprite(const std::string& name, Color c) {
  std::vector<platform::ArtShape> s;
  for (int i = 0; i < 12; ++i) {
    const float t = static_cast<float>(i) * 3.14159265f / 6.f, w = 0.11f;
    // Turns an angle and a radius into picture coordinates: radius 1 lands 0.5 from the centre, on
    // the picture's edge.
    auto at = [](float ang, float r) { return Vec2{0.5f * r * std::cos(ang), 0.5f * r * std::sin(ang)}; };
    // Odd wedges get half the caller's opacity, so strong and faint rays alternate.
    s.push_back(a::polygon({{0, 0}, at(t - w, 1), at(t + w, 1)}, Color{c.r, c.g, c.b, c.a * (i % 2 ? 0.5f : 1.f)}));
  }
  s.push_back(a::ellipse({0, 0}, {0.45f, 0.45f}, Color{1, 1, 0.85f, 0.55f}));
  return a::sprite(name, {3, 3}, std::move(s));
}

platform::SpritePtr egg_sprite(const std::string& name, bool locked) {
  const Color shell = Color::rgb(250, 245, 225), rim = Color::rgb(150, 120, 80), spot = Color::rgb(120, 200, 240);
  std::vector<platform::ArtShape> s{a::ellipse({0, -0.03f}, {0.86f, 0.92f}, shell, rim, 0.03f),
                                    a::ellipse({-0.18f, 0.18f}, {0.16f, 0.12f}, spot),
                                    a::ellipse({0.2f, -0.05f}, {0.2f, 0.15f}, spot),
                                    a::ellipse({-0.1f, -0.28f}, {0.14f, 0.1f}, spot),
                                    a::ellipse({-0.2f, 0.25f}, {0.12f, 0.18f}, Color{1, 1, 1, 0.6f})};
  // The padlock relies on paint order: the ring comes first, the metal body then hides its lower
  // half so that it reads as a shackle, and the keyhole goes on top.
  if (locked) {
    const Color metal = Color::rgb(120, 120, 135), dark = Color::rgb(60, 60, 70);
    s.push_back(a::ellipse({0, -0.02f}, {0.26f, 0.26f}, Color::clear(), dark, 0.05f));
    s.push_back(a::box({0, -0.17f}, {0.4f, 0.3f}, 0.15f, metal, dark, 0.03f));
    s.push_back(a::ellipse({0, -0.16f}, {0.07f, 0.08f}, dark));
  }
  return a::sprite(name, {0.75f, 1.f}, std::move(s));
}

namespace {

// Built on the first call and then shared by every egg; it is const, so one egg cannot change the
// animation of another.
std::shared_ptr<const platform::AnimatorController> CrackController() {
  static const auto controller = [] {
    auto c = std::make_shared<platform::AnimatorController>("FuHuaEggCrack");
    platform::AnimationClip clip("Crack", 1.6f);
    const float angles[] = {0, 9, -9, 12, -12, 15, -15, 6, 0};
    // Nine keys 0.2 seconds apart run from 0 to 1.6, the clip's full length. The swings widen to
    // 15 degrees and the last key sets the shell upright again.
    for (int i = 0; i < 9; ++i) {
      const float angle = angles[i];
      clip.add_key(0.2f * static_cast<float>(i), [angle](GameObject& go) { go.transform().set_local_rotation_z(angle); });
    }
    // The event is found by its text, so the spelling here and in whatever handles it must stay
    // the same.
    clip.add_end_event("EggBreakAimationDidFinished");
    // The egg is meant to crack as soon as its animator runs, so Crack has to remain the starting
    // state. Idle has no keys and therefore moves nothing.
    c->add_state("Crack", clip);
    c->add_state("Idle", platform::AnimationClip("Idle", 1, true));
    return c;
  }();
  return controller;
}

// i % 3 gives w = 0.5, 0.58 or 0.66, so the eight pieces share three outlines, while each keeps a
// name of its own.
platform::SpritePtr fragment_sprite(int i) {
  const Color shell = Color::rgb(250, 245, 225), rim = Color::rgb(150, 120, 80);
  const float w = 0.5f + 0.08f * static_cast<float>(i % 3);
  return a::sprite("EggFragment" + std::to_string(i), {0.22f, 0.2f},
                   {a::polygon({{-0.5f, -0.3f}, {-0.1f, 0.5f}, {w - 0.1f, 0.2f}, {0.5f, -0.5f}, {0, -0.2f}}, shell, rim, 0.06f)});
}

}  // namespace

// Returns the shell object, with the fragments as grandchildren below it. Only
// AnimailType::BonusAnimal takes the UI path.
GameObject& egg(Engine& e, const char* name, GameObject& parent, Vec2 pos, float scale, AnimailType type, int sortingOrder) {
  const bool uiEgg = type == AnimailType::BonusAnimal;
  GameObject* eggObject = nullptr;
  if (uiEgg) {
    // For a UI egg, scale is the height in canvas units: 200 gives a 150 x 200 image, the same 3:4
    // shape as the sprite. The object itself is not scaled.
    eggObject = &centred(e, name, parent, pos, {75 * scale / 100.f, 100 * scale / 100.f});
    picture(*eggObject, egg_sprite("BonusEgg", false));
  } else {
    eggObject = &e.create_object(name, &parent);
    eggObject->transform().set_local_position({pos.x, pos.y, 0});
    // Here the transform carries the scale, and the fragments inherit it as children.
    eggObject->transform().set_local_scale({scale, scale, scale});
    auto& sr = eggObject->add_component<platform::SpriteRenderer>();
    sr.sprite = egg_sprite("HatchEgg", false);
    sr.sorting_layer = "GUI";
    sr.sorting_order = sortingOrder;
  }
  GameObject& fragments = e.create_object("EggFragments", eggObject);
  // The fragments keep their own scale: a UI egg's parent space is canvas units.
  const float k = uiEgg ? scale : 1.f;
  // With a UI egg of scale 200, a fragment at x = -0.2 sits 40 canvas units left of centre. For a
  // world egg k is 1, because a second factor would enlarge the pieces twice.
  fragments.transform().set_local_scale({k, k, k});
  const Vec2 spots[8] = {{-0.2f, 0.3f}, {0.2f, 0.3f}, {-0.25f, 0}, {0, 0.05f}, {0.25f, 0}, {-0.2f, -0.3f}, {0.2f, -0.3f}, {0, -0.35f}};
  for (int i = 0; i < 8; ++i) {
    GameObject& piece = e.create_object("eggfragment-" + std::to_string(i + 1), &fragments);
    piece.transform().set_local_position({spots[i].x, spots[i].y, 0});
    auto& sr = piece.add_component<platform::SpriteRenderer>();
    sr.sprite = fragment_sprite(i);
    sr.sorting_layer = "GUI";
    // One above the shell, so the pieces are drawn over it.
    sr.sorting_order = sortingOrder + 1;
    auto& body = piece.add_component<platform::Rigidbody2D>();
    body.gravity_scale = 1;
  }
  auto& anim = eggObject->add_component<platform::Animator>(CrackController());
  // Left enabled, the bonus egg would start cracking as soon as it was shown.
  if (uiEgg) anim.enabled = false;
  // Added once the fragments and the animator exist. The type is assigned after add_component
  // returns, so code that runs during the add cannot read it yet.
  eggObject->add_component<FuHuaEggbreak>().theFuHuaAnimalType = type;
  return *eggObject;
}

}  // namespace content::scene_art
