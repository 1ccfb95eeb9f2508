/*
 * Runs one alien's frame: first the tap test, then either hunting or the slide of a knock-back.
 * The two movers share isReachTargetPos, which asks for a new wander or floor target, and
 * isDrivingAway, which shuts hunting out until a timer clears it. A pause or death stops the whole
 * update.
 */
#include "tank/aliens/driveable_alien.hpp"

#include <algorithm>
#include <cmath>

#include "foundation/global.hpp"
#include "platform/graphics/camera.hpp"
#include "platform/physics/collider_2d.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/core/game_object.hpp"
#include "platform/input/input.hpp"
#include "platform/physics/physics_2d.hpp"
#include "platform/core/random.hpp"
#include "platform/core/time.hpp"
#include "tank/aliens/alien_host.hpp"

using platform::Vec2;
using platform::Vec3;

void DriveableAlien::on_update() {
  if (Global::isGamePaused || isDead) return;
  bool hit = CheckTap();
  if (isDead) return;
  if (!hit && !isDelayToHunt && !isDrivingAway) Hunt();
  if (isDrivingAway) DriveAway();
}

bool DriveableAlien::CheckTap() {
  if (!platform::Input::get_mouse_button_down(0) || platform::EventSystem::is_pointer_over_ui()) return false;
  platform::Camera* cam = platform::Camera::main();
  if (!cam) return false;
  touchPos = cam->screen_to_world_point(platform::Input::mouse_position());
  platform::Collider2D* c = platform::Physics2D::raycast_point(touchPos);
  if (!c || !c->game_object().compare_tag("Alien")) return false;
  JLAlien* tapped = c->game_object().get_component<JLAlien>();
  // The ray may land on another alien, and every alien runs this test, so the id keeps one tap
  // from hurting them all.
  if (!tapped || tapped->uniqueID != uniqueID) return false;

  ChangeColorWhenHit();
  alienHealthValue -= GetWeaponPower();
  SetHealthBarValue();
  if (alienHealthValue <= 0) {
    isDead = true;
    SetDead();
    return true;
  }
  // A tap on the mouth hurts but does not push.
  if (c->kind() != platform::ColliderKind::Circle) {
    // Only the first push starts the timer. A tap 1 s into the slide gives a new target but the
    // slide still ends 2.2 s after the first.
    if (!isDrivingAway) delay(2.2f, [this] { isDrivingAway = false; });
    isDrivingAway = true;
    InitDriveAwayTargetPoistionAndSetAlienDirection(touchPos);
  }
  return true;
}

void DriveableAlien::Hunt() {
  AlienType type = GetAlienType();
  Vec3 p3 = transform().position();
  Vec2 p{p3.x, p3.y};
  Vec2 goal = Global::NO_POSITION;
  if (IsWalkingAlien()) {
    goal = GetFloorGoal();
  } else if (type != AlienType::Boss) {
    if (AlienHost* h = host()) goal = h->GetClosestPositonOfSomethingToEatForAlien(p);
  }

  if (goal == Global::NO_POSITION) {
    if (isReachTargetPos) {
      isReachTargetPos = false;
      const platform::Rect& a = availableSwimArea;
      targetpos = {platform::Random::range(a.x_min(), a.x_min() + a.width),
                   platform::Random::range(a.y_min(), a.y_min() + a.height)};
    }
  } else {
    // A walker must leave isReachTargetPos alone here: setting it would make GetFloorGoal draw a
    // new goal every frame.
    targetpos = goal;
    // A wander target is drawn at once when the prey is gone.
    if (!IsWalkingAlien()) isReachTargetPos = true;
  }

  if (Vec2::distance(p, targetpos) <= 0.05f) {
    isReachTargetPos = true;
    return;
  }
  bool behind = (targetpos.x > p.x && theDirection == Direction::Left) ||
                (targetpos.x < p.x && theDirection == Direction::Right);
  if (behind) {
    StartTurnAnimation();
    isTurning = true;
  }

  float dt = platform::Time::delta_time();
  Vec2 next;
  if (type == AlienType::Boss) {
    next = Vec2::lerp(p, targetpos, std::clamp(GetAlienMoveSpeed() * dt, 0.f, 1.f));
  } else {
    Vec2 to = targetpos - p;
    float step = GetAlienMoveSpeed() * dt;
    float d = to.length();
    // The last step lands on the target instead of passing it: at speed 1.8 and a 0.05 s frame the
    // step is 0.09, so a target 0.06 away is reached exactly. The division cannot meet zero, as d
    // is above 0.05 here.
    next = d <= step ? targetpos : p + to * (step / d);
  }
  transform().set_position({next.x, next.y, 0});
}

void DriveableAlien::DriveAway() {
  Vec3 p3 = transform().position();
  Vec2 p{p3.x, p3.y};
  // Each frame covers a share of what is left, 2.4% at speed 1.2 and 0.02 s, so the slide slows
  // down and is ended by the timer, not by arrival.
  float f = std::clamp(GetDriveAwayMoveSpeed() * platform::Time::delta_time(), 0.f, 1.f);
  Vec2 next = Vec2::lerp(p, driveAwayTargetPos, f);
  transform().set_position({next.x, next.y, 0});
  LetAlienNotOverStepAvailableSwimArea();
  // The old target may now lie far off, so the next hunt without prey draws a new one.
  isReachTargetPos = true;
}
