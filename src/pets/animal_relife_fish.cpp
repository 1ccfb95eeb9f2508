/*
 * Steers the pet toward the nearest dead fish the host reports, or toward a random spot when there
 * is none. The update only moves and turns it; reviving happens apart from that, in the trigger
 * callbacks, which both end in Revive. Position and facing pass through a record on save and
 * restore.
 */
#include "pets/animal_relife_fish.hpp"

#include "foundation/global.hpp"
#include "pets/animal_fish_bone_data_object.hpp"
#include "pets/pet_host.hpp"
#include "platform/core/game_object.hpp"
#include "platform/graphics/sprite_renderer.hpp"
#include "platform/physics/collider_2d.hpp"
#include "platform/storage/record.hpp"
#include "tank/fish/jl_fish.hpp"

void AnimalRelifeFish::on_created() {
  JLAnimal::on_created();
  AddTurnEndHandler("ZSAnimationDidFinish", 0.08f, "isYouYong", "isTurn");
}

void AnimalRelifeFish::on_start() {
  JLAnimal::on_start();
  isReachTargetPos = true;
  speed = 0.26f;
  PlaceByPattern();
}

void AnimalRelifeFish::on_update() {
  if (Global::isGamePaused) return;
  // A missing host gives the same NO_POSITION as a search without result, so both cases end in
  // wandering.
  const platform::Vec2 dead = GM() ? GM()->ObtainShortestDistanceDeadFish(Position2()) : Global::NO_POSITION;
  const bool chasing = dead != Global::NO_POSITION;
  if (chasing) {
    targetPosition = dead;
    // Keeps the random target marked as used up during a chase, so that wandering afterwards
    // starts with a fresh spot and not where the last fish lay.
    isReachTargetPos = true;
  } else {
    InitMoveRandomTargetPosition();
  }
  if (DistanceToTarget() <= 0.08f) {
    isReachTargetPos = true;
    return;
  }
  StartTurnIfBehind("isYouYong", "isTurn");
  if (chasing) MoveStraight(speed * kChaseFactor);
  else MoveEasing(speed);
}

void AnimalRelifeFish::on_trigger_enter(platform::Collider2D& other) {
  JLAnimal::on_trigger_enter(other);
  Revive(other);
}

// A fish that dies while already touching the pet causes no new enter event; testing again during
// the contact catches it.
void AnimalRelifeFish::on_trigger_stay(platform::Collider2D& other) { Revive(other); }

void AnimalRelifeFish::Revive(platform::Collider2D& other) {
  const platform::GameObject& go = other.game_object();
  if (!go.compare_tag("ZJFish") && !go.compare_tag("FourLeggedFish") && !go.compare_tag("TwoTongsFish")) return;
  JLFish* fish = go.get_component<JLFish>();
  if (!fish || !fish->IsDead() || !fish->isInitFinish) return;
  // Only a fish that has not begun to fade.
  const platform::SpriteRenderer* sr = fish->spriteRenderer();
  // The test is exact: alpha 0.99 is already refused. A fish without a renderer passes.
  if (sr && sr->alpha() != 1.f) return;
  fish->Relife();
}

std::string AnimalRelifeFish::GetSaveData() const {
  AnimalFishBoneDataObject data;
  data.timeCount = 0;
  data.theDirection = theDirection;
  data.pos = Position2();
  return platform::write_record(data);
}

void AnimalRelifeFish::InitFromSavedData(const std::string& text) {
  AnimalFishBoneDataObject data;
  // Empty or unreadable text leaves the pet untouched, with isInitDataFromSaved not set.
  if (text.empty() || !platform::read_record(text, data)) return;
  isInitDataFromSaved = true;
  theDirection = SafeDirection(data.theDirection);
  SetPosition2(data.pos);
}
