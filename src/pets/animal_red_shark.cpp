/*
 * Hunts aliens first and little fish second. The update picks target and speed and bites aliens
 * itself, while a fish is eaten from the trigger callback when the shark runs into it. Both paths
 * share isAttacking, so a second bite cannot start until the attack clip's event has cleared it.
 * The appetite for fish is isNeedEatLittleZJFish, set by a counter and cleared by a meal.
 */
#include "pets/animal_red_shark.hpp"

#include "foundation/audio_manager.hpp"
#include "foundation/global.hpp"
#include "pets/pet_host.hpp"
#include "platform/animation/animator.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/random.hpp"
#include "platform/physics/circle_collider_2d.hpp"
#include "platform/storage/record.hpp"
#include "tank/aliens/jl_alien.hpp"
#include "tank/fish/zj_fish.hpp"

void AnimalRedShark::on_created() {
  JLAnimal::on_created();
  collider2d = game_object().get_component<platform::CircleCollider2D>();
  AddTurnEndHandler("ZhuanShengAnimationDidFinish", 0.06f, "isMove", "isTurn");
  add_event_handler("AttackAnimationDidFinish", [this] { AttackAnimationDidFinish(); });
}

void AnimalRedShark::on_start() {
  JLAnimal::on_start();
  PlaceByPattern();
  repeat(2, 2, [this] {
    if (GetClosestAlienToAnimal())
      alienGJPointOffset = {platform::Random::range(-0.25f, 0.25f), platform::Random::range(-0.25f, 0.25f)};
  });
  // The counter has to be seeded before it begins, so that a restored shark carries on from its
  // saved count.
  counter_ = timerCount;
  // The last function holds only while the shark is not hungry.
  BeginCounter(kMealPeriod, false, [this] { isNeedEatLittleZJFish = true; }, [this] { return !isNeedEatLittleZJFish; });
}

void AnimalRedShark::on_update() {
  timerCount = counter_;
  if (Global::isGamePaused) return;
  // Both pointers are needed: a resting alien is not chased, so foe is null, but anyAlien still
  // keeps the shark from going after fish.
  JLAlien* anyAlien = GetClosestAlienToAnimal();
  JLAlien* foe = IsRestingEightClaw(anyAlien) ? nullptr : anyAlien;
  bool straight = false;
  if (!foe) {
    isNeedAttack = false;
    InitMoveRandomTargetPosition();
    isIntersectWithAlien = false;
    speed = 0.6f;
  } else {
    isNeedAttack = isIntersectWithAlien;
    speed = isIntersectWithAlien ? kTouchingSpeed : kChaseSpeed;
    const platform::Vec3 p = foe->transform().position();
    targetPosition = platform::Vec2{p.x, p.y} + alienGJPointOffset;
    isReachTargetPos = true;
    straight = true;
  }
  // With a single fish left the shark does not hunt it; TryEat applies the same limit.
  if (isNeedEatLittleZJFish && !anyAlien && GM() && GM()->ObtainAliveFishCount() > 1) {
    const platform::Vec2 fish = GM()->ObtainShortestDistanceLitterZJFish(Position2());
    if (fish != Global::NO_POSITION) {
      targetPosition = fish;
      isReachTargetPos = true;
      speed = kFishChaseSpeed;
      straight = true;
    }
  }
  if (DistanceToTarget() > 0.03f) {
    if (!isTurning && !isAttacking) {
      const float x = transform().position().x;
      // Facing right at x = 2 with a target at x = 1 counts as behind; an equal x never does, so
      // the shark does not turn back and forth on the spot.
      const bool behind = theDirection == Direction::Right ? targetPosition.x < x : targetPosition.x > x;
      if (behind) {
        SetPose({"isTurn"}, {"isMove", "isGJ"});
        isTurning = true;
      }
    }
    if (straight) MoveStraight(speed);
    else MoveEasing(speed);
  } else {
    isReachTargetPos = true;
  }
  // foe cannot be null here, because isNeedAttack is set to false in every frame without one.
  if (isNeedAttack && !isTurning && !isAttacking) {
    isAttacking = true;
    // The next update sets this again from isIntersectWithAlien, so bites repeat while contact
    // lasts, one per attack clip.
    isNeedAttack = false;
    SetPose({"isGJ"}, {"isMove", "isTurn"});
    // The first living alien takes the bite, whichever alien the shark touches.
    foe->HitByAnimal(AnimailType::RedShark);
  }
}

void AnimalRedShark::on_trigger_enter(platform::Collider2D& other) {
  JLAnimal::on_trigger_enter(other);
  if (IsBossLevel()) return;
  if (IsAlienCollider(other)) {
    isIntersectWithAlien = true;
    return;
  }
  TryEat(other);
}

void AnimalRedShark::TryEat(platform::Collider2D& other) {
  if (!other.game_object().compare_tag("ZJFish") || !GM()) return;
  // These are checked at the moment of contact, since an alien may have appeared or the shark
  // become busy after the chase began.
  if (GM()->ObtainAliveFishCount() < 2 || GM()->IsAlienExist() || !isNeedEatLittleZJFish || isAttacking || isTurning)
    return;
  ZJFish* fish = other.game_object().get_component<ZJFish>();
  if (!fish || fish->IsDead() || !other.game_object().active_in_hierarchy() || fish->type != ZJFishType::Little) return;
  isAttacking = true;
  // Clearing the appetite makes the counter's condition in on_start true again.
  isNeedEatLittleZJFish = false;
  SetPose({"isGJ"}, {"isMove", "isTurn"});
  const platform::Vec3 at = fish->transform().position();
  fish->game_object().set_active(false);
  GM()->ShowFishBlood({at.x, at.y});
  AudioManager::PlaySound(SoundType::BigEat, 1);
}

void AnimalRedShark::on_trigger_exit(platform::Collider2D& other) {
  if (IsBossLevel()) return;
  if (IsAlienCollider(other)) isIntersectWithAlien = false;
}

void AnimalRedShark::AttackAnimationDidFinish() {
  // isAttacking falls together with the return to the swimming pose, so no turn or bite starts in
  // between.
  Delay(0.08f, [this] {
    SetPose({"isMove"}, {"isTurn", "isGJ"});
    isAttacking = false;
  });
}

std::string AnimalRedShark::GetSaveData() const {
  AnimalRedSharkDataObject data;
  data.theDirection = theDirection;
  data.pos = Position2();
  // counter_ is the live value; timerCount is only copied from it at the start of each update.
  data.timerCount = counter_;
  data.isNeedEatLittleFish = isNeedEatLittleZJFish;
  return platform::write_record(data);
}

void AnimalRedShark::InitFromSavedData(const std::string& text) {
  AnimalRedSharkDataObject data;
  if (text.empty() || !platform::read_record(text, data)) return;
  isInitDataFromSaved = true;
  theDirection = SafeDirection(data.theDirection);
  SetPosition2(data.pos);
  // Both are set because on_start copies timerCount into counter_, and with only counter_ restored
  // the saved count would be lost there.
  timerCount = counter_ = RestoredCount(data.timerCount);
  isNeedEatLittleZJFish = data.isNeedEatLittleFish;
}
