/*
 * Makes the templates for bubbles, sparks, blood, the portal, the alien's bubble, notes and
 * distant fish schools, plus the boat picture. A template is a name with a function that equips an
 * empty object; pictures are drawn beforehand and shared by the objects it makes. Movement comes
 * from animation clips, mostly cut by ScaleClip, whose controllers are built once and shared.
 * FillEffectTemplates stores the results in the AssetManager and fills the shell templates too,
 * while the schools and the boat are fetched through their own functions.
 */
#include "content/effect_templates.hpp"

#include <cmath>
#include <memory>
#include <string>

#include "content/art_shapes.hpp"
#include "foundation/asset_manager.hpp"
#include "platform/animation/animation_clip.hpp"
#include "platform/animation/animator.hpp"
#include "platform/animation/animator_controller.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/graphics/particle_system.hpp"
#include "platform/physics/rigidbody_2d.hpp"
#include "platform/graphics/sprite_renderer.hpp"
#include "tank/effects/alien_die_qi_pao.hpp"
#include "tank/effects/bubble_manager.hpp"
#include "tank/effects/chuan_yue_door.hpp"
#include "tank/effects/fish_blood.hpp"
#include "tank/effects/fish_group.hpp"
#include "tank/effects/musical_note.hpp"

namespace content {
namespace {

using platform::AnimationClip;
using platform::Color;
using platform::GameObject;
using platform::Vec2;
using platform::Vec3;
using namespace art;

// Blood and portal clips key their pictures at this rate.
constexpr float kKeyStep = 1.f / 30.f;

// A clip whose keys set the local scale (and, when spin is not zero, the z rotation) along
// the way from `from` to `to`.
AnimationClip ScaleClip(std::string name, float length, float from, float to, bool looping = false,
                        float spin = 0) {
  AnimationClip clip(std::move(name), length, looping);
  // One key for each thirtieth of a second: 0.4 seconds gives 12 steps and 13 keys. At least one
  // step is kept, so a very short clip still gets its first and last pose and the division below
  // never meets zero.
  const int steps = std::max(1, static_cast<int>(std::round(length / kKeyStep)));
  for (int i = 0; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    const float s = from + (to - from) * t;
    const float r = spin * t;
    // The values are copied into each key because it runs long after this loop has ended. A clip
    // without spin leaves the rotation alone, so an object keeps the angle it was placed at.
    clip.add_key(length * t, [s, r, spin](GameObject& go) {
      go.transform().set_local_scale({s, s, 1});
      if (spin != 0) go.transform().set_local_rotation_z(r);
    });
  }
  return clip;
}

// ---------------------------------------------------------------- bubbles

platform::SpritePtr BubbleSprite() {
  // Drawn on the first call and then shared by both bubble emitters.
  static const platform::SpritePtr s =
      sprite("Bubble", {0.3f, 0.3f},
             {ellipse({0, 0}, {0.92f, 0.92f}, Color{0.85f, 0.95f, 1, 0.25f}, Color{1, 1, 1, 0.9f}, 0.07f),
              ellipse({-0.2f, 0.2f}, {0.24f, 0.16f}, Color{1, 1, 1, 0.95f}),
              ellipse({0.18f, -0.22f}, {0.08f, 0.06f}, Color{1, 1, 1, 0.6f})});
  return s;
}

// A rising bubble emitter; its BubbleManager decides rate, count, speed, size and width.
platform::GameTemplate BubbleEmitter(std::string name, float lifeMin, float lifeMax) {
  // Only the lifetimes differ between the two emitters: 2.5 to 3.5 seconds for "Bubbles" and 7 to
  // 9 for "BottomBubbles", whose bubbles can therefore climb for longer.
  return {name, [lifeMin, lifeMax](GameObject& root) {
            auto& ps = root.add_component<platform::ParticleSystem>();
            ps.play_on_awake = false;  // the emitter plays once it has its settings
            ps.shape = platform::ParticleSystem::Shape::Box;
            // A flat strip, so the bubbles start in a line; direction 90 is straight up, with a
            // small spread to keep the columns from looking ruled.
            ps.shape_scale = {1, 0.05f};
            ps.direction = 90;
            ps.spread_angle = 6;
            ps.start_lifetime = {lifeMin, lifeMax};
            ps.start_color = Color{1, 1, 1, 0.85f};
            ps.color_over_lifetime.enabled = true;
            ps.color_over_lifetime.from = Color::white();
            ps.color_over_lifetime.to = Color{1, 1, 1, 0};
            // Bubbles already released keep to their own path when the emitter moves.
            ps.simulation_space = platform::ParticleSystem::Space::World;
            ps.sprite = BubbleSprite();
            root.add_component<BubbleManager>();
          }};
}

// A ring of blue sparks thrown out at once.
platform::GameTemplate BlueCircleExplosion() {
  return {"BlueCircleExplosion", [](GameObject& root) {
            auto& ps = root.add_component<platform::ParticleSystem>();
            ps.looping = false;
            ps.duration = 0.5f;
            // With no steady rate the burst is the one source of sparks. At speeds of 1.5 to 2.5
            // and lifetimes of 0.5 to 0.8 seconds they fly between 0.75 and 2 units, and the last
            // is gone about 0.8 seconds after the burst.
            ps.rate_over_time = 0;
            ps.bursts = {{0, 24, 1, 0.01f}};
            ps.shape = platform::ParticleSystem::Shape::Circle;
            ps.shape_radius = 0.1f;
            ps.start_lifetime = {0.5f, 0.8f};
            ps.start_speed = {1.5f, 2.5f};
            ps.start_size = {0.08f, 0.16f};
            ps.start_color = Color::rgb(90, 170, 255);
            ps.color_over_lifetime.enabled = true;
            ps.color_over_lifetime.to = Color{0.6f, 0.9f, 1, 0};
            ps.simulation_space = platform::ParticleSystem::Space::World;
            ps.sorting_layer = "Game";
            ps.sorting_order = 600;
          }};
}

// ---------------------------------------------------------------- blood

std::shared_ptr<const platform::AnimatorController> BloodController() {
  static const auto controller = [] {
    auto c = std::make_shared<platform::AnimatorController>("FishBlood");
    AnimationClip clip = ScaleClip("Blood", 0.5f, 0.3f, 1.2f);
    // It thins out as it spreads.
    for (int i = 0; i <= 5; ++i) {
      // Six keys bring the alpha from 1 down to 0.2 in steps of 0.16. The stain never fades out
      // fully, so its disappearance hangs on the end event and not on the clip.
      const float t = static_cast<float>(i) / 5.f;
      clip.add_key(0.5f * t, [t](GameObject& go) {
        if (auto* sr = go.get_component<platform::SpriteRenderer>()) sr->set_alpha(1 - 0.8f * t);
      });
    }
    // The event is known by this text alone, so the spelling has to stay exactly as it is.
    clip.add_end_event("AnimationDidFish");
    c->add_state("Blood", clip);
    return c;
  }();
  return controller;
}

platform::GameTemplate FishBloodTemplate() {
  const Color red = Color::rgb(200, 20, 30, 220);
  const Color dark = Color::rgb(140, 10, 20, 200);
  auto pic = sprite("FishBlood", {0.6f, 0.6f},
                    {ellipse({0, 0}, {0.6f, 0.55f}, red), ellipse({-0.25f, 0.15f}, {0.35f, 0.3f}, dark),
                     ellipse({0.22f, 0.2f}, {0.3f, 0.28f}, red), ellipse({0.2f, -0.22f}, {0.32f, 0.26f}, dark),
                     ellipse({-0.18f, -0.25f}, {0.24f, 0.2f}, red), ellipse({0.4f, 0.38f}, {0.1f, 0.1f}, red),
                     ellipse({-0.42f, -0.4f}, {0.08f, 0.08f}, dark)});
  return {"FishBlood", [pic](GameObject& root) {
            auto& sr = root.add_component<platform::SpriteRenderer>();
            sr.sprite = pic;
            sr.sorting_layer = "Game";
            // Within the "Game" layer blood lies over the blue sparks at 600 and under the notes
            // at 800.
            sr.sorting_order = 700;
            root.add_component<platform::Animator>(BloodController());
            root.add_component<FishBlood>();
          }};
}

// ---------------------------------------------------------------- portal

std::shared_ptr<const platform::AnimatorController> DoorController() {
  // The portal grows in "Open", turns in "Swirl" and shrinks to nothing in "Close", from which no
  // transition leads back. Setting "isClose" is all that is needed to end it.
  static const auto controller = [] {
    auto c = std::make_shared<platform::AnimatorController>("ChuanYueDoor");
    c->add_bool("isClose");
    // Open ends turned by 90 degrees and Swirl begins at 0. The change does not show because the
    // picture has four equal arms a quarter turn apart; with another number of arms the portal
    // would jump here.
    c->add_state("Open", ScaleClip("Open", 0.4f, 0.1f, 1, false, 90));
    // A whole turn each second: 360 degrees looks the same as 0, so the loop has no visible seam.
    c->add_state("Swirl", ScaleClip("Swirl", 1, 1, 1, true, 360));
    AnimationClip close = ScaleClip("Close", 0.35f, 1, 0, false, -120);
    close.add_end_event("CloseAnimationDidFinish");
    c->add_state("Close", close);
    platform::AnimatorTransition opened;
    opened.to = "Swirl";
    opened.has_exit_time = true;
    // Exit time 1 is the end of the clip, so Swirl begins only when the portal has fully opened.
    opened.exit_time = 1;
    c->add_transition("Open", opened);
    platform::AnimatorTransition closing;
    closing.to = "Close";
    // Tied to the flag and added to both states, so a portal can be closed while it is still
    // opening.
    closing.conditions = {platform::AnimatorCondition::when("isClose")};
    c->add_transition("Open", closing);
    c->add_transition("Swirl", closing);
    return c;
  }();
  return controller;
}

platform::GameTemplate PortalTemplate() {
  // A swirl of violet rings with arms, dark in the middle.
  std::vector<platform::ArtShape> shapes;
  shapes.push_back(ellipse({0, 0}, {1, 1}, Color::rgb(120, 40, 190, 120)));
  shapes.push_back(ellipse({0, 0}, {0.86f, 0.86f}, Color::rgb(170, 80, 240, 200), Color::rgb(230, 190, 255), 0.04f));
  shapes.push_back(ellipse({0, 0}, {0.62f, 0.62f}, Color::rgb(100, 30, 170), Color::rgb(210, 150, 255), 0.03f));
  for (int i = 0; i < 4; ++i) {
    const float a = 1.5708f * static_cast<float>(i);
    std::vector<Vec2> arm;
    for (int k = 0; k <= 6; ++k) {
      // An arm winds outwards from radius 0.08 to 0.41 while turning 2.7 radians, about 155
      // degrees. It ends just inside the bright ring, whose radius is 0.43.
      const float r = 0.08f + 0.055f * static_cast<float>(k);
      const float ang = a + 0.45f * static_cast<float>(k);
      arm.push_back({r * std::cos(ang), r * std::sin(ang)});
    }
    shapes.push_back(line(arm, Color::rgb(245, 220, 255), 0.035f));
  }
  // Drawn last: its radius of 0.09 hides the inner ends of the arms, which start at 0.08.
  shapes.push_back(ellipse({0, 0}, {0.18f, 0.18f}, Color::rgb(25, 5, 45)));
  auto pic = sprite("ChuanYueDoor", {1.3f, 1.3f}, std::move(shapes));
  return {"ChuanYueDoor", [pic](GameObject& root) {
            auto& sr = root.add_component<platform::SpriteRenderer>();
            sr.sprite = pic;
            sr.sorting_layer = "Game";
            root.add_component<platform::Animator>(DoorController());
            root.add_component<ChuanYueDoor>();
          }};
}

// ---------------------------------------------------------------- alien death bubble

std::shared_ptr<const platform::AnimatorController> QiPaoController() {
  static const auto controller = [] {
    auto c = std::make_shared<platform::AnimatorController>("AlienDieQiPao");
    AnimationClip clip = ScaleClip("QiPao", 1.2f, 0.4f, 1.1f);
    // It drifts up as it swells; each key fires once a play, so the steps add up.
    const int steps = 24;
    // The 24 steps of 0.035 lift the bubble by 0.84 units in 1.2 seconds. The rise grows with the
    // number of steps, so 48 of them would need half the distance each. Counting starts at 1
    // because nothing should move at time 0.
    for (int i = 1; i <= steps; ++i)
      clip.add_key(1.2f * static_cast<float>(i) / steps, [](GameObject& go) {
        // Each step adds to the present position, so the bubble rises from wherever it was placed.
        // The scale keys differ in this: they set fixed values.
        Vec3 p = go.transform().position();
        go.transform().set_position({p.x, p.y + 0.035f, p.z});
      });
    clip.add_end_event("QiPaoAnimationDidFinish");
    c->add_state("QiPao", clip);
    return c;
  }();
  return controller;
}

platform::GameTemplate AlienDieQiPaoTemplate() {
  auto pic = sprite("AlienDieQiPao", {0.35f, 0.35f},
                    {ellipse({0, 0}, {1, 1}, Color::rgb(200, 235, 255, 90), Color::rgb(235, 250, 255), 0.06f),
                     ellipse({-0.18f, 0.2f}, {0.25f, 0.18f}, Color::white())});
  return {"AlienDieQiPao", [pic](GameObject& root) {
            auto& sr = root.add_component<platform::SpriteRenderer>();
            sr.sprite = pic;
            sr.sorting_layer = "Game";
            root.add_component<platform::Animator>(QiPaoController());
            root.add_component<AlienDieQiPao>();
          }};
}

// ---------------------------------------------------------------- musical note

platform::GameTemplate MusicalNoteTemplate() {
  const Color ink = Color::rgb(255, 230, 90);
  const Color edge = Color::rgb(120, 70, 10);
  auto pic = sprite("MusicalNote", {0.36f, 0.45f},
                    {ellipse({-0.18f, -0.3f}, {0.46f, 0.34f}, ink, edge, 0.04f),
                     box({0.04f, 0.08f}, {0.08f, 0.78f}, 0, ink, edge, 0.03f),
                     polygon({{0.08f, 0.47f}, {0.42f, 0.22f}, {0.38f, 0.08f}, {0.08f, 0.28f}}, ink, edge, 0.03f)});
  return {"MusicalNote", [pic](GameObject& root) {
            auto& sr = root.add_component<platform::SpriteRenderer>();
            sr.sprite = pic;
            sr.sorting_layer = "Game";
            // The highest order among these effects, so a note is not hidden by blood or sparks.
            sr.sorting_order = 800;
            root.add_component<MusicalNote>();
          }};
}

// ---------------------------------------------------------------- schools

// A small fish seen from afar, its head to the left.
platform::SpritePtr SchoolFish(const std::string& name, Color body, Color fin) {
  // The tail lies at x 0.2 to 0.5 and the eye at -0.28. SchoolTemplate's quarter turn relies on
  // the head being at this end.
  return sprite(name, {0.4f, 0.22f},
                {polygon({{0.2f, 0}, {0.5f, 0.4f}, {0.5f, -0.4f}}, fin),
                 ellipse({-0.08f, 0}, {0.66f, 0.8f}, body),
                 polygon({{-0.1f, 0.35f}, {0.12f, 0.5f}, {0.14f, 0.25f}}, fin),
                 ellipse({-0.28f, 0.1f}, {0.08f, 0.14f}, Color::rgb(20, 30, 40))});
}

// Where the fish of a school swim, in the school's own space; its up side leads.
struct SchoolLook {
  // Names the template and, with "Fish" added, the sprite its fish share.
  const char* name;
  Color body, fin;
  std::vector<Vec2> places;
};

platform::GameTemplate SchoolTemplate(const SchoolLook& look) {
  auto pic = SchoolFish(std::string(look.name) + "Fish", look.body, look.fin);
  // The look is copied into the function, places and all, because the table it comes from is local
  // to FishGroupTemplates and is gone by the time a school is made.
  return {look.name, [pic, look](GameObject& root) {
            auto& rb = root.add_component<platform::Rigidbody2D>();
            // Only the root has a body, and the fish ride along as its children. Without this the
            // school would sink.
            rb.gravity_scale = 0;
            int n = 0;
            for (Vec2 at : look.places) {
              GameObject& fish = root.engine().create_object("Fish" + std::to_string(++n), &root);
              fish.transform().set_local_position({at.x, at.y, 0});
              // The fish are drawn head to the left; turned so that the head is the school's up.
              fish.transform().set_local_rotation_z(-90);
              // The number was already raised for the name, so the first three fish get 0.9, 1 and
              // 0.8, and then the pattern repeats. Sizes vary without chance, so a given school
              // looks the same each time.
              const float s = 0.8f + 0.1f * static_cast<float>(n % 3);
              fish.transform().set_local_scale({s, s, 1});
              auto& sr = fish.add_component<platform::SpriteRenderer>();
              sr.sprite = pic;
              sr.sorting_layer = "Background";
              // Odd fish get 1001 and even ones 1000, which settles who is in front when two
              // neighbours of different parity overlap.
              sr.sorting_order = 1000 + n % 2;
            }
            // Added once the body and the fish are in place.
            root.add_component<FishGroup>();
          }};
}

}  // namespace

std::vector<platform::GameTemplate> FishGroupTemplates() {
  const SchoolLook looks[] = {
      {"FishGroupSmall",
       Color::rgb(40, 90, 140),
       Color::rgb(30, 70, 115),
       {{0, 0.3f}, {-0.3f, 0}, {0.3f, 0}, {-0.15f, -0.35f}, {0.2f, -0.4f}, {0, -0.75f}}},
      {"FishGroupLong",
       Color::rgb(60, 110, 150),
       Color::rgb(45, 90, 130),
       {{0, 0.5f}, {0.2f, 0.15f}, {-0.2f, 0.1f}, {0.05f, -0.25f}, {-0.25f, -0.5f}, {0.25f, -0.6f}, {0, -0.95f}}},
      {"FishGroupWide",
       Color::rgb(50, 100, 125),
       Color::rgb(35, 80, 105),
       {{-0.5f, 0}, {-0.2f, 0.2f}, {0.1f, 0.25f}, {0.4f, 0.05f}, {-0.35f, -0.3f}, {0.25f, -0.3f}}},
  };
  std::vector<platform::GameTemplate> out;
  // The schools come out in the order of the table, one template for each look.
  for (const SchoolLook& l : looks) out.push_back(SchoolTemplate(l));
  return out;
}

platform::SpritePtr BoatSprite() {
  // All the colours are partly clear, so the boat takes on some of the water behind it like
  // something far away.
  const Color hull = Color::rgb(30, 55, 80, 200);
  return sprite("boat", {3.2f, 1.6f},
                {polygon({{-0.5f, -0.1f}, {0.5f, -0.1f}, {0.38f, -0.4f}, {-0.4f, -0.4f}}, hull),
                 box({0, 0.05f}, {0.04f, 0.4f}, 0, hull),
                 polygon({{0.03f, 0.25f}, {0.35f, -0.05f}, {0.03f, -0.05f}}, Color::rgb(40, 70, 100, 170)),
                 polygon({{-0.03f, 0.3f}, {-0.03f, -0.05f}, {-0.3f, -0.05f}}, Color::rgb(40, 70, 100, 150))});
}

void FillEffectTemplates(AssetManager& am) {
  // The position in this list is what tells the effects apart for anyone who picks them by index,
  // so a new one belongs at the end.
  am.particleTemplates = {BubbleEmitter("Bubbles", 2.5f, 3.5f), BlueCircleExplosion(),
                          BubbleEmitter("BottomBubbles", 7, 9)};
  am.fishBloodTemplate = FishBloodTemplate();
  am.portalTemplate = PortalTemplate();
  // Grows the list when it is too short for slot 9 but never cuts it, so alien templates stored
  // earlier stay as they are. Replacing the whole list after this call would lose the bubble.
  if (am.alienTemplates.size() < 10) am.alienTemplates.resize(10);
  am.alienTemplates[9] = AlienDieQiPaoTemplate();
  am.musicalNoteTemplate = MusicalNoteTemplate();
  FillBKeTemplates(am);
}

}  // namespace content
