/*
 * Walks just below the swim area towards the closest alien, grips its body and hits it until it
 * gets away. TryPinch stores the victim in targetHitObject and sets isAttacking, which halts the
 * walking in on_update; each end of the attack animation then deals one hit. The grip ends in
 * Release, called kReleaseDelay after the body leaves or the victim is found removed. releaseWait_
 * holds the pending wait, with 0 for none.
 */
#include "pets/animal_da_zha_xie.hpp"

#include <cmath>

#include "foundation/global.hpp"
#include "pets/animal_da_zha_xie_data_object.hpp"
#include "platform/animation/animator.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/random.hpp"
#include "platform/physics/circle_collider_2d.hpp"
#include "platform/storage/record.hpp"
#include "tank/aliens/jl_alien.hpp"

void AnimalDaZhaXie::on_created() {
  JLAnimal::on_created();
  collider2d = game_object().get_component<platform::CircleCollider2D>();
  add_event_handler("AttackAnimationDidFinish", [this] { AttackAnimationDidFinish(); });
}

void AnimalDaZhaXie::on_start() {
  JLAnimal::on_start();
  speed = 0.45f;
  posY = availableSwimArea.y - 0.12f;
  if (isInitDataFromSaved) {
    // The record keeps no facing: it walks on as the template shows it.
    SetPosition2({RestoredX(posx), posY});
    return;
  }
  if (!isComeKDouBSheng) {
    theDirection = GetRandomDirection();
    SetPosition2({GetRandomPosition().x, posY});
  }
  ShowWalkingDirection();
}

void AnimalDaZhaXie::ShowWalkingDirection() {
  if (animator) animator->set_float("Direction", theDirection == Direction::Left ? -1.f : 1.f);
}

void AnimalDaZhaXie::on_update() {
  if (Global::isGamePaused) return;
  // The pet stands still while it holds on. releaseWait_ keeps later updates from starting the
  // same wait again.
  if (isAttacking) {
    // The alien it held was removed without leaving its contact: let go as an exit would.
    if (!targetHitObject && !releaseWait_) releaseWait_ = Delay(kReleaseDelay, [this] { Release(); });
    return;
  }
  JLAlien* foe = GetClosestAlienToAnimal();
  // TryPinch refuses a resting one as well, so the pet wanders instead of waiting beside it.
  if (IsRestingEightClaw(foe)) foe = nullptr;
  if (!foe) {
    if (isReachTargetPos) {
      isReachTargetPos = false;
      const platform::Rect& a = availableSwimArea;
      targetPosition = {platform::Random::range(a.x, a.x + a.width), posY};
    }
  } else {
    // Drawn anew in each update, so the pet aims within 0.2 of the alien on either side.
    targetPosition = {foe->transform().position().x + platform::Random::range(-0.2f, 0.2f), posY};
    // The chase overwrites the target, so a random one has to be drawn when the alien is gone.
    isReachTargetPos = true;
  }
  const float distance = DistanceToTarget();
  if (distance > 0.06f) {
    const float x = transform().position().x;
    if (targetPosition.x < x && theDirection == Direction::Right) {
      theDirection = Direction::Left;
      ShowWalkingDirection();
    } else if (targetPosition.x > x && theDirection == Direction::Left) {
      theDirection = Direction::Right;
      ShowWalkingDirection();
    }
    if (foe) MoveStraight(distance < kSlowWithin ? attackMovingSpeed / 2 : attackMovingSpeed);
    else MoveEasing(speed);
  } else {
    isReachTargetPos = true;
  }
}

void AnimalDaZhaXie::on_trigger_enter(platform::Collider2D& other) {
  JLAnimal::on_trigger_enter(other);
  TryPinch(other);
}

// An alien that is still touching when the pet lets go gives no new enter, so stay has to try as
// well.
void AnimalDaZhaXie::on_trigger_stay(platform::Collider2D& other) { TryPinch(other); }

void AnimalDaZhaXie::TryPinch(platform::Collider2D& other) {
  if (IsBossLevel() || targetHitObject || !IsAlienCollider(other)) return;
  // Only the alien's body: its mouth or a head's bite circle does not count.
  if (other.kind() != platform::ColliderKind::Box) return;
  if (IsRestingEightClaw(AlienOfCollider(other))) return;
  targetHitObject = &other.game_object();
  isAttacking = true;
  // A wait left over from a removed victim would otherwise call Release and drop this new one.
  cancel(releaseWait_);
  releaseWait_ = 0;
  SetPose({"isAttack"}, {"isMove"});
}

void AnimalDaZhaXie::AttackAnimationDidFinish() {
  platform::GameObject* target = targetHitObject.get();
  JLAlien* alien = target ? target->get_component<JLAlien>() : nullptr;
  // The alien may have been removed or killed while the animation ran.
  if (alien && !alien->isDead) alien->HitByAnimal(AnimailType::DaZhaXie);
}

void AnimalDaZhaXie::on_trigger_exit(platform::Collider2D& other) {
  // The held body's leaving counts even when it broke off meanwhile and is no foe any more.
  if (IsBossLevel() || other.kind() != platform::ColliderKind::Box) return;
  if (!targetHitObject || &other.game_object() != targetHitObject.get()) return;
  // Only one wait may be pending: one already running is replaced by a full new one.
  cancel(releaseWait_);
  releaseWait_ = Delay(kReleaseDelay, [this] { Release(); });
}

void AnimalDaZhaXie::Release() {
  releaseWait_ = 0;
  targetHitObject = nullptr;
  isAttacking = false;
  SetPose({"isMove"}, {"isAttack"});
}

std::string AnimalDaZhaXie::GetSaveData() const {
  AnimalDaZhaXieDataObject data;
  // Neither the grip nor the facing is saved; on_start works out the height again.
  data.posx = transform().position().x;
  return platform::write_record(data);
}

void AnimalDaZhaXie::InitFromSavedData(const std::string& text) {
  AnimalDaZhaXieDataObject data;
  if (text.empty() || !platform::read_record(text, data)) return;
  isInitDataFromSaved = true;
  posx = data.posx;
}
