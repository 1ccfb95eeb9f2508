/*
 * Steers the pet in on_update, while the trigger callbacks deal the hits on their own. The two
 * sides meet in isIntersectWithAlien, which the callbacks set and the update reads to choose
 * between chasing and touching speed. A hit goes to the alien that was touched, which need not be
 * the one being chased. In a boss level the callbacks do no stabbing.
 */
#include "pets/animal_jian_fish.hpp"

#include "foundation/global.hpp"
#include "platform/animation/animator.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/random.hpp"
#include "platform/graphics/sprite_renderer.hpp"
#include "platform/physics/polygon_collider_2d.hpp"
#include "platform/storage/record.hpp"
#include "tank/aliens/jl_alien.hpp"

void AnimalJianFish::on_created() {
  JLAnimal::on_created();
  collider2d = game_object().get_component<platform::PolygonCollider2D>();
  AddTurnEndHandler("ZhuanShengAnimationDidFinish", 0.06f, "isYouYong", "isTurn");
}

void AnimalJianFish::on_start() {
  JLAnimal::on_start();
  PlaceByPattern();
  // A new aim point on the alien now and then, so that it does not stab one spot.
  repeat(2, 2, [this] {
    if (GetClosestAlienToAnimal())
      alienGJPointOffset = {platform::Random::range(-0.15f, 0.15f), platform::Random::range(-0.15f, 0.15f)};
  });
}

void AnimalJianFish::on_update() {
  if (Global::isGamePaused) return;
  JLAlien* foe = GetClosestAlienToAnimal();
  // An alien for which IsRestingEightClaw holds is dropped here and again in Stab, so it is
  // neither chased nor hit.
  if (IsRestingEightClaw(foe)) foe = nullptr;
  if (!foe) {
    isHasAlien = false;
    InitMoveRandomTargetPosition();
    speed = 0.6f;
    isIntersectWithAlien = false;
  } else {
    isHasAlien = true;
    speed = isIntersectWithAlien ? kTouchingSpeed : kChaseSpeed;
    // This is the same state as on arrival, so no wander target counts as still under way once the
    // alien is gone.
    isReachTargetPos = true;
    const platform::Vec3 p = foe->transform().position();
    targetPosition = platform::Vec2{p.x, p.y} + alienGJPointOffset;
  }
  if (animator) animator->set_bool("isGJ", isHasAlien);
  if (DistanceToTarget() > 0.01f) {
    StartTurnIfBehind("isYouYong", "isTurn");
    if (foe) MoveStraight(speed);
    else MoveEasing(speed);
  } else {
    isReachTargetPos = true;
  }
}

void AnimalJianFish::on_trigger_enter(platform::Collider2D& other) {
  JLAnimal::on_trigger_enter(other);
  Touch(other);
}

// Repeating the touch lets a lasting contact bring the next hit once the pet is rearmed. It also
// sets the contact flag again if leaving one alien cleared it while another is still touched.
void AnimalJianFish::on_trigger_stay(platform::Collider2D& other) { Touch(other); }

void AnimalJianFish::on_trigger_exit(platform::Collider2D& other) {
  if (IsBossLevel()) return;
  if (IsAlienCollider(other)) isIntersectWithAlien = false;
}

void AnimalJianFish::Touch(platform::Collider2D& other) {
  if (IsBossLevel()) return;
  if (IsAlienCollider(other)) isIntersectWithAlien = true;
  Stab(other);
}

void AnimalJianFish::Stab(platform::Collider2D& other) {
  if (!IsAlienCollider(other) || !isCanAttackAlien || !collider2d) return;
  JLAlien* alien = AlienOfCollider(other);
  if (!alien || IsRestingEightClaw(alien)) return;
  alien->HitByAnimal(AnimailType::JianFish);
  isCanAttackAlien = false;
  // The pet is drawn just above the alien it hits: an alien at order 7 puts it at 8.
  if (platform::SpriteRenderer* own = Sprite())
    if (const platform::SpriteRenderer* theirs = alien->spriteRenderer()) own->sorting_order = theirs->sorting_order + 1;
  Delay(kRearm, [this] { isCanAttackAlien = true; });
}

std::string AnimalJianFish::GetSaveData() const {
  AnimalJianFishDataObject data;
  data.theDirection = theDirection;
  data.pos = Position2();
  return platform::write_record(data);
}

void AnimalJianFish::InitFromSavedData(const std::string& text) {
  AnimalJianFishDataObject data;
  // Empty or unreadable text leaves the pet untouched, with isInitDataFromSaved unchanged.
  if (text.empty() || !platform::read_record(text, data)) return;
  isInitDataFromSaved = true;
  theDirection = SafeDirection(data.theDirection);
  SetPosition2(data.pos);
}
