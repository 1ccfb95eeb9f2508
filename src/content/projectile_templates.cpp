/*
 * Builds the templates for the missile, the energy ball, the three balls and the six hit bursts.
 * Each picture is composed from shapes in fractions of the sprite, wrapped in a sprite of a given
 * size, and handed to a lambda that puts the object together when the template is used. The
 * missile and the energy ball keep their sprite in a function static, while balls and bursts get
 * one per template, kept alive by the lambda's capture. Two animator controllers are built once
 * and shared by the objects that use them. The fill function stores it all in the asset manager,
 * with balls and bursts placed by their numeric kind.
 */
#include "content/projectile_templates.hpp"

#include <cmath>
#include <string>

#include "content/art_shapes.hpp"
#include "foundation/asset_manager.hpp"
#include "platform/animation/animator.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/capsule_collider_2d.hpp"
#include "platform/physics/circle_collider_2d.hpp"
#include "platform/core/engine.hpp"
#include "platform/graphics/particle_system.hpp"
#include "platform/physics/rigidbody_2d.hpp"
#include "platform/graphics/sprite_renderer.hpp"
#include "tank/projectiles/energy_ball.hpp"
#include "tank/projectiles/guided_bomb.hpp"
#include "tank/projectiles/qiu.hpp"
#include "tank/projectiles/weapon_hit.hpp"

