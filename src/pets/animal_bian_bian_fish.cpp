/*
 * Moves along a fixed height, posY, and lets the coins decide where on it. Each unpaused update
 * asks ObtainShortestJingBiThatNeedDrivedUp for a coin and takes its x as the target, or wanders
 * when there is none. The push does not depend on the chase: on_trigger_enter lifts whichever
 * uncollected coin the fish runs into. Only x and facing are saved, and on_start works out the
 * height afresh.
 */
#include "pets/animal_bian_bian_fish.hpp"

#include "foundation/global.hpp"
#include "pets/pet_host.hpp"
#include "pets/animal_bian_bian_fish_data_object.hpp"
#include "platform/physics/collider_2d.hpp"
#include "platform/core/game_object.hpp"
#include "platform/storage/record.hpp"
#include "tank/pickups/jing_bi.hpp"

void AnimalBianBianFish::on_created() {
  JLAnimal::on_created();
  AddTurnEndHandler("ZSAnimationDidFinish", 0.08f, "isMove", "isTurn");
  add_event_handler("DriveUpAnimationDidFinish", [this] {
    Delay(0.07f, [this] {
      isDriveing = false;
      SetPose({"isMove"}, {"isTurn"});
    });
  });
}

void AnimalBianBianFish::on_start() {
  JLAnimal::on_start();
  speed = 0.45f;
  posY = availableSwimArea.y + 0.1f;
  isReachTargetPos = true;
  if (isInitDataFromSaved) {
    SetPosition2({RestoredX(posx), posY});
    SetDirection(theDirection);
  } else if (!isComeKDouBSheng) {
    SetDirection(GetRandomDirection());
    SetPosition2({GetRandomPosition().x, posY});
  }
}

platform::Vec2 AnimalBianBianFish::ObtainShortestJingBiThatNeedDrivedUp() const {
  const float y = transform().position().y;
  if (!GM() || y >= needDriveAwayPosY) return Global::NO_POSITION;
  const JingBi* best = nullptr;
  float bestY = 0;
  for (auto& ref : GM()->ObtainJingBiList()) {
    platform::GameObject* go = ref.get();
    const JingBi* coin = go ? go->get_component<JingBi>() : nullptr;
    if (!coin || !go->active_in_hierarchy() || coin->isCollected) continue;
    const float cy = go->transform().position().y;
    // With the fish at y -2, coins from -2.1 to -0.2 count; of two at -0.5 and -1.5 the one at
    // -1.5 is chosen. Coins more than 0.1 below the fish are given up.
    if (cy > needDriveAwayPosY || cy < y - 0.1f) continue;
    if (!best || cy < bestY) {
      best = coin;
      bestY = cy;
    }
  }
  if (!best) return Global::NO_POSITION;
  const platform::Vec3 p = best->transform().position();
  return {p.x, p.y};
}

void AnimalBianBianFish::on_update() {
  if (Global::isGamePaused) return;
  const platform::Vec2 coin = ObtainShortestJingBiThatNeedDrivedUp();
  const bool chasing = coin != Global::NO_POSITION;
  if (chasing) {
    // Marked as reached so that a new random target can be drawn as soon as the chase ends.
    isReachTargetPos = true;
    targetPosition = coin;
  } else {
    InitMoveRandomTargetPosition();
  }
  // The coin's height is dropped, so the fish goes under it instead of up to it.
  targetPosition.y = posY;
  if (DistanceToTarget() < kReach) {
    isReachTargetPos = true;
    return;
  }
  StartTurnIfBehind("isMove", "isTurn");
  // The chase runs at 0.45 * 5 = 2.25.
  if (chasing) MoveStraight(speed * 5);
  else MoveEasing(speed);
}

void AnimalBianBianFish::on_trigger_enter(platform::Collider2D& other) {
  JLAnimal::on_trigger_enter(other);
  platform::GameObject& go = other.game_object();
  if (!go.compare_tag("JingBi")) return;
  JingBi* coin = go.get_component<JingBi>();
  if (coin && !coin->isCollected && go.active_in_hierarchy()) coin->DrivedUpByAnimalBianbianFish();
}

std::string AnimalBianBianFish::GetSaveData() const {
  AnimalBianBianFishDataObject data;
  data.posx = transform().position().x;
  data.thedirection = theDirection;
  return platform::write_record(data);
}

void AnimalBianBianFish::InitFromSavedData(const std::string& text) {
  AnimalBianBianFishDataObject data;
  if (text.empty() || !platform::read_record(text, data)) return;
  isInitDataFromSaved = true;
  posx = data.posx;
  theDirection = SafeDirection(data.thedirection);
}
