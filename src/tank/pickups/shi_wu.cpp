/*
 * Takes a pellet from its drop to one of two ends: landing and fading, or being eaten. Reuse and
 * on_start both lead into Init, which picks the floor point and starts the wait after which the
 * collider comes on. on_update then moves a plain pellet itself, or brakes one that the rigid body
 * carries after a sea horse spat it out, until Land stops it. The flags isReachBottom, isExpire
 * and isEated tell the delayed callback, the save and the state name which end was reached.
 */
#include "tank/pickups/shi_wu.hpp"

#include <algorithm>

#include "foundation/data_manager.hpp"
#include "foundation/global.hpp"
#include "foundation/audio_manager.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/graphics/camera.hpp"
#include "platform/core/dump_fields.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/random.hpp"
#include "platform/storage/record.hpp"
#include "platform/graphics/sprite_renderer.hpp"
#include "platform/core/time.hpp"
#include "platform/animation/tweens.hpp"
#include "tank/effects/blue_circle_explosion.hpp"

using platform::Vec2;
using platform::Vec3;

platform::BoxCollider2D* ShiWu::Collider() const { return game_object().get_component<platform::BoxCollider2D>(); }
platform::SpriteRenderer* ShiWu::Sprite() const { return game_object().get_component<platform::SpriteRenderer>(); }

void ShiWu::on_start() {
  BaseClass::on_start();
  if (auto* c = Collider()) c->set_enabled(false);
  Init();
}

// The flags are cleared before Init because the callback it schedules gives up if one of them is
// set. isReleaseBySeaHorse is left alone, so a caller who wants a spat pellet sets it and
// spitDirection first.
void ShiWu::Reuse(Vec2 pos) {
  isReady = false;
  isReachBottom = false;
  isExpire = false;
  isEated = false;
  transform().set_position({pos.x, pos.y, 0});
  game_object().set_active(true);
  if (auto* sr = Sprite()) platform::Tweens::fade(*sr, 1, 0.05f);
  if (auto* c = Collider()) c->set_enabled(false);
  Init();
}

void ShiWu::Init() {
  rb = game_object().get_component<platform::Rigidbody2D>();
  float wait = platform::Random::range(0.2f, 0.6f);
  delay(wait, [this] {
    // A pellet that already landed stays off: eating a fading pellet would hide it early and
    // feed a fish from food that is gone.
    if (isReachBottom || isExpire || isEated) return;
    isReady = true;
    if (auto* c = Collider()) c->set_enabled(true);
  });
  myTag = Global::GetRandomString();
  isReachBottom = false;
  float floor_y = 0;
  // Without a main camera the floor line stays at world y 0.
  if (platform::Camera* cam = platform::Camera::main()) floor_y = cam->screen_to_world_point({0, kFloorLinePixels}).y;
  endPos = {transform().position().x, floor_y};
  if (isReleaseBySeaHorse) {
    if (rb) {
      rb->gravity_scale = 0.15f;
      float s = platform::Random::range(1.4f, 1.75f);
      rb->velocity = {spitDirection == Direction::Left ? -s : s, 0};
    }
    // Gravity pulls for half a second only; after that it adds no more downward speed.
    delay(0.5f, [this] {
      if (rb) rb->gravity_scale = 0;
    });
  } else if (rb) {
    rb->gravity_scale = 0;
  }
  SetRandomSortingOrder();
}

void ShiWu::SetRandomSortingOrder() {
  if (auto* sr = Sprite()) sr->sorting_order = 50 + platform::Random::range(50, 500);
}

void ShiWu::on_update() {
  if (Global::isGamePaused || isReachBottom) return;
  Vec3 p = transform().position();
  if (isReleaseBySeaHorse) {
    if (rb) {
      float unit = spitDirection == Direction::Left ? -1.f : 1.f;
      // Braking works against the spit direction: a pellet spat right at 1.5 loses 0.75 a second
      // and stops after about 2 s. The band of 0.05 around zero then holds it, since the next
      // frame's small step would otherwise start it moving backwards.
      rb->velocity.x -= 0.75f * platform::Time::delta_time() * unit;
      if (rb->velocity.x > -0.05f && rb->velocity.x < 0.05f) rb->velocity.x = 0;
    }
  } else {
    Vec2 here{p.x, p.y};
    Vec2 to = endPos - here;
    float dist = to.length();
    if (dist > 0.1f) {
      // The cap keeps a long frame from carrying the pellet past endPos. The division below is
      // defined because dist is above 0.1 here.
      float step = std::min(kSinkSpeed * platform::Time::delta_time(), dist);
      Vec2 next = here + to * (step / dist);
      p = {next.x, next.y, p.z};
      transform().set_position(p);
    } else {
      Land();
      return;
    }
  }
  const platform::Rect& a = availableSwimArea;
  bool moved = false;
  if (p.x < a.x_min()) p.x = a.x_min(), moved = true;
  if (p.x > a.x_max()) p.x = a.x_max(), moved = true;
  if (p.y > a.y_max()) p.y = a.y_max(), moved = true;
  // The sides and the top merely hold a pellet in, but the bottom ends its fall. A spat pellet
  // never tests endPos, so this is where it lands.
  bool at_bottom = p.y < a.y_min();
  if (at_bottom) p.y = a.y_min(), moved = true;
  if (moved) transform().set_position(p);
  if (at_bottom) Land();
}

void ShiWu::Land() {
  isReachBottom = true;
  FadeOut();
}

void ShiWu::FadeOut() {
  isExpire = true;
  if (rb) {
    rb->gravity_scale = 0;
    rb->velocity = {};
  }
  isReleaseBySeaHorse = false;
  if (auto* c = Collider()) c->set_enabled(false);
  platform::Ref<platform::GameObject> go(&game_object());
  if (auto* sr = Sprite()) {
    platform::Tweens::fade(*sr, 0, 0.2f).on_complete([go] {
      if (go) go->set_active(false);
    });
  } else {
    game_object().set_active(false);
  }
}

void ShiWu::SetEated() {
  isEated = true;
  if (rb) {
    rb->gravity_scale = 0;
    rb->velocity = {};
  }
  isReleaseBySeaHorse = false;
  if (auto* c = Collider()) c->set_enabled(false);
  game_object().set_active(false);
}

std::string ShiWu::GetSaveData() const {
  // A fading pellet is still active, so isExpire has to be tested as well to keep it out of the
  // record.
  if (isEated || isExpire || !game_object().active_in_hierarchy()) return "";
  Vec3 p = transform().position();
  return platform::write_record(ShiWuDataObject{type, {p.x, p.y}});
}

void ShiWu::on_trigger_enter(platform::Collider2D& other) {
  if (type != ShiWuType::yaoshui || !other.game_object().compare_tag("Ground")) return;
  Vec3 p = transform().position();
  BlueCircleExplosion::Show(game_object().engine(), {p.x, p.y + 0.05f});
  AudioManager::PlaySound(SoundType::Explode3, 1);
}

const char* ShiWu::StateName() const {
  if (!game_object().active_in_hierarchy()) return isEated ? "eaten" : isExpire ? "faded" : "inactive";
  if (isExpire) return "fading";
  return isReady ? "sinking-ready" : "sinking";
}

void ShiWu::describe(platform::DumpFields& out) const {
  out.add("type", static_cast<int>(type));
  out.add("state", StateName());
  out.add("isReady", isReady);
  out.add("isReachBottom", isReachBottom);
  out.add("isExpire", isExpire);
  out.add("isEated", isEated);
}
