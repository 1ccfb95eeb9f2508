/*
 * Swims between random spots and, when the host reports pellets to deliver, runs a series of
 * spits. The update takes the count and starts the spit pose; from there animation events lead,
 * one releasing a pellet through the host, the other counting the cycle off and restoring the swim
 * pose at zero. spitShiWuCount and isSpitingFood link the two sides. A restore has to come before
 * on_start, which reads its flag.
 */
#include "pets/animal_sea_horse.hpp"

#include "foundation/global.hpp"
#include "pets/animal_sea_horse_data_object.hpp"
#include "pets/pet_host.hpp"
#include "platform/animation/animator.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/random.hpp"
#include "platform/storage/record.hpp"

namespace {
// Swaps reversed bounds, which a narrow area produces: with x 0 and width 0.3, margins of 0.2 give
// 0.2 and 0.1, and the draw runs from 0.1 to 0.2.
float Between(float a, float b) { return a <= b ? platform::Random::range(a, b) : platform::Random::range(b, a); }
}  // namespace

void AnimalSeaHorse::on_created() {
  JLAnimal::on_created();
  leftSpitFoodPlaceHolder = game_object().find("LeftSpitFoodPlaceHolder");
  rightSpitFoodPlaceHolder = game_object().find("RightSpitFoodPlaceHolder");
  AddTurnEndHandler("ZhuanShengAnimationDidFinish", 0.06f, "isYouYong", "isZhuanSheng");
  add_event_handler("SpitShiWu", [this] { SpitShiWu(); });
  add_event_handler("SpitShiWuAnimationDidFinish", [this] { SpitShiWuAnimationDidFinish(); });
}

void AnimalSeaHorse::on_start() {
  JLAnimal::on_start();
  speed = 0.6f;
  isGetReady = false;
  Delay(0.75f, [this] { isGetReady = true; });
  // A restored pet already has its position, so only the facing is applied. One with
  // isComeKDouBSheng set gets neither a new place nor a new facing here.
  if (isInitDataFromSaved) {
    SetDirection(theDirection);
  } else if (!isComeKDouBSheng) {
    theDirection = platform::Random::range(0, 2) == 1 ? Direction::Left : Direction::Right;
    SetDirection(theDirection);
    const platform::Rect& a = availableSwimArea;
    SetPosition2({Between(a.x + 0.2f, a.x + a.width - 0.2f), Between(kLowest, a.y + a.height)});
  }
}

void AnimalSeaHorse::InitMoveRandomTargetPosition() {
  // The update can ask on each frame; without this guard the target would jump before the pet got
  // there.
  if (!isReachTargetPos) return;
  isReachTargetPos = false;
  const platform::Rect& a = availableSwimArea;
  targetPosition = {Between(a.x + 0.6f, a.x + a.width - 0.6f), Between(kLowest, a.y + a.height)};
}

void AnimalSeaHorse::on_update() {
  if (Global::isGamePaused) return;
  if (isGetReady && GM()) {
    const int n = GM()->ObtainAnimalSeaHorseNeedSpitFoodCount();
    // The count is taken once per series, and needs that arise meanwhile wait for the next one. A
    // running turn goes first, because the spit pose clears its flag.
    if (n > 0 && !isTurning && !isSpitingFood) {
      spitShiWuCount = n;
      isSpitingFood = true;
      SetPose({"isSpit"}, {"isYouYong", "isZhuanSheng"});
    }
  }
  if (isSpitingFood && spitShiWuCount > 0) {
    // It goes on toward where it was heading, without a new target and without turning.
    if (!isReachTargetPos && DistanceToTarget() > 0.01f) MoveEasing(speed);
    else isReachTargetPos = true;
    return;
  }
  WanderByPattern(0.01f, "isYouYong", "isZhuanSheng");
}

void AnimalSeaHorse::SpitShiWu() {
  // The pellet leaves from the marker on the side the pet faces, or from the pet's own position if
  // that marker was not found.
  platform::GameObject* mark = (theDirection == Direction::Left ? leftSpitFoodPlaceHolder : rightSpitFoodPlaceHolder).get();
  const platform::Vec3 p = mark ? mark->transform().position() : transform().position();
  if (GM()) GM()->SeaHorseTuChuShiWu(theDirection, {p.x, p.y});
}

void AnimalSeaHorse::SpitShiWuAnimationDidFinish() {
  // With a count of 3, the first two ends leave 2 and 1 and the spit pose stays on; the third
  // reaches 0 and ends the series, after which the update may ask the host again.
  if (--spitShiWuCount > 0) return;
  SetPose({"isYouYong"}, {"isZhuanSheng", "isSpit"});
  isSpitingFood = false;
}

std::string AnimalSeaHorse::GetSaveData() const {
  AnimalSeaHorseDataObject data;
  data.pos = Position2();
  data.theDirection = theDirection;
  return platform::write_record(data);
}

void AnimalSeaHorse::InitFromSavedData(const std::string& text) {
  AnimalSeaHorseDataObject data;
  if (text.empty() || !platform::read_record(text, data)) return;
  isInitDataFromSaved = true;
  SetPosition2(data.pos);
  theDirection = SafeDirection(data.theDirection);
}
