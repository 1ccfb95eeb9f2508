/*
 * Moves a school along a cubic curve and then lets it go. The start picks the travel direction,
 * hides the sprites and schedules their fade-in; each unpaused update then advances the curve
 * parameter. LeaveRoute hands the motion to the rigidbody and raises a flag, and the next update
 * turns that flag into the event, the fade-out and the delayed destruction.
 */
#include "tank/effects/fish_group.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "foundation/global.hpp"
#include "platform/graphics/camera.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/random.hpp"
#include "platform/physics/rigidbody_2d.hpp"
#include "platform/graphics/sprite_renderer.hpp"
#include "platform/core/time.hpp"
#include "platform/animation/tweens.hpp"

using platform::Vec2;
using platform::Vec3;

namespace {

std::vector<platform::SpriteRenderer*> FishesOf(const platform::GameObject& go) {
  std::vector<platform::SpriteRenderer*> all;
  go.get_components_in_children(all, true);
  return all;
}

}  // namespace

Vec2 FishGroup::Up() const {
  // Rotation 0 gives (0, 1) and 90 degrees gives (-1, 0).
  float r = transform().rotation_z() * platform::mathf::deg2rad;
  return {-std::sin(r), std::cos(r)};
}

void FishGroup::on_start() {
  deltaTimerOffset = platform::Random::range(0.0002f, 0.0006f);
  platform::Engine& engine = game_object().engine();
  if (platform::Camera* cam = platform::Camera::main()) {
    Vec3 tr = cam->screen_to_world_point(
        {static_cast<float>(engine.screen().width), static_cast<float>(engine.screen().height)});
    // Takes the view as centred on the world origin: a top right corner of (9, 5) gives a
    // rectangle from (-9, -5), 18 wide and 10 high.
    screenRect = {-tr.x, -tr.y, 2 * tr.x, 2 * tr.y};
  }
  rb = game_object().get_component<platform::Rigidbody2D>();
  if (platform::Random::range(0, 2) == 0) {
    begPos = routeInfo.p1;
    p1 = routeInfo.c1;
    endPos = routeInfo.p2;
    p2 = routeInfo.c2;
    theDirection = Direction::Left;
  } else {
    // Ends and control points are swapped together, so the school swims the same curve backwards.
    begPos = routeInfo.p2;
    p1 = routeInfo.c2;
    endPos = routeInfo.p1;
    p2 = routeInfo.c1;
    theDirection = Direction::Right;
    Vec3 s = transform().local_scale();
    transform().set_local_scale({-std::fabs(s.x), s.y, s.z});
  }
  transform().set_position({begPos.x, begPos.y, transform().position().z});
  SetAllFishesTransparent();
  const float alpha = platform::Random::range(0.45f, 0.9f);
  delay(1, [this, alpha] { DoFadeInAllFishes(alpha, 3); });
}

void FishGroup::SetAllFishesTransparent() {
  for (auto* sr : FishesOf(game_object())) sr->set_alpha(0);
}

void FishGroup::DoFadeInAllFishes(float alpha, float duration) {
  for (auto* sr : FishesOf(game_object())) platform::Tweens::fade(*sr, alpha, duration);
}

void FishGroup::DoFadeOutAllFishes() {
  platform::Ref<platform::GameObject> self(&game_object());
  for (auto* sr : FishesOf(game_object())) {
    // A fade-in may still be running and would pull the alpha against the fade-out.
    platform::Tweens::kill_all(*sr);
    // Every fish's fade ends the school; destroying it again is harmless.
    platform::Tweens::fade(*sr, 0, 1).on_complete([self] {
      if (platform::GameObject* go = self.get()) go->engine().destroy(go, 1);
    });
  }
}

bool FishGroup::IsWithInScreen() const {
  Vec3 p = transform().position();
  return screenRect.contains_strict({p.x, p.y});
}

void FishGroup::LeaveRoute() {
  if (platform::Rigidbody2D* body = rb.get()) body->velocity = Up() * speed;
  isNeedFadeOut = true;
  isRouteFinish = true;
}

void FishGroup::on_update() {
  if (Global::isGamePaused) return;
  if (!isGoIntoScreen && IsWithInScreen()) isGoIntoScreen = true;
  // Cleared at once, so the listeners hear of the departure a single time.
  if (isNeedFadeOut) {
    onFishGroupWillFadeOutEvent.raise();
    isNeedFadeOut = false;
    DoFadeOutAllFishes();
    return;
  }
  if (isRouteFinish) return;
  if (bezierTimeParam <= 1) {
    Vec2 b = RouteInfo::Bezier(begPos, p1, p2, endPos, bezierTimeParam);
    Vec3 p3 = transform().position();
    Vec2 pos{p3.x, p3.y};
    Vec2 to = b - pos;
    float len = to.length();
    Vec2 d = len < 0.00001f ? Vec2{0, 0} : to * (1 / len);
    Vec2 u = Up();
    // The cross product gives the side to turn to: facing up with the curve to the right it is 1,
    // so the spin is -380, clockwise.
    if (platform::Rigidbody2D* body = rb.get()) body->angular_velocity = rotateSpeed * -(d.x * u.y - d.y * u.x);
    // The share of the old offset that is kept: 0.9 at a 0.02 s frame gives 0.018, so the school
    // lands almost on the curve point.
    float k = std::clamp(speed * platform::Time::delta_time(), 0.f, 1.f);
    Vec2 next = b + (pos - b) * k;
    transform().set_position({next.x, next.y, p3.z});
    // Counted in frames, not seconds: the curve takes about 1 / 0.0004 = 2500 updates.
    bezierTimeParam += kTimeStepPerFrame;
  } else {
    LeaveRoute();
  }
  if (isGoIntoScreen && !IsWithInScreen()) LeaveRoute();
}
