/*
 * Patrols the floor line and goes after sunken fish, with the push set off by a contact and not by
 * the chase. on_update picks a target, keeps only its x and shows a change of direction through
 * ShowFacing. on_trigger_enter starts the push pose and lifts the fish a moment later, and
 * DriveUpAnimationDidFinish brings the walking pose back. A restored x waits in posx until
 * on_start, where the floor height is worked out.
 */
#include "pets/animal_conch.hpp"

#include "foundation/audio_manager.hpp"
#include "foundation/global.hpp"
#include "pets/animal_conch_data_object.hpp"
#include "pets/pet_host.hpp"
#include "platform/animation/animator.hpp"
#include "platform/core/game_object.hpp"
#include "platform/physics/collider_2d.hpp"
#include "platform/storage/record.hpp"
#include "tank/fish/zj_fish.hpp"

void AnimalConch::on_created() {
  JLAnimal::on_created();
  add_event_handler("DriveUpAnimationDidFinish", [this] { DriveUpAnimationDidFinish(); });
}

void AnimalConch::on_start() {
  JLAnimal::on_start();
  speed = 0.35f;
  posY = availableSwimArea.y;
  isReachTargetPos = true;
  if (isInitDataFromSaved) {
    // The record has no facing, so ShowFacing is skipped; the first change of direction will call
    // it.
    SetPosition2({RestoredX(posx), posY});
    return;
  }
  if (!isComeKDouBSheng) {
    theDirection = GetRandomDirection();
    SetPosition2({GetRandomPosition().x, posY});
  }
  ShowFacing();
}

void AnimalConch::ShowFacing() {
  // The sign is the reverse of the one AnimalDaZhaXie gives its own parameter.
  if (animator) animator->set_float("direction", theDirection == Direction::Left ? 1.f : -1.f);
}

platform::Vec2 AnimalConch::ObtainShortestFishThatNeedDrivedUp() const {
  const platform::Vec2 here = Position2();
  if (!GM() || here.y > needDriveAwayPosY) return Global::NO_POSITION;
  const ZJFish* best = nullptr;
  float bestDistance = 0;
  for (auto& ref : GM()->ObtainZJFishList()) {
    const ZJFish* f = ref ? ref->get_component<ZJFish>() : nullptr;
    if (!f || !ref->active_in_hierarchy() || f->IsDead() || f->isSafeKeepByAnimalJingYu) continue;
    const platform::Vec2 p(f->transform().position());
    if (p.y > needDriveAwayPosY) continue;
    const float d = (p - here).length();
    // Nearest is measured in both axes: from (0, -2), a fish at (0.5, -1.7) is about 0.58 away and
    // beats one at (1, -2).
    if (!best || d < bestDistance) best = f, bestDistance = d;
  }
  return best ? platform::Vec2(best->transform().position()) : Global::NO_POSITION;
}

void AnimalConch::on_update() {
  if (Global::isGamePaused) return;
  const platform::Vec2 fish = ObtainShortestFishThatNeedDrivedUp();
  const bool chasing = fish != Global::NO_POSITION;
  if (chasing) {
    // Keeps the wandering ready to draw a fresh target once no fish is left to chase.
    isReachTargetPos = true;
    targetPosition = fish;
  } else {
    InitMoveRandomTargetPosition();
  }
  targetPosition.y = posY;
  if (DistanceToTarget() < 0.08f) {
    isReachTargetPos = true;
    return;
  }
  const float x = transform().position().x;
  if (targetPosition.x < x && theDirection == Direction::Right) {
    theDirection = Direction::Left;
    ShowFacing();
  } else if (targetPosition.x > x && theDirection == Direction::Left) {
    theDirection = Direction::Right;
    ShowFacing();
  }
  if (chasing) MoveStraight(speed * kChaseFactor);
  else MoveEasing(speed);
}

void AnimalConch::on_trigger_enter(platform::Collider2D& other) {
  JLAnimal::on_trigger_enter(other);
  if (!other.game_object().compare_tag("ZJFish")) return;
  ZJFish* fish = other.game_object().get_component<ZJFish>();
  if (!fish || fish->IsDead()) return;
  SetPose({"isDriveAway"}, {"isMove"});
  // The fish may die or be removed within the 0.2 s, so a Ref is held instead of the bare pointer
  // and both cases are tested again.
  Delay(0.2f, [ref = platform::Ref<ZJFish>(fish)] {
    ZJFish* f = ref.get();
    if (!f || f->IsDead()) return;
    AudioManager::PlaySound(SoundType::DriveUp, 1);
    f->DrivedUpByAnimalConch();
  });
}

void AnimalConch::DriveUpAnimationDidFinish() {
  Delay(0.07f, [this] { SetPose({"isMove"}, {"isDriveAway"}); });
}

std::string AnimalConch::GetSaveData() const {
  AnimalConchDataObject data;
  data.pos = Position2();
  return platform::write_record(data);
}

void AnimalConch::InitFromSavedData(const std::string& text) {
  AnimalConchDataObject data;
  if (text.empty() || !platform::read_record(text, data)) return;
  isInitDataFromSaved = true;
  posx = data.pos.x;
}
