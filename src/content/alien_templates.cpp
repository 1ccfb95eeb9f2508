/*
 * Turns an alien type into a template that can equip a game object as that alien. KindOf supplies
 * the name, size and sorting order; MakeTemplate captures them in a callback that adds sprite,
 * colliders, animator, health bar, behaviour and extras, in that order. Pictures are lists of
 * shapes in a normalised box, where later shapes cover earlier ones. Animator controllers are
 * built once and shared; their clips change the picture and call the behaviour by method name,
 * while bool parameters choose the next state. FillAlienTemplates finally puts the templates at
 * fixed indices.
 */
#include "content/alien_templates.hpp"

#include <string>

#include "content/art_shapes.hpp"
#include "content/more_alien_art.hpp"
#include "content/projectile_templates.hpp"
#include "platform/animation/animator.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/circle_collider_2d.hpp"
#include "platform/core/engine.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/graphics/sprite_renderer.hpp"
#include "tank/aliens/alien_blue.hpp"
#include "tank/aliens/alien_boss.hpp"
#include "tank/aliens/alien_egiht_claw_fish.hpp"
#include "tank/aliens/alien_missle_car.hpp"
#include "tank/aliens/alien_pang_zi.hpp"
#include "tank/aliens/alien_stone_man.hpp"
#include "tank/aliens/alien_small_blue.hpp"
#include "tank/aliens/alien_yellow.hpp"

