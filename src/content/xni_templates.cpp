/*
 * Fills the asset catalogue with templates for two aquarium ornaments, seven special fish, a
 * floating tip and the fish list's pictures. Picture functions compose the ornaments from shapes,
 * controller functions wrap clips in small state machines switched by named bools, and each
 * template's lambda assembles an object by adding its renderer, animator and behaviour component.
 * Clips swap sprites and raise events by name, so state, bool and event strings have to stay
 * spelled alike wherever they are used. FillXNiTemplates ties it together, and the list positions
 * it writes are what indexed reads of the catalogue rely on.
 */
#include "content/xni_templates.hpp"

#include <cmath>
#include <memory>
#include <vector>

#include "content/art_shapes.hpp"
#include "content/fish_catalogue.hpp"
#include "content/xni_fish_art.hpp"
#include "foundation/asset_manager.hpp"
#include "platform/animation/animator.hpp"
#include "platform/animation/animator_controller.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/engine.hpp"
#include "platform/graphics/sprite_renderer.hpp"
#include "platform/physics/circle_collider_2d.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "virtual_aquarium/alien_csm.hpp"
#include "virtual_aquarium/last_pisa_tip.hpp"
#include "virtual_aquarium/ppqi.hpp"
#include "virtual_aquarium/xni_t_you_fish.hpp"

