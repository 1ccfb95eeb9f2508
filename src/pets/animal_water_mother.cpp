/*
 * Drifts toward the nearest pickup the host finds, or slowly toward random spots when there is
 * none. Movement only brings the pet into contact; the trigger callback does the collecting, so
 * items touched by chance on the way are taken too. The record holds just the position, and a
 * restore must precede on_start, which would otherwise place the pet at random.
 */
#include "pets/animal_water_mother.hpp"

#include "foundation/global.hpp"
#include "pets/pet_host.hpp"
#include "pets/animal_water_mother_data_object.hpp"
#include "platform/physics/collider_2d.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/random.hpp"
#include "platform/storage/record.hpp"
#include "tank/pickups/bke.hpp"
#include "tank/pickups/jing_bi.hpp"

void AnimalWaterMother::on_start() {
  JLAnimal::on_start();
  speed = kChaseSpeed;
  if (isInitDataFromSaved || isComeKDouBSheng) return;
  const platform::Rect& a = availableSwimArea;
  const float lo = a.x + 0.1f, hi = a.x + a.width - 0.1f;
  // An area narrower than 0.2 turns the bounds around, hence the swapped call.
  const float x = lo <= hi ? platform::Random::range(lo, hi) : platform::Random::range(hi, lo);
  const float y = a.height >= 0 ? platform::Random::range(a.y, a.y + a.height) : a.y;
  SetPosition2({x, y});
}

void AnimalWaterMother::on_update() {
  if (Global::isGamePaused) return;
  const platform::Vec2 from = Position2();
  // The kind of level decides whether shells or coins are sought; without a host the result counts
  // as nothing found.
  const platform::Vec2 found = !GM() ? Global::NO_POSITION
                               : IsXNiLevel() ? GM()->ObtainZuiJingDistanceOfBKePosition(from)
                                              : GM()->ObtainShortestDistanceOfJingBiPosition(from);
  const bool chasing = found != Global::NO_POSITION;
  if (chasing) {
    targetPosition = found;
    isReachTargetPos = true;
  } else {
    InitMoveRandomTargetPosition();
  }
  // Within 0.07 the pet rests for this frame. Marking the target as reached lets the next
  // wandering frame choose another.
  if (DistanceToTarget() < kReach) {
    isReachTargetPos = true;
    return;
  }
  if (chasing) MoveStraight(kChaseSpeed);
  else MoveEasing(moveFreedomSpeed);
}

void AnimalWaterMother::on_trigger_enter(platform::Collider2D& other) {
  JLAnimal::on_trigger_enter(other);
  // Contacts with other collider shapes are ignored, even on an object with the right tag.
  if (other.kind() != platform::ColliderKind::Box) return;
  platform::GameObject& go = other.game_object();
  if (go.compare_tag("JingBi")) {
    JingBi* coin = go.get_component<JingBi>();
    // The isCollected test keeps a coin that is touched again from being collected twice.
    if (coin && !coin->isCollected && go.active_in_hierarchy()) coin->SetCollected(true);
  } else if (go.compare_tag("BKe")) {
    if (BKe* shell = go.get_component<BKe>(); shell && GM()) GM()->CollectTheBke(*shell);
  }
}

std::string AnimalWaterMother::GetSaveData() const {
  AnimalWaterMotherDataObject data;
  data.pos = Position2();
  return platform::write_record(data);
}

void AnimalWaterMother::InitFromSavedData(const std::string& text) {
  AnimalWaterMotherDataObject data;
  if (text.empty() || !platform::read_record(text, data)) return;
  isInitDataFromSaved = true;
  SetPosition2(data.pos);
}