namespace content {
namespace {

using art::ellipse;
using art::line;
using art::polygon;

using platform::ArtShape;
using platform::Color;
using platform::Vec2;




// An eye looking left, the way every alien faces unflipped.
void AddEye(platform::SpriteArt& art, Vec2 c, float size) {
  // White, pupil and glint must go in this order to stay visible. The offsets grow with the eye:
  // at size 0.2 the pupil sits 0.036 left of the centre and 0.01 below it.
  art.shapes.push_back(ellipse(c, {size, size * 1.1f}, Color::white(), Color::black(), 0.015f));
  art.shapes.push_back(ellipse({c.x - size * 0.18f, c.y - size * 0.05f}, {size * 0.5f, size * 0.55f}, Color::black()));
  art.shapes.push_back(ellipse({c.x - size * 0.28f, c.y + size * 0.12f}, {size * 0.15f, size * 0.15f}, Color::white()));
}

// The jelly-like body shared by the blue kinds: a round head, a gaping mouth on the left and
// tentacles trailing below.
platform::SpriteArt JellyArt(Color body, Color dark, int tentacles, bool antennae) {
  platform::SpriteArt art;
  Color outline = dark;
  for (int i = 0; i < tentacles; ++i) {
    // Spreads the roots evenly from -0.25 to 0.25: three tentacles stand at -0.25, 0 and 0.25. The
    // conditional avoids a division by zero when there is just one, which then stands at -0.25.
    float x = -0.25f + 0.5f * float(i) / float(tentacles > 1 ? tentacles - 1 : 1);
    art.shapes.push_back(line({{x, -0.1f}, {x - 0.05f, -0.3f}, {x + 0.04f, -0.47f}}, dark, 0.05f));
  }
  if (antennae) {
    // The stalks start at y 0.3, inside the head that is added later, so their lower ends are
    // hidden. The knobs are centred on the stalks' upper ends and need the same coordinates.
    art.shapes.push_back(line({{-0.05f, 0.3f}, {-0.12f, 0.46f}}, dark, 0.03f));
    art.shapes.push_back(line({{0.12f, 0.3f}, {0.2f, 0.46f}}, dark, 0.03f));
    art.shapes.push_back(ellipse({-0.12f, 0.46f}, {0.07f, 0.07f}, body, dark, 0.01f));
    art.shapes.push_back(ellipse({0.2f, 0.46f}, {0.07f, 0.07f}, body, dark, 0.01f));
  }
  // Added after the tentacles and antennae so that it covers their roots, and before the mouth and
  // eyes so that they show on top. It reaches from y -0.23 to 0.39 at its middle, while the
  // tentacles begin at -0.1.
  ArtShape head = ellipse({0.02f, 0.08f}, {0.86f, 0.62f}, body, outline, 0.03f);
  head.gradient = true;
  head.fill_bottom = dark;
  art.shapes.push_back(head);
  // Mouth with teeth, where the mouth collider sits.
  art.shapes.push_back(ellipse({-0.26f, -0.06f}, {0.3f, 0.2f}, Color::rgb(70, 10, 30), outline, 0.02f));
  art.shapes.push_back(polygon({{-0.38f, 0.02f}, {-0.34f, -0.06f}, {-0.3f, 0.02f}}, Color::white()));
  art.shapes.push_back(polygon({{-0.26f, 0.03f}, {-0.22f, -0.05f}, {-0.18f, 0.03f}}, Color::white()));
  art.shapes.push_back(polygon({{-0.32f, -0.14f}, {-0.28f, -0.07f}, {-0.24f, -0.14f}}, Color::white()));
  AddEye(art, {-0.02f, 0.2f}, 0.2f);
  AddEye(art, {0.2f, 0.22f}, 0.16f);
  return art;
}

platform::SpriteArt YellowArt() {
  Color body = Color::rgb(250, 210, 40), dark = Color::rgb(170, 110, 10);
  platform::SpriteArt art;
  // Spikes round the back mark the tougher kind.
  for (int i = 0; i < 5; ++i) {
    // Five spikes at x -0.15 to 0.25, their bases at y 0.3 where the jelly's head will cover them.
    float x = -0.15f + 0.1f * float(i);
    art.shapes.push_back(polygon({{x - 0.05f, 0.3f}, {x + 0.02f, 0.48f}, {x + 0.07f, 0.3f}}, dark));
  }
  platform::SpriteArt jelly = JellyArt(body, dark, 5, false);
  // The jelly's shapes go behind the spikes in the list, which puts them in front in the picture.
  // Inserting them first would leave the flat bases of the spikes showing on the head.
  art.shapes.insert(art.shapes.end(), jelly.shapes.begin(), jelly.shapes.end());
  return art;
}

platform::SpriteArt BossArt() {
  Color body = Color::rgb(150, 40, 170), dark = Color::rgb(70, 10, 90);
  platform::SpriteArt art;
  // A crown of horns and a row of eyes: nothing else in the tank looks like it.
  for (int i = 0; i < 4; ++i) {
    // Four horns centred at -0.24, -0.08, 0.08 and 0.24. As with the tentacles below, they come
    // before the head so that it hides their bases.
    float x = -0.24f + 0.16f * float(i);
    art.shapes.push_back(polygon({{x - 0.06f, 0.28f}, {x + 0.01f, 0.49f}, {x + 0.06f, 0.28f}}, Color::rgb(240, 190, 40),
                              dark, 0.01f));
  }
  for (int i = 0; i < 7; ++i) {
    float x = -0.36f + 0.12f * float(i);
    art.shapes.push_back(line({{x, -0.12f}, {x + 0.04f, -0.32f}, {x - 0.03f, -0.48f}}, dark, 0.04f));
  }
  ArtShape head = ellipse({0, 0.05f}, {0.96f, 0.62f}, body, dark, 0.025f);
  head.gradient = true;
  head.fill_bottom = dark;
  art.shapes.push_back(head);
  art.shapes.push_back(ellipse({-0.3f, -0.08f}, {0.28f, 0.2f}, Color::rgb(60, 0, 20), dark, 0.015f));
  // The triangles are 0.05 wide and 0.05 apart, so they form an unbroken row from -0.42 to -0.17,
  // just within the mouth, which spans -0.44 to -0.16.
  for (int i = 0; i < 5; ++i)
    art.shapes.push_back(polygon({{-0.42f + 0.05f * float(i), 0.0f}, {-0.395f + 0.05f * float(i), -0.07f},
                               {-0.37f + 0.05f * float(i), 0.0f}},
                              Color::white()));
  AddEye(art, {-0.1f, 0.18f}, 0.14f);
  AddEye(art, {0.08f, 0.22f}, 0.16f);
  AddEye(art, {0.26f, 0.16f}, 0.12f);
  return art;
}

// What the sprite and the template of a kind must agree on. The name labels both, and the size
// sets the picture's extent as well as the scale for colliders and child positions, so changing it
// moves them together.
struct Kind {
  const char* name;
  Vec2 size;
  int sortingOrder;
};

// The sorting orders are all different, so two kinds in the "Game" layer never tie. The default
// serves Blue and also any type without a case, which then gets Blue's values.
Kind KindOf(AlienType type) {
  switch (type) {
    case AlienType::Yellow: return {"AlienYellow", {1.5f, 1.3f}, 62};
    case AlienType::Boss: return {"AlienBoss", {3.0f, 2.6f}, 66};
    case AlienType::SmallBlue: return {"AlienSmallBlue", {0.75f, 0.65f}, 64};
    case AlienType::Pangzi: return {"AlienPangZi", {1.6f, 1.5f}, 68};
    case AlienType::MissleCar: return {"AlienMissleCar", {1.5f, 1.1f}, 70};
    case AlienType::EgihtClawFish: return {"AlienEgihtClawFish", {1.5f, 1.4f}, 72};
    case AlienType::StoneMan: return {"AlienStoneMan", {1.3f, 1.5f}, 74};
    default: return {"AlienBlue", {1.4f, 1.2f}, 60};
  }
}

// Kinds without a state of their own share one controller; the three named here have additional
// states. A behaviour and its controller must agree on the parameter and event names.
std::shared_ptr<const platform::AnimatorController> ControllerOf(AlienType type) {
  switch (type) {
    case AlienType::StoneMan: return StoneManAnimatorController();
    case AlienType::Pangzi: return PangZiAnimatorController();
    case AlienType::EgihtClawFish: return EgihtClawFishAnimatorController();
    default: return AlienAnimatorController();
  }
}

// The children and settings a kind adds to the shared template.
void AddKindExtras(AlienType type, Kind k, platform::GameObject& root) {
  // Runs after the behaviour has been added, because the missile car's component is looked up here
  // to receive its bomb template. Positions are fractions of the kind's size: for the 1.5 by 1.1
  // car the launch points are at (-0.15, 0.55) and (0.375, 0.55).
  platform::Engine& e = root.engine();
  if (type == AlienType::MissleCar) {
    // Launch points at the rack's ends: the car flips without mirroring its children, so the
    // left one stays on the left.
    e.create_object("LeftLaunchGuidedBombPlaceHolder", &root).transform().set_local_position({-0.1f * k.size.x, 0.5f * k.size.y, 0});
    e.create_object("RightLaunchGuidedBombPlaceHolder", &root).transform().set_local_position({0.25f * k.size.x, 0.5f * k.size.y, 0});
    if (auto* car = root.get_component<AlienMissleCar>()) car->guidedBombTemplate = GuidedBombTemplate();
  } else if (type == AlienType::StoneMan) {
    // For the 1.3 by 1.5 stone man this is (-0.559, 0.42), on the left because the unflipped
    // picture faces left.
    e.create_object("FirePosition", &root).transform().set_local_position({-0.43f * k.size.x, 0.28f * k.size.y, 0});
  }
}

// The behaviour class and the type are given separately, and the compiler does not check that they
// belong together; AlienTemplate makes the pairs. The callback holds copies of type and k because
// it runs after this function has returned.
template <class Behaviour>
platform::GameTemplate MakeTemplate(AlienType type) {
  Kind k = KindOf(type);
  return {k.name, [type, k](platform::GameObject& root) {
            root.set_tag("Alien");
            auto& sr = root.add_component<platform::SpriteRenderer>();
            // AlienSprite makes a new sprite on each call, so objects made from one template do
            // not share a picture.
            sr.sprite = AlienSprite(type);
            sr.sorting_layer = "Game";
            sr.sorting_order = k.sortingOrder;
            // The body first and the mouth after it: where they overlap, a tap reports the mouth.
            auto& body = root.add_component<platform::BoxCollider2D>(Vec2{k.size.x * 0.8f, k.size.y * 0.7f});
            body.is_trigger = true;
            body.offset = {0.05f * k.size.x, 0.05f * k.size.y};
            // Sized and placed to match the drawn mouth on the left. For Blue, 1.4 by 1.2, the
            // radius is 0.224 and the centre (-0.378, -0.072), so the circle reaches x -0.602
            // while the body box ends at -0.49. The mouth therefore sticks out in front of the
            // body.
            auto& mouth = root.add_component<platform::CircleCollider2D>(k.size.x * 0.16f);
            mouth.is_trigger = true;
            mouth.offset = {-0.27f * k.size.x, -0.06f * k.size.y};
            root.add_component<platform::Animator>(ControllerOf(type));
            AddAlienHealthBar(root, type == AlienType::Boss ? 2.0f : 1.2f);
            // Comes after the renderer, colliders, animator and health bar, so these already exist
            // when the behaviour is added.
            root.add_component<Behaviour>();
            AddKindExtras(type, k, root);
          }};
}

}  // namespace

// The bar sits hidden under "Canvas" until a white dolphin is there to show it.
void AddAlienHealthBar(platform::GameObject& root, float width) {
  platform::Engine& e = root.engine();
  platform::GameObject& canvas = e.create_object("Canvas", &root);
  platform::GameObject& bar = e.create_object("HealthBar", &canvas);
  bar.add_component<platform::RectTransform>().set_size_delta({width, 0.16f});
  platform::GameObject& border = e.create_object("Border", &bar);
  auto& b = border.add_component<platform::Image>();
  b.sorting_layer = "Game";
  // Neither image takes pointer hits, so the bar does not catch a tap meant for the alien beneath
  // it.
  b.raycast_target = false;
  b.set_color(Color::rgb(30, 20, 40));
  b.rect_transform().set_size_delta({width, 0.16f});
  platform::GameObject& fill = e.create_object("Fill", &border);
  auto& f = fill.add_component<platform::Image>();
  f.sorting_layer = "Game";
  f.raycast_target = false;
  // A filled image can show a part of its width, which lets the bar shrink without resizing the
  // rectangle.
  f.type = platform::Image::Type::Filled;
  f.fill_method = platform::DrawItem::Fill::Horizontal;
  f.set_color(Color::rgb(230, 50, 50));
  // Smaller than the border by 0.06 both ways, which leaves a rim of 0.03 on each side: a bar 1.2
  // wide has a fill of 1.14 by 0.1.
  f.rect_transform().set_size_delta({width - 0.06f, 0.1f});
  canvas.transform().set_local_position({0, 1.8f, 0});
  canvas.set_active(false);
}

std::shared_ptr<const platform::AnimatorController> AlienAnimatorController() {
  // Built on the first call and kept for the life of the program; later calls return the same
  // object. It is const because several aliens use it at once.
  static const std::shared_ptr<const platform::AnimatorController> controller = [] {
    using platform::AnimationClip;
    using platform::AnimatorCondition;
    auto c = std::make_shared<platform::AnimatorController>("Alien");
    AnimationClip move("alien_move", 0.8f, true);
    // Clears the picture flip left by the turn clip at the same moment as the event below lets the
    // behaviour mirror the scale. If the flip stayed on, the two mirrorings would cancel and the
    // alien would face the old way again.
    move.add_key(0, [](platform::GameObject& go) {
      if (auto* sr = go.get_component<platform::SpriteRenderer>()) sr->flip_x = false;
    });
    move.add_event(0, "CheckDirectAndFlipIfNeed");
    // Half-way through the turn the picture faces the other way; the move clip then puts the
    // mirroring back on the scale.
    AnimationClip turn("alien_turn", 0.4f, false);
    turn.add_key(0.2f, [](platform::GameObject& go) {
      if (auto* sr = go.get_component<platform::SpriteRenderer>()) sr->flip_x = true;
    });
    turn.add_end_event("ZhuangShengAnimationDidFinish");
    c->add_bool("isMove", true).add_bool("isTurn", false);
    c->add_state("Move", move).add_state("Turn", turn);
    c->add_transition("Move", {"Turn", {AnimatorCondition::when("isTurn")}});
    // No clip here changes a parameter, so the state stays in Turn until code outside the
    // controller clears isTurn while isMove is true. The event at the end of the turn clip is the
    // cue for that.
    c->add_transition("Turn", {"Move", {AnimatorCondition::when("isMove"), AnimatorCondition::when_not("isTurn")}});
    return c;
  }();
  return controller;
}

namespace {

using platform::AnimationClip;
using platform::AnimatorCondition;

// The swim clip puts the mirroring back on the scale as it begins.
AnimationClip MoveClip(const char* name, float length) {
  // Takes the place of alien_move in the controllers below, with a name and length for each kind.
  // It has to clear flip_x because TurnClip leaves it set.
  AnimationClip move(name, length, true);
  move.add_key(0, [](platform::GameObject& go) {
    if (auto* sr = go.get_component<platform::SpriteRenderer>()) sr->flip_x = false;
  });
  move.add_event(0, "CheckDirectAndFlipIfNeed");
  return move;
}

// Half-way through a turn the picture faces the other way; it plays once.
AnimationClip TurnClip(const char* name, float length, const char* endEvent) {
  AnimationClip turn(name, length, false);
  // A turn of 0.5 seconds flips at 0.25. The flip is not undone here: the clip that follows must
  // clear it as it begins.
  turn.add_key(length / 2, [](platform::GameObject& go) {
    if (auto* sr = go.get_component<platform::SpriteRenderer>()) sr->flip_x = true;
  });
  turn.add_end_event(endEvent);
  return turn;
}

// A one-shot clip that squashes the picture and calls back at its end.
AnimationClip ActClip(const char* name, float length, const char* endEvent, platform::Vec3 squash) {
  AnimationClip act(name, length, false);
  // Keeps the sign of the x scale, which holds the facing: with a squash of 1.1 a mirrored alien
  // goes from -1 to -1.1, not to 1.1. The clip writes absolute values, so it suits a root whose
  // scale is 1, or -1 in x.
  act.add_key(0, [squash](platform::GameObject& go) {
    platform::Vec3 s = go.transform().local_scale();
    float sign = s.x < 0 ? -1.f : 1.f;
    go.transform().set_local_scale({sign * squash.x, squash.y, 1});
  });
  // Goes back to normal size shortly before the end, at 0.54 of 0.6 seconds, so the end event
  // finds the scale at 1 or -1 again.
  act.add_key(length * 0.9f, [](platform::GameObject& go) {
    platform::Vec3 s = go.transform().local_scale();
    go.transform().set_local_scale({s.x < 0 ? -1.f : 1.f, 1, 1});
  });
  act.add_end_event(endEvent);
  return act;
}

}  // namespace

std::shared_ptr<const platform::AnimatorController> StoneManAnimatorController() {
  static const std::shared_ptr<const platform::AnimatorController> controller = [] {
    auto c = std::make_shared<platform::AnimatorController>("AlienStoneMan");
    c->add_bool("isMove", true).add_bool("isTurn", false).add_bool("isFire", false);
    c->add_state("Move", MoveClip("stoneman_move", 1.2f))
        .add_state("Turn", TurnClip("stoneman_turn", 0.5f, "ZhuangShengAnimationDidFinish"))
        .add_state("Fire", ActClip("stoneman_fire", 0.6f, "FireAnimationDidFinish", {1.1f, 0.92f, 1}));
    c->add_transition("Move", {"Turn", {AnimatorCondition::when("isTurn")}});
    c->add_transition("Move", {"Fire", {AnimatorCondition::when("isFire")}});
    c->add_transition("Turn", {"Move", {AnimatorCondition::when("isMove"), AnimatorCondition::when_not("isTurn")}});
    c->add_transition("Fire", {"Move", {AnimatorCondition::when("isMove"), AnimatorCondition::when_not("isFire")}});
    // A throw is not cut short by a request to turn, since both ways out of Fire wait for isFire
    // to be cleared. If isTurn is set by then, the turn follows directly or by way of Move.
    c->add_transition("Fire", {"Turn", {AnimatorCondition::when("isTurn"), AnimatorCondition::when_not("isFire")}});
    // Needs isFire alone, so a throw can interrupt a turn that is still going on.
    c->add_transition("Turn", {"Fire", {AnimatorCondition::when("isFire")}});
    return c;
  }();
  return controller;
}

std::shared_ptr<const platform::AnimatorController> PangZiAnimatorController() {
  static const std::shared_ptr<const platform::AnimatorController> controller = [] {
    auto c = std::make_shared<platform::AnimatorController>("AlienPangZi");
    c->add_bool("isMove", true).add_bool("isTurn", false).add_bool("isEat", false);
    c->add_state("Move", MoveClip("pangzi_move", 0.9f))
        .add_state("Turn", TurnClip("pangzi_turn", 0.4f, "ZhuangShengAnimationDidFinish"))
        .add_state("Eat", ActClip("pangzi_eat", 0.5f, "EatAnimationDidFinish", {1.15f, 0.9f, 1}));
    c->add_transition("Move", {"Turn", {AnimatorCondition::when("isTurn")}});
    c->add_transition("Move", {"Eat", {AnimatorCondition::when("isEat")}});
    // Eating takes precedence over an unfinished turn: this does not wait for isTurn to be
    // cleared.
    c->add_transition("Turn", {"Eat", {AnimatorCondition::when("isEat")}});
    c->add_transition("Turn", {"Move", {AnimatorCondition::when("isMove"), AnimatorCondition::when_not("isTurn")}});
    // Eat has no direct way to Turn. If isTurn is still set after the meal, the state passes
    // through Move, whose own transition then starts the turn.
    c->add_transition("Eat", {"Move", {AnimatorCondition::when("isMove"), AnimatorCondition::when_not("isEat")}});
    return c;
  }();
  return controller;
}

std::shared_ptr<const platform::AnimatorController> EgihtClawFishAnimatorController() {
  static const std::shared_ptr<const platform::AnimatorController> controller = [] {
    auto c = std::make_shared<platform::AnimatorController>("AlienEgihtClawFish");
    // isYouYong starts true and is a condition of every transition below that is not from any
    // state. isXiuXiState tells which looping state to settle in: XiuXi when true, YouYong when
    // false.
    c->add_bool("isYouYong", true)
        .add_bool("isZhuanSheng", false)
        .add_bool("isTurnToXiuXi", false)
        .add_bool("isTurnToZC", false)
        .add_bool("isXiuXiState", false);
    // Resting: the claws fold up, the head droops.
    AnimationClip rest("ecf_rest", 1.6f, true);
    // A turn may lead straight into the rest, without the swim clip between them, so this clip
    // needs the same clearing of the flip and the same event as MoveClip.
    rest.add_key(0, [](platform::GameObject& go) {
      if (auto* sr = go.get_component<platform::SpriteRenderer>()) sr->flip_x = false;
    });
    rest.add_event(0, "CheckDirectAndFlipIfNeed");
    c->add_state("YouYong", MoveClip("ecf_swim", 0.8f))
        .add_state("ZhuanSheng", TurnClip("ecf_turn", 0.4f, "ECFZhuanShengAnimationDidFinish"))
        .add_state("TurnToXiuXi", ActClip("ecf_to_rest", 0.5f, "TurnStateAniationDidFinish", {1.05f, 0.8f, 1}))
        .add_state("XiuXi", std::move(rest))
        .add_state("TurnToZC", ActClip("ecf_to_normal", 0.5f, "TurnStateAniationDidFinish", {0.95f, 1.1f, 1}));
    using C = AnimatorCondition;
    // A change of state or a turn may be asked for in any state (a turn's last frames included);
    // each then plays once.
    c->add_any_state_transition({"TurnToXiuXi", {C::when("isTurnToXiuXi")}});
    c->add_any_state_transition({"TurnToZC", {C::when("isTurnToZC")}});
    c->add_any_state_transition({"ZhuanSheng", {C::when("isZhuanSheng")}});
    // This and the next transition test isXiuXiState for opposite values, so the two looping
    // states cannot bounce back and forth while the flag stays the same.
    c->add_transition("YouYong", {"XiuXi", {C::when("isYouYong"), C::when("isXiuXiState")}});
    c->add_transition("XiuXi", {"YouYong", {C::when("isYouYong"), C::when_not("isXiuXiState")}});
    // The turn can start from swimming or resting, so the flag decides where it ends.
    c->add_transition("ZhuanSheng", {"XiuXi", {C::when("isYouYong"), C::when("isXiuXiState")}});
    c->add_transition("ZhuanSheng", {"YouYong", {C::when("isYouYong"), C::when_not("isXiuXiState")}});
    // Does not test isXiuXiState. If the flag is false on arrival in XiuXi, the transition from
    // there to YouYong applies next.
    c->add_transition("TurnToXiuXi", {"XiuXi", {C::when("isYouYong")}});
    // Waits for isXiuXiState to be cleared; otherwise YouYong would lead straight back to the
    // rest.
    c->add_transition("TurnToZC", {"YouYong", {C::when("isYouYong"), C::when_not("isXiuXiState")}});
    return c;
  }();
  return controller;
}

platform::SpritePtr AlienSprite(AlienType type) {
  // The same lookup as in MakeTemplate, so the picture's size agrees with the colliders.
  Kind k = KindOf(type);
  auto s = std::make_shared<platform::Sprite>();
  s->name = k.name;
  s->size = k.size;
  switch (type) {
    case AlienType::Yellow:
      s->art = std::make_shared<platform::SpriteArt>(YellowArt());
      break;
    case AlienType::Boss:
      s->art = std::make_shared<platform::SpriteArt>(BossArt());
      break;
    case AlienType::SmallBlue:
      s->art = std::make_shared<platform::SpriteArt>(JellyArt(Color::rgb(120, 200, 255), Color::rgb(30, 90, 170), 3, false));
      break;
    case AlienType::Pangzi: s->art = std::make_shared<platform::SpriteArt>(PangZiArt()); break;
    case AlienType::MissleCar: s->art = std::make_shared<platform::SpriteArt>(MissleCarArt()); break;
    case AlienType::EgihtClawFish: s->art = std::make_shared<platform::SpriteArt>(EgihtClawFishArt()); break;
    case AlienType::StoneMan: s->art = std::make_shared<platform::SpriteArt>(StoneManArt()); break;
    // Draws Blue, and any type without a case, which matches the default in KindOf. SmallBlue uses
    // the same body with three tentacles and no antennae.
    default:
      s->art = std::make_shared<platform::SpriteArt>(JellyArt(Color::rgb(60, 140, 240), Color::rgb(20, 50, 140), 4, true));
      break;
  }
  return s;
}

platform::GameTemplate AlienTemplate(AlienType type) {
  switch (type) {
    case AlienType::Blue: return MakeTemplate<AlienBlue>(type);
    case AlienType::Yellow: return MakeTemplate<AlienYellow>(type);
    case AlienType::Boss: return MakeTemplate<AlienBoss>(type);
    case AlienType::SmallBlue: return MakeTemplate<AlienSmallBlue>(type);
    case AlienType::Pangzi: return MakeTemplate<AlienPangZi>(type);
    case AlienType::MissleCar: return MakeTemplate<AlienMissleCar>(type);
    case AlienType::EgihtClawFish: return MakeTemplate<AlienEgihtClawFish>(type);
    case AlienType::StoneMan: return MakeTemplate<AlienStoneMan>(type);
    // Unlike KindOf and AlienSprite, this does not fall back to Blue: a type without a case gets
    // an empty template.
    default: return {};
  }
}

void FillAlienTemplates(std::vector<platform::GameTemplate>& alienTemplates) {
  // The catalogue's order: Blue, Yellow, PangZi, MissleCar, EgihtClawFish, StoneMan, long-bone,
  // Boss, SmallBlue, death bubble.
  if (alienTemplates.size() < 10) alienTemplates.resize(10);
  // Indices follow the catalogue and not the enum. Places 6 and 9 are not written here and keep
  // what they held; the asset catalogue sets 6 after this call and relies on the list having at
  // least ten entries by then.
  alienTemplates[0] = AlienTemplate(AlienType::Blue);
  alienTemplates[1] = AlienTemplate(AlienType::Yellow);
  alienTemplates[2] = AlienTemplate(AlienType::Pangzi);
  alienTemplates[3] = AlienTemplate(AlienType::MissleCar);
  alienTemplates[4] = AlienTemplate(AlienType::EgihtClawFish);
  alienTemplates[5] = AlienTemplate(AlienType::StoneMan);
  alienTemplates[7] = AlienTemplate(AlienType::Boss);
  alienTemplates[8] = AlienTemplate(AlienType::SmallBlue);
}

}  // namespace content