namespace content {
namespace {

using platform::AnimationClip;
using platform::AnimatorCondition;
using platform::AnimatorController;
using platform::AnimatorTransition;
using platform::Color;
using platform::GameObject;
using platform::Vec2;
using namespace content::art;

// Builds a transition with a single condition. Callers that need more adjust the returned value
// before handing it to add_transition, as the controllers below do with has_exit_time or a second
// condition.
AnimatorTransition When(std::string to, AnimatorCondition c) {
  AnimatorTransition t;
  t.to = std::move(to);
  t.conditions = {std::move(c)};
  return t;
}

// ---------------------------------------------------------------- bubble machine

// A brass diving pump on a stone: a drum with a wheel, a hose up to a nozzle.
platform::SpritePtr PPQiPicture(bool pumping) {
  const Color brass = Color::rgb(220, 170, 60), dark = Color::rgb(120, 80, 20), stone = Color::rgb(120, 130, 140);
  std::vector<platform::ArtShape> s{
      with_gradient(box({0, -0.38f}, {0.95f, 0.22f}, 0.4f, stone, Color::rgb(70, 80, 90), 0.02f), Color::rgb(80, 90, 100)),
      with_gradient(box({-0.12f, -0.08f}, {0.56f, 0.46f}, 0.2f, brass, dark, 0.03f), Color::rgb(170, 120, 30)),
      ellipse({-0.12f, -0.08f}, {0.3f, 0.3f}, Color::rgb(250, 220, 140), dark, 0.03f),
      line({{-0.12f, 0.04f}, {-0.12f, -0.2f}}, dark, 0.025f),
      line({{-0.24f, -0.08f}, {0, -0.08f}}, dark, 0.025f),
      line({{0.16f, 0.05f}, {0.32f, 0.2f}, {0.3f, 0.36f}}, Color::rgb(60, 60, 70), 0.05f),
      box({0.3f, 0.4f}, {0.14f, 0.1f}, 0.3f, brass, dark, 0.02f),
      // A gauge on the drum.
      ellipse({0.08f, 0.08f}, {0.12f, 0.12f}, Color::white(), dark, 0.015f),
      line({{0.08f, 0.08f}, {pumping ? 0.12f : 0.05f, pumping ? 0.12f : 0.11f}}, Color::rgb(200, 40, 30), 0.012f),
  };
  // The bubbles sit just above the nozzle box, which is centred at y 0.4, and exist only in the
  // pumping picture. Alternating the two pictures therefore makes them blink while the gauge
  // needle swings from left to right.
  if (pumping)
    for (Vec2 b : {Vec2{0.3f, 0.46f}, Vec2{0.36f, 0.49f}})
      s.push_back(ellipse(b, {0.06f, 0.04f}, Color{0.85f, 0.95f, 1, 0.6f}, Color::white(), 0.008f));
  return sprite(pumping ? "PPQiRun" : "PPQi", {1.2f, 1.2f}, std::move(s));
}

// The static is built on the first call and shared by each pump made afterwards. It is handed out
// as const, so what differs between pumps has to live in their own Animator or component, not
// here.
std::shared_ptr<const AnimatorController> PPQiController() {
  static const auto controller = [] {
    auto c = std::make_shared<AnimatorController>("PPQi");
    c->add_bool("run");
    const platform::SpritePtr idle = PPQiPicture(false), pumping = PPQiPicture(true);
    // The returned key function holds its own copy of the sprite pointer, because it runs long
    // after this builder has returned and its locals are gone. An object without a SpriteRenderer
    // is left alone.
    auto show = [](platform::SpritePtr pic) {
      return [pic](GameObject& go) {
        if (auto* sr = go.get_component<platform::SpriteRenderer>()) sr->sprite = pic;
      };
    };
    c->add_state("Idle", AnimationClip("PPQiIdle", 1, true).add_key(0, show(idle)));
    AnimationClip run("PPQiRun", 2.4f);
    // The pump works in strokes; two bursts of bubbles come out of the nozzle.
    for (int i = 0; i < 8; ++i) run.add_key(0.3f * static_cast<float>(i), show(i % 2 == 0 ? pumping : idle));
    // The bubble events fall inside the clip, at 0.6 s on a pumping key and at 1.5 s on an idle
    // one. Changing the clip's length or stroke time means moving them too.
    run.add_event(0.6f, "ShowQiPao").add_event(1.5f, "ShowQiPao").add_end_event("RunQQPAnimationDidFinished");
    c->add_state("Run", run);
    c->add_transition("Idle", When("Run", AnimatorCondition::when("run")));
    AnimatorTransition back = When("Idle", AnimatorCondition::when_not("run"));
    // Leaving Run asks for the clip's exit time besides run being false, so that clearing the bool
    // early does not cut off the second burst or the end event.
    back.has_exit_time = true;
    c->add_transition("Run", back);
    return c;
  }();
  return controller;
}

platform::GameTemplate PPQiTemplate() {
  return {"PPQi", [](GameObject& root) {
            auto& sr = root.add_component<platform::SpriteRenderer>();
            sr.sprite = PPQiPicture(false);
            sr.sorting_layer = "Game";
            sr.sorting_order = 1;
            // The nozzle marker is a child, so its position is relative to the pump and follows
            // it. It lies just above the higher drawn bubble, 0.52 against 0.49, and is created
            // before the PPQi component is added. Redrawing the nozzle means moving this point as
            // well.
            GameObject& nozzle = root.engine().create_object("BubblesPos", &root);
            nozzle.transform().set_local_position({0.36f, 0.52f, 0});
            root.add_component<platform::Animator>(PPQiController());
            root.add_component<PPQi>();
          }};
}

// ---------------------------------------------------------------- alien portal

// A stone arch round a violet swirl; lit, the swirl glows and the runes burn.
platform::SpritePtr AlienCSMPicture(bool lit) {
  const Color stone = Color::rgb(110, 100, 120), rim = Color::rgb(50, 40, 60);
  const Color swirl = lit ? Color::rgb(230, 120, 255) : Color::rgb(130, 60, 190);
  std::vector<platform::ArtShape> s{
      with_gradient(box({0, -0.45f}, {0.9f, 0.1f}, 0.3f, stone, rim, 0.02f), Color::rgb(70, 60, 80)),
      with_gradient(ellipse({0, 0.05f}, {0.82f, 0.9f}, stone, rim, 0.03f), Color::rgb(80, 70, 95)),
      ellipse({0, 0.05f}, {0.6f, 0.7f}, Color::rgb(30, 10, 50)),
      ellipse({0, 0.05f}, {0.52f, 0.6f}, swirl.with_alpha(lit ? 0.95f : 0.75f)),
  };
  // Three spiral arms start 2.094 radians apart, a third of a turn. Each has seven points whose
  // radius grows from 0.03 to 0.24 while the angle advances by 3.3 radians, a little over half a
  // turn. The factor 1.15 stretches them upwards to match the oval opening, and 0.05 is the centre
  // height shared with the ellipses above.
  for (int i = 0; i < 3; ++i) {
    std::vector<Vec2> arm;
    const float a0 = 2.094f * static_cast<float>(i);
    for (int k = 0; k <= 6; ++k) {
      const float r = 0.03f + 0.035f * static_cast<float>(k), ang = a0 + 0.55f * static_cast<float>(k);
      arm.push_back({r * std::cos(ang), 0.05f + r * 1.15f * std::sin(ang)});
    }
    s.push_back(line(arm, lit ? Color::white() : Color::rgb(210, 170, 255), 0.03f));
  }
  const Color rune = lit ? Color::rgb(255, 240, 120) : Color::rgb(150, 140, 160);
  // The angles mirror each other about the vertical, since 0.5 + 2.64 and 1.2 + 1.94 both come to
  // about pi. Their sines are positive, so the runes sit on the upper part of the arch.
  for (float a : {0.5f, 1.2f, 1.94f, 2.64f}) {
    const Vec2 c{0.37f * std::cos(a), 0.05f + 0.41f * std::sin(a)};
    s.push_back(ellipse(c, {0.06f, 0.06f}, rune, rim, 0.01f));
  }
  return sprite(lit ? "AlienCSMLit" : "AlienCSM", {1.6f, 1.8f}, std::move(s));
}

std::shared_ptr<const AnimatorController> AlienCSMController() {
  static const auto controller = [] {
    auto c = std::make_shared<AnimatorController>("AlienCSM");
    c->add_bool("lighting");
    const platform::SpritePtr dark = AlienCSMPicture(false), lit = AlienCSMPicture(true);
    auto show = [](platform::SpritePtr pic) {
      return [pic](GameObject& go) {
        if (auto* sr = go.get_component<platform::SpriteRenderer>()) sr->sprite = pic;
      };
    };
    c->add_state("Idle", AnimationClip("AlienCSMIdle", 1, true).add_key(0, show(dark)));
    AnimationClip light("AlienCSMLighting", 1.6f);
    for (int i = 0; i < 8; ++i) light.add_key(0.2f * static_cast<float>(i), show(i % 2 == 0 ? lit : dark));
    // The flicker loop ends on the dark picture at 1.4 s. This extra key at 1.6 s brings the lit
    // one back, so the portal is lit when the end event is raised.
    light.add_key(1.6f, show(lit)).add_end_event("LightingAnimationDidFinish");
    c->add_state("Lighting", light);
    c->add_transition("Idle", When("Lighting", AnimatorCondition::when("lighting")));
    AnimatorTransition back = When("Idle", AnimatorCondition::when_not("lighting"));
    back.has_exit_time = true;
    c->add_transition("Lighting", back);
    return c;
  }();
  return controller;
}

platform::GameTemplate AlienCSMTemplate() {
  return {"AlienCSM", [](GameObject& root) {
            auto& sr = root.add_component<platform::SpriteRenderer>();
            sr.sprite = AlienCSMPicture(false);
            sr.sorting_layer = "Game";
            sr.sorting_order = 1;
            root.add_component<platform::Animator>(AlienCSMController());
            root.add_component<AlienCSM>();
          }};
}

// ---------------------------------------------------------------- special fish

std::shared_ptr<const AnimatorController> TYouController() {
  static const auto controller = [] {
    auto c = std::make_shared<AnimatorController>("XNiTYouFish");
    // isSwiming starts out true, so a fresh fish meets that half of the way back from Turn without
    // anyone setting it.
    c->add_bool("isSwiming", true).add_bool("isZSheng");
    c->add_state("Swim", AnimationClip("TYouSwim", 1, true));
    // The turn clip leaves the mirroring to the fish at its end.
    c->add_state("Turn", AnimationClip("TYouTurn", 0.3f).add_end_event("ZhuangShengAnimationDidFinish"));
    c->add_transition("Swim", When("Turn", AnimatorCondition::when("isZSheng")));
    // The way back carries two conditions: the turn flag cleared and the swim flag set. No exit
    // time is asked for, so the flags alone decide when Turn is left.
    AnimatorTransition back = When("Swim", AnimatorCondition::when_not("isZSheng"));
    back.conditions.push_back(AnimatorCondition::when("isSwiming"));
    c->add_transition("Turn", back);
    return c;
  }();
  return controller;
}

platform::GameTemplate TYouTemplate(XNiFishType type) {
  return {"XNiTYouFish", [type](GameObject& root) {
            root.set_tag("XNiTYouFish");
            const platform::SpritePtr pic = XNiFishArt::TYouSprite(type);
            auto& sr = root.add_component<platform::SpriteRenderer>();
            sr.sprite = pic;
            sr.sorting_layer = "Game";
            sr.sorting_order = 50;
            // The mouth, at the front (left) of the fish; mirrored with it.
            auto& mouth = root.add_component<platform::CircleCollider2D>(pic->size.y * 0.3f);
            mouth.is_trigger = true;
            mouth.offset = {-pic->size.x * 0.3f, 0};
            root.add_component<platform::Animator>(TYouController());
            AddFishNameCanvas(root, pic->size.y * 0.62f);
            // The type is assigned after add_component returns, so the component's constructor
            // cannot see it yet. It has to be the same type the picture was chosen by, which the
            // shared capture ensures.
            root.add_component<XNiTYouFish>().type = type;
          }};
}

platform::GameTemplate LastPisaTipTemplate() {
  return {"LastPisaTip", [](GameObject& root) {
            auto& sr = root.add_component<platform::SpriteRenderer>();
            sr.sprite = XNiFishArt::LastPisaTipSprite();
            sr.sorting_layer = "Foreground";
            auto c = std::make_shared<AnimatorController>("LastPisaTip");
            AnimationClip clip("LastPisaTip", 1.6f);
            // It pops up, rises a little and is gone.
            for (int i = 0; i <= 16; ++i) {
              const float t = static_cast<float>(i) / 16.f, s = t < 0.2f ? t / 0.2f : 1;
              clip.add_key(1.6f * t, [s](GameObject& go) {
                go.transform().set_local_scale({s, s, 1});
                platform::Vec3 p = go.transform().position();
                // The rise is added to the current position, so the tip can be placed anywhere.
                // Seventeen keys of 0.02 lift it by 0.34 in all; changing the number of keys
                // changes the height too.
                go.transform().set_position({p.x, p.y + 0.02f, p.z});
              });
            }
            clip.add_end_event("AnimationdDidFinised");
            c->add_state("Show", clip);
            root.add_component<platform::Animator>(c);
            root.add_component<LastPisaTip>();
          }};
}

// A fish picture for the fish list's tiles: a UI picture as large, in canvas units, as the fish
// is in world units; the list scales it up.
platform::GameTemplate MenuTemplate(std::string name, platform::SpritePtr pic) {
  return {std::move(name), [pic](GameObject& root) {
            root.add_component<platform::RectTransform>().set_size_delta(pic->size);
            auto& image = root.add_component<platform::Image>();
            image.sprite = pic;
            image.preserve_aspect = true;
            // The picture takes no pointer hits, leaving them to whatever tile lies beneath it.
            image.raycast_target = false;
          }};
}

}  // namespace

platform::SpritePtr PPQiSprite() {
  static const platform::SpritePtr s = PPQiPicture(false);
  return s;
}

platform::SpritePtr AlienCSMSprite() {
  static const platform::SpritePtr s = AlienCSMPicture(false);
  return s;
}

void FillXNiTemplates(AssetManager& am) {
  // The list only grows, so entries beyond the ninth survive; slots 0 to 8 are overwritten on each
  // call.
  if (am.xniTemplates.size() < 9) am.xniTemplates.resize(9);
  am.xniTemplates[0] = PPQiTemplate();
  am.xniTemplates[1] = AlienCSMTemplate();
  // The special fish in the catalogue's order: bone sword, bone round, the three balls and the
  // two alien-blue fish.
  const XNiFishType order[] = {XNiFishType::GuTouJianFish, XNiFishType::GuTouYuanFish,    XNiFishType::WiffleBallYu,
                               XNiFishType::SoccerBallYu,  XNiFishType::BeachBallYu,      XNiFishType::XiaoBlueAlienFish,
                               XNiFishType::DaBlueAlienFish};
  // Slots 0 and 1 belong to the ornaments, hence the shift by two. SoccerBallYu, at 3 in the
  // order, lands in slot 5.
  for (int i = 0; i < 7; ++i) am.xniTemplates[static_cast<std::size_t>(i + 2)] = TYouTemplate(order[i]);
  am.lastPisaTipTemplate = LastPisaTipTemplate();
  // The fish list's pictures, in the catalogue's order.
  using Z = ZJFishType;
  using K = XNiFishType;
  struct Menu { const char* name; platform::SpritePtr pic; };
  // The special fish follow eleven ordinary ones in the same order as above, so a fish in template
  // slot n has its picture at n + 9: SoccerBallYu is at 5 there and at 14 here. Keep both orders
  // in step when adding a fish.
  const Menu menus[] = {
      {"LittleFishForMenu", FishSprite(Z::Little, false)},
      {"MediumFishForMenu", FishSprite(Z::Medium, false)},
      {"BiggestFishForMenu", FishSprite(Z::biggest, false)},
      {"XiaoSRYForMenu", FishSprite(Z::XiaoSRY, false)},
      {"BigSRYForMenu", FishSprite(Z::BigSRY, false)},
      {"BigHeadFishForMenu", FishSprite(Z::BigHead, false)},
      {"TwoTongsFishForMenu", XNiFishArt::MenuSprite(K::TwoTongs)},
      {"FourLeggedFishForMenu", XNiFishArt::MenuSprite(K::FourLegged)},
      {"LittleFishMomForMenu", FishSprite(Z::LittleFishMom, false)},
      {"MediumFishMomForMenu", FishSprite(Z::MediumFishMom, false)},
      {"BiggestFishMomForMenu", FishSprite(Z::BiggestFishMom, false)},
      {"GuTouJianFishForMenu", XNiFishArt::TYouSprite(K::GuTouJianFish)},
      {"GuTouYuanFishForMenu", XNiFishArt::TYouSprite(K::GuTouYuanFish)},
      {"WiffleBallYuForMenu", XNiFishArt::TYouSprite(K::WiffleBallYu)},
      {"SoccerBallYuForMenu", XNiFishArt::TYouSprite(K::SoccerBallYu)},
      {"BeachBallYuForMenu", XNiFishArt::TYouSprite(K::BeachBallYu)},
      {"XiaoAlienBlueFishForMenu", XNiFishArt::TYouSprite(K::XiaoBlueAlienFish)},
      {"DaAlienBlueFishForMenu", XNiFishArt::TYouSprite(K::DaBlueAlienFish)},
  };
  // Clearing first keeps a second fill from appending the pictures twice.
  am.xniMenuTemplates.clear();
  for (const Menu& m : menus) am.xniMenuTemplates.push_back(MenuTemplate(m.name, m.pic));
}

}  // namespace content
