#include "tank/aliens/alien_egiht_claw_fish.hpp"

#include <algorithm>

#include "foundation/global.hpp"
#include "platform/animation/animator.hpp"
#include "platform/graphics/camera.hpp"
#include "platform/physics/collider_2d.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/core/game_object.hpp"
#include "platform/input/input.hpp"
#include "platform/physics/physics_2d.hpp"
#include "platform/core/random.hpp"
#include "platform/core/time.hpp"
#include "tank/aliens/alien_host.hpp"
#include "tank/aliens/alien_seam.hpp"

using platform::Vec2;
using platform::Vec3;

namespace {
int NewRestThreshold() { return platform::Random::range(10, 20); }
}  // namespace

void AlienEgihtClawFish::on_created() {
  JLAlien::on_created();
  add_event_handler("ECFZhuanShengAnimationDidFinish", [this] { ECFZhuanShengAnimationDidFinish(); });
  add_event_handler("TurnStateAniationDidFinish", [this] { TurnStateAniationDidFinish(); });
}

void AlienEgihtClawFish::on_start() {
  JLAlien::on_start();
  changeToXiuXiHitTimesPoint = NewRestThreshold();
  if (isInitFromSavedData && isXiuXiState) delay(3.2f, [this] { isNeedTurnToZC = true; });
  StartAnimation(true, false, false, false);
}

void AlienEgihtClawFish::StartAnimation(bool isYouYong, bool isZhuanSheng, bool isTurnToXiuXi, bool isTurnToZC) {
  platform::Animator* a = animator.get();
  if (!a) return;
  a->set_bool("isYouYong", isYouYong);
  a->set_bool("isZhuanSheng", isZhuanSheng);
  a->set_bool("isTurnToXiuXi", isTurnToXiuXi);
  a->set_bool("isTurnToZC", isTurnToZC);
  a->set_bool("isXiuXiState", isXiuXiState);
}

void AlienEgihtClawFish::StartTurnAnimation() { StartAnimation(false, true, false, false); }

void AlienEgihtClawFish::on_update() {
  if (isDead || Global::isGamePaused) return;
  if (!isTurning && !isStateTurning) {
    if (isNeedTurnToXiuXi) {
      isNeedTurnToXiuXi = false;
      isXiuXiState = true;
      isStateTurning = true;
      StartAnimation(false, false, true, false);
    }
    if (isNeedTurnToZC) {
      isNeedTurnToZC = false;
      isXiuXiState = false;
      isStateTurning = true;
      StartAnimation(false, false, false, true);
      alien_seam::PlaySound(SoundType::AlienBlueYellowOut);
    }
  }
  bool hit = CheckTap();
  if (isDead) return;
  if (!hit && !isDelayToHunt && !isDrivingAway) Move();
  if (isDrivingAway) DriveAway();
}

bool AlienEgihtClawFish::CheckTap() {
  if (!platform::Input::get_mouse_button_down(0) || platform::EventSystem::is_pointer_over_ui()) return false;
  platform::Camera* cam = platform::Camera::main();
  if (!cam) return false;
  touchPos = cam->screen_to_world_point(platform::Input::mouse_position());
  platform::Collider2D* c = platform::Physics2D::raycast_point(touchPos);
  // Matched by name: a tap on any eight-claw alien of this template counts for each of them.
  if (!c || c->game_object().name() != game_object().name()) return false;
  bool mouth = c->kind() == platform::ColliderKind::Circle;

  bool push = false;
  if (!isXiuXiState) {
    if (!isNeedTurnToXiuXi) {
      ++continueAttackTimes;
      alienHealthValue -= GetWeaponPower();
      CheckUpIfCanChangeToXiuXiState();
    }
    push = !mouth;
  } else if (mouth) {
    if (alienHealthValue < GetAlienHealthValue()) {
      alienHealthValue += 1;
      if (AlienHost* h = host()) h->ShowStopShootingEightClawAlienPrompt();
    }
  } else {
    push = true;
  }

  ChangeColorWhenHit();
  SetHealthBarValue();
  if (alienHealthValue <= 0) {
    isDead = true;
    SetDead();
    return true;
  }
  if (push) {
    if (!isDrivingAway) delay(2.2f, [this] { isDrivingAway = false; });
    isDrivingAway = true;
    InitDriveAwayTargetPoistionAndSetAlienDirection(touchPos);
  }
  return true;
}

void AlienEgihtClawFish::Move() {
  Vec3 p3 = transform().position();
  Vec2 p{p3.x, p3.y};
  Vec2 goal = Global::NO_POSITION;
  if (!isXiuXiState)
    if (AlienHost* h = host()) goal = h->GetClosestPositonOfSomethingToEatForAlien(p);
  if (goal == Global::NO_POSITION) {
    if (isReachTargetPos) {
      isReachTargetPos = false;
      const platform::Rect& a = availableSwimArea;
      targetpos = {platform::Random::range(a.x_min(), a.x_min() + a.width),
                   platform::Random::range(a.y_min(), a.y_min() + a.height)};
    }
  } else {
    targetpos = goal;
    isReachTargetPos = true;
  }
  if (Vec2::distance(p, targetpos) <= 0.05f) {
    isReachTargetPos = true;
    return;
  }
  if (!isTurning && !isStateTurning) {
    bool behind = (targetpos.x > p.x && theDirection == Direction::Left) ||
                  (targetpos.x < p.x && theDirection == Direction::Right);
    if (behind) {
      StartAnimation(false, true, false, false);
      isTurning = true;
    }
  }
  float dt = platform::Time::delta_time();
  Vec2 next;
  if (isXiuXiState) {
    next = Vec2::lerp(p, targetpos, std::clamp(kRestWanderRate * dt, 0.f, 1.f));
  } else {
    Vec2 to = targetpos - p;
    float step = GetAlienMoveSpeed() * dt;
    float d = to.length();
    next = d <= step ? targetpos : p + to * (step / d);
  }
  transform().set_position({next.x, next.y, 0});
}

void AlienEgihtClawFish::DriveAway() {
  Vec3 p3 = transform().position();
  Vec2 next = Vec2::lerp({p3.x, p3.y}, driveAwayTargetPos, std::clamp(kPushRate * platform::Time::delta_time(), 0.f, 1.f));
  transform().set_position({next.x, next.y, 0});
  LetAlienNotOverStepAvailableSwimArea();
  isReachTargetPos = true;
}

void AlienEgihtClawFish::CheckUpIfCanChangeToXiuXiState() {
  if (isNeedTurnToXiuXi) return;
  if (continueAttackTimes < changeToXiuXiHitTimesPoint) return;
  isNeedTurnToXiuXi = true;
  continueAttackTimes = 0;
  changeToXiuXiHitTimesPoint = NewRestThreshold();
  delay(platform::Random::range(3.f, 8.f), [this] { isNeedTurnToZC = true; });
}

void AlienEgihtClawFish::HitByAnimal(AnimailType animalType) {
  if (isDead || isBroken) return;
  JLAlien::HitByAnimal(animalType);
  if (isDead) return;
  ++continueAttackTimes;
  CheckUpIfCanChangeToXiuXiState();
}

void AlienEgihtClawFish::ECFZhuanShengAnimationDidFinish() {
  delay(0.05f, [this] {
    StartAnimation(true, false, false, false);
    isTurning = false;
    theDirection = theDirection == Direction::Right ? Direction::Left : Direction::Right;
  });
}

void AlienEgihtClawFish::TurnStateAniationDidFinish() {
  delay(0.08f, [this] {
    isStateTurning = false;
    StartAnimation(true, false, false, false);
  });
}