namespace content {
namespace {

using art::ellipse;
using art::line;
using art::polygon;
using platform::ArtShape;
using platform::Color;
using platform::Vec2;

constexpr float kPi = 3.14159265358979f;

// Nose up, the way it flies: a white body, red cone and fins, a window.
platform::SpriteArt MissileArt() {
  platform::SpriteArt art;
  Color dark = Color::rgb(60, 30, 30), red = Color::rgb(220, 40, 30);
  // The fins come before the body so that it covers their inner edges: they reach in to x = 0.2,
  // while the body is 0.25 wide on each side.
  art.shapes.push_back(polygon({{-0.45f, -0.45f}, {-0.2f, -0.1f}, {-0.2f, -0.35f}}, red, dark, 0.01f));
  art.shapes.push_back(polygon({{0.45f, -0.45f}, {0.2f, -0.1f}, {0.2f, -0.35f}}, red, dark, 0.01f));
  ArtShape body = art::box({0, -0.05f}, {0.5f, 0.7f}, 0.3f, Color::rgb(240, 240, 235), dark, 0.015f);
  body.gradient = true;
  body.fill_bottom = Color::rgb(180, 180, 175);
  art.shapes.push_back(body);
  art.shapes.push_back(polygon({{-0.25f, 0.28f}, {0, 0.5f}, {0.25f, 0.28f}}, red, dark, 0.012f));
  // Looks flat here but comes out round, because the sprite is 0.22 by 0.6: 0.22 * 0.22 and 0.08 *
  // 0.6 both give about 0.048.
  art.shapes.push_back(ellipse({0, 0.1f}, {0.22f, 0.08f}, Color::rgb(90, 170, 230), dark, 0.008f));
  art.shapes.push_back(line({{-0.25f, -0.2f}, {0.25f, -0.2f}}, red, 0.02f));
  return art;
}

// A crackling blue-white sphere with a swirl, so that its turning shows.
platform::SpriteArt EnergyBallArt() {
  platform::SpriteArt art;
  // The alpha of 110 out of 255 lets the background show through the halo.
  ArtShape halo = ellipse({0, 0}, {1, 1}, Color::rgb(120, 220, 255, 110));
  art.shapes.push_back(halo);
  ArtShape core = ellipse({0, 0}, {0.7f, 0.7f}, Color::rgb(200, 250, 255), Color::rgb(40, 140, 230), 0.03f);
  core.gradient = true;
  core.fill_bottom = Color::rgb(60, 170, 250);
  art.shapes.push_back(core);
  art.shapes.push_back(line({{-0.25f, 0.05f}, {-0.05f, 0.22f}, {0.18f, 0.12f}, {0.08f, -0.1f}, {-0.12f, -0.05f}},
                            Color::white(), 0.04f));
  // Six sparks, 60 degrees apart, run from just outside the core (radius 0.35) to just inside the
  // halo (radius 0.5). The outer end is turned 0.2 radians further, so they all slant the same
  // way.
  for (int i = 0; i < 6; ++i) {
    float a = float(i) * kPi / 3;
    art.shapes.push_back(line({{0.36f * std::cos(a), 0.36f * std::sin(a)}, {0.48f * std::cos(a + 0.2f), 0.48f * std::sin(a + 0.2f)}},
                              Color::rgb(230, 255, 255), 0.025f));
  }
  return art;
}

platform::SpriteArt BallArt(QiuType type) {
  platform::SpriteArt art;
  // There is no default case: a value outside the three kinds leaves the art empty. BallTemplate
  // turns such values away before calling.
  switch (type) {
    case QiuType::Zhu: {  // a football: white with black patches
      art.shapes.push_back(ellipse({0, 0}, {0.96f, 0.96f}, Color::white(), Color::black(), 0.03f));
      art.shapes.push_back(polygon({{0, 0.14f}, {0.13f, 0.04f}, {0.08f, -0.12f}, {-0.08f, -0.12f}, {-0.13f, 0.04f}}, Color::black()));
      for (int i = 0; i < 5; ++i) {
        // Starting at a quarter turn puts the first patch straight up at (0, 0.36), and the others
        // follow every 72 degrees.
        float a = kPi / 2 + float(i) * 2 * kPi / 5;
        Vec2 c{0.36f * std::cos(a), 0.36f * std::sin(a)};
        art.shapes.push_back(ellipse(c, {0.16f, 0.16f}, Color::black()));
      }
      break;
    }
    case QiuType::Lan: {  // a basketball: orange with black seams
      art.shapes.push_back(ellipse({0, 0}, {0.96f, 0.96f}, Color::rgb(240, 130, 30), Color::rgb(90, 40, 10), 0.03f));
      art.shapes.push_back(line({{-0.48f, 0}, {0.48f, 0}}, Color::rgb(40, 20, 10), 0.025f));
      art.shapes.push_back(line({{0, -0.48f}, {0, 0.48f}}, Color::rgb(40, 20, 10), 0.025f));
      // The side seams end about 0.48 from the centre, which is the ball's own radius, so they
      // meet its edge.
      art.shapes.push_back(line({{-0.3f, 0.38f}, {-0.18f, 0}, {-0.3f, -0.38f}}, Color::rgb(40, 20, 10), 0.025f));
      art.shapes.push_back(line({{0.3f, 0.38f}, {0.18f, 0}, {0.3f, -0.38f}}, Color::rgb(40, 20, 10), 0.025f));
      break;
    }
    case QiuType::ShaTan: {  // a beach ball: coloured segments round a white cap
      art.shapes.push_back(ellipse({0, 0}, {0.96f, 0.96f}, Color::white(), Color::rgb(60, 60, 60), 0.02f));
      const Color colours[] = {Color::rgb(230, 40, 40), Color::rgb(250, 210, 30), Color::rgb(40, 120, 230)};
      for (int i = 0; i < 3; ++i) {
        // Each wedge spans 60 degrees and starts 120 after the last: 0 to 60, 120 to 180, 240 to
        // 300. The white ball shows through the gaps as the other three segments.
        float a0 = float(i) * 2 * kPi / 3, a1 = a0 + kPi / 3;
        std::vector<Vec2> pts{{0, 0}};
        // Seven points, 10 degrees apart, stand in for the arc. Together with the centre point
        // they close the wedge.
        for (int k = 0; k <= 6; ++k) {
          float a = a0 + (a1 - a0) * float(k) / 6;
          pts.push_back({0.47f * std::cos(a), 0.47f * std::sin(a)});
        }
        art.shapes.push_back(polygon(pts, colours[i]));
      }
      // Drawn last to cover the point where the wedges meet.
      art.shapes.push_back(ellipse({0, 0}, {0.16f, 0.16f}, Color::white(), Color::rgb(60, 60, 60), 0.01f));
      break;
    }
  }
  return art;
}

// A bright star burst; the higher kinds have more and longer rays.
platform::SpriteArt WeaponHitArt(int kind) {
  platform::SpriteArt art;
  // Kind 0 has 6 rays and kind 5 has 16. The tips stay at 0.48 for every kind, so the extra reach
  // comes from the larger sprite that WeaponHitTemplate asks for.
  int rays = 6 + 2 * kind;
  std::vector<Vec2> star;
  // Each ray takes two points, an outer tip at even i and an inner notch at odd i. Kind 0 gives 12
  // points, 30 degrees apart.
  for (int i = 0; i < rays * 2; ++i) {
    float a = float(i) * kPi / float(rays);
    float r = i % 2 == 0 ? 0.48f : 0.2f + 0.02f * float(kind);
    star.push_back({r * std::cos(a), r * std::sin(a)});
  }
  art.shapes.push_back(polygon(star, Color::white(), Color::rgb(255, 230, 150), 0.015f));
  art.shapes.push_back(ellipse({0, 0}, {0.3f, 0.3f}, Color::white()));
  return art;
}

}  // namespace

std::shared_ptr<const platform::AnimatorController> WeaponHitAnimatorController() {
  static const std::shared_ptr<const platform::AnimatorController> controller = [] {
    auto c = std::make_shared<platform::AnimatorController>("WeaponHit");
    c->add_float("speed", 1);
    platform::AnimationClip hit("weapon_hit", 0.3f, false);
    // Events are named by plain strings, so the compiler won't notice if a name here and the code
    // that handles it drift apart.
    hit.add_event(0, "WeaponHitAnimationWillBegin");
    // Pops out and shrinks away.
    for (int i = 0; i <= 6; ++i) {
      float t = 0.05f * float(i);
      // The scales run 0.5, 0.85, 0.9, 0.75, 0.6, 0.45, 0.3, peaking at 0.1 seconds. The last key
      // falls at 0.3, the clip's length, so a change to the step or the count must keep the two in
      // line.
      float s = i < 2 ? 0.5f + 0.35f * float(i) : 1.2f - 0.15f * float(i);
      // Each key sets an absolute scale, so a scale given to the object by other code is
      // overwritten while the clip plays. Size differences between kinds therefore live in the
      // sprite.
      hit.add_key(t, [s](platform::GameObject& go) { go.transform().set_local_scale({s, s, 1}); });
    }
    hit.add_end_event("WeaponHitAnimationDidFinish");
    c->add_state("Hit", hit);
    return c;
  }();
  return controller;
}

std::shared_ptr<const platform::AnimatorController> BallAnimatorController() {
  static const std::shared_ptr<const platform::AnimatorController> controller = [] {
    auto c = std::make_shared<platform::AnimatorController>("Qiu");
    c->add_float("direction", 1);
    c->add_state("RollRight", platform::AnimationClip("ball_roll_right", 0.5f, true));
    c->add_state("RollLeft", platform::AnimationClip("ball_roll_left", 0.5f, true));
    // Both comparisons are strict, so a direction of exactly 0 keeps the current state instead of
    // flipping back and forth.
    c->add_transition("RollRight", {"RollLeft", {platform::AnimatorCondition::less("direction", 0)}});
    c->add_transition("RollLeft", {"RollRight", {platform::AnimatorCondition::greater("direction", 0)}});
    return c;
  }();
  return controller;
}

platform::GameTemplate GuidedBombTemplate() {
  // A static needs no capture, so the lambda can use it directly and every missile shares the
  // picture.
  static const platform::SpritePtr sprite = art::sprite("GuidedBomb", {0.22f, 0.6f}, MissileArt().shapes);
  return {"GuidedBomb", [](platform::GameObject& root) {
            root.set_tag("GuidedBomb");
            auto& sr = root.add_component<platform::SpriteRenderer>();
            sr.sprite = sprite;
            sr.sorting_layer = "Game";
            sr.sorting_order = 140;
            // Kinematic, so forces and gravity don't move it; its motion has to be set by code.
            root.add_component<platform::Rigidbody2D>(platform::RigidbodyType2D::Kinematic).gravity_scale = 0;
            // The warhead in the nose; the box covers the whole missile for taps.
            auto& warhead = root.add_component<platform::CapsuleCollider2D>(Vec2{0.14f, 0.2f},
                                                                             platform::CapsuleDirection2D::Vertical);
            warhead.is_trigger = true;
            // Collider sizes are in the object's units, not fractions of the sprite. The capsule
            // spans y from 0.1 to 0.3 and so ends at the tip of the 0.6 tall missile.
            warhead.offset = {0, 0.2f};
            // Larger than the 0.22 by 0.6 picture, which leaves a margin of 0.09 at the sides and
            // 0.05 at each end.
            auto& box = root.add_component<platform::BoxCollider2D>(Vec2{0.4f, 0.7f});
            box.is_trigger = true;
            platform::GameObject& smoke = root.engine().create_object("SmokeParticle", &root);
            // Just behind the tail, which lies at y = -0.3.
            smoke.transform().set_local_position({0, -0.32f, 0});
            auto& ps = smoke.add_component<platform::ParticleSystem>();
            ps.sorting_layer = "Game";
            // One below the missile's 140, so the smoke is drawn behind it.
            ps.sorting_order = 139;
            ps.rate_over_time = 18;
            ps.start_lifetime = {0.3f, 0.6f};
            ps.start_speed = {0.3f, 0.6f};
            ps.start_size = {0.06f, 0.14f};
            ps.start_color = Color::rgb(210, 210, 210, 200);
            ps.direction = 270;
            ps.spread_angle = 15;
            // The cap leaves room: 18 puffs a second living at most 0.6 seconds make about 11 at a
            // time.
            ps.max_particles = 40;
            // In world space the puffs stay where they were released and form a trail; in local
            // space they would travel with the missile.
            ps.simulation_space = platform::ParticleSystem::Space::World;
            // Added last, so the colliders and the smoke child already exist when the component is
            // made.
            root.add_component<GuidedBomb>();
          }};
}

platform::GameTemplate EnergyBallTemplate() {
  static const platform::SpritePtr sprite = art::sprite("EnergyBall", {0.5f, 0.5f}, EnergyBallArt().shapes);
  return {"EnergyBall", [](platform::GameObject& root) {
            root.set_tag("EnergyBall");
            auto& sr = root.add_component<platform::SpriteRenderer>();
            sr.sprite = sprite;
            sr.sorting_layer = "Game";
            sr.sorting_order = 141;
            // A generous circle for the finger; the kill capsule is the core.
            root.add_component<platform::CircleCollider2D>(0.3f).is_trigger = true;
            // With equal width and height the capsule is a circle of radius 0.15, slightly inside
            // the drawn core's 0.175.
            auto& kill = root.add_component<platform::CapsuleCollider2D>(Vec2{0.3f, 0.3f},
                                                                          platform::CapsuleDirection2D::Vertical);
            kill.is_trigger = true;
            root.add_component<EnergyBall>();
          }};
}

platform::GameTemplate BallTemplate(QiuType type) {
  // Indexed by the enum's numeric value, so the names must stay in the order of QiuType.
  static const char* names[] = {"QiuZhu", "QiuLan", "QiuShaTan"};
  int i = static_cast<int>(type);
  // Gives an empty template for an unknown kind and keeps the index into names within bounds.
  if (i < 0 || i > 2) return {};
  platform::SpritePtr sprite = art::sprite(names[i], {0.45f, 0.45f}, BallArt(type).shapes);
  return {names[i], [type, sprite](platform::GameObject& root) {
            auto& sr = root.add_component<platform::SpriteRenderer>();
            sr.sprite = sprite;
            sr.sorting_layer = "Game";
            sr.sorting_order = 142;
            // Close to the drawn radius, 0.48 * 0.45 = 0.216, so the ball reacts where it is seen.
            root.add_component<platform::CircleCollider2D>(0.22f).is_trigger = true;
            root.add_component<platform::Rigidbody2D>(platform::RigidbodyType2D::Kinematic).gravity_scale = 0;
            root.add_component<platform::Animator>(BallAnimatorController());
            root.add_component<Qiu>().type = type;
          }};
}

platform::GameTemplate WeaponHitTemplate(int kind) {
  if (kind < 0 || kind > 5) return {};
  // Kinds count from 0 but names from 1: kind 0 is "WeaponHit1" and kind 5 is "WeaponHit6".
  std::string name = "WeaponHit" + std::to_string(kind + 1);
  // Runs from 0.6 for kind 0 to 1.1 for kind 5.
  float size = 0.6f + 0.1f * float(kind);
  platform::SpritePtr sprite = art::sprite(name, {size, size}, WeaponHitArt(kind).shapes);
  return {name, [kind, sprite](platform::GameObject& root) {
            auto& sr = root.add_component<platform::SpriteRenderer>();
            sr.sprite = sprite;
            sr.sorting_layer = "Game";
            // Well above the 139 to 142 used by the projectiles, so a burst covers what it hits
            // among them.
            sr.sorting_order = 300;
            root.add_component<platform::Animator>(WeaponHitAnimatorController());
            // The cast needs the values of WeaponHitType to follow the same 0 to 5 order as the
            // art.
            root.add_component<WeaponHit>().type = static_cast<WeaponHitType>(kind);
          }};
}

void FillProjectileTemplates(AssetManager& am) {
  am.guidedBombTemplate = GuidedBombTemplate();
  am.energyBallTemplate = EnergyBallTemplate();
  am.ballTemplates.clear();
  // Entry i holds the ball whose enum value is i, so a template can be found by casting its type.
  // The limit of 3 has to match the range check in BallTemplate, since a larger one would add
  // empty templates.
  for (int i = 0; i < 3; ++i) am.ballTemplates.push_back(BallTemplate(static_cast<QiuType>(i)));
  am.weaponHitTemplates.clear();
  for (int i = 0; i < 6; ++i) am.weaponHitTemplates.push_back(WeaponHitTemplate(i));
}

}  // namespace content
