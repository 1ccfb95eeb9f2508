/*
 * Switches the pet between a calm and an alien state, each entered through its own transition
 * clip, and throws through the host after enough seconds with aliens. A one-second timer raises
 * the throw request, the update starts the poses, and animation events release the shot and end
 * each phase. isChangeingState, isTurning and isFiringQiu mark the running phase: the update sets
 * them, and the end handlers clear them after a short delay.
 */
#include "pets/animal_xkl.hpp"

#include "foundation/global.hpp"
#include "pets/animal_xkl_data_object.hpp"
#include "pets/pet_host.hpp"
#include "platform/animation/animator.hpp"
#include "platform/core/game_object.hpp"
#include "platform/storage/record.hpp"

namespace {
// The pose flags that SetXKLPose resets. isGJState is not among them, because it has to last
// across poses.
constexpr std::string_view kFlags[] = {"isFire", "isZSheng", "isYouYong", "isTurnToGJ", "isTurnToZC"};
}

void AnimalXKL::on_created() {
  JLAnimal::on_created();
  add_event_handler("FireQiuAnimationPointReach", [this] { FireQiuAnimationPointReach(); });
  add_event_handler("FireQiuAnimationDidFinised", [this] { FireQiuAnimationDidFinised(); });
  add_event_handler("StateChangeAnimationDidFinised", [this] { StateChangeAnimationDidFinised(); });
  add_event_handler("ZShengAnimationDidFinish", [this] { ZShengAnimationDidFinish(); });
}

void AnimalXKL::on_start() {
  JLAnimal::on_start();
  speed = 0.3f;
  isReachTargetPos = true;
  PlaceByPattern();
  // Until this fires, a set isDelayToCallUpdate makes the update return at once.
  Delay(0.3f, [this] { isDelayToCallUpdate = false; });
  repeat(1, 1, [this] { CountAlienSecond(); });
}

// Unlike the other timed powers this one counts the seconds aliens are in the tank.
void AnimalXKL::CountAlienSecond() {
  // Seconds spent throwing are not counted either.
  if (!IsAlienAlive() || isFiringQiu) return;
  ++timerCount;
  // This is only a request; it stays raised until the update finds the pet in the alien state and
  // neither changing nor turning.
  if (timerCount % kThrowPeriod == 0) isNeedFireQiu = true;
}

void AnimalXKL::SetXKLPose(std::initializer_list<std::string_view> on) {
  if (!animator) return;
  animator->set_bool("isGJState", isGJState);
  // Clearing all flags first leaves exactly the listed ones on, so callers need not know the
  // previous pose.
  for (std::string_view f : kFlags) animator->set_bool(f, false);
  for (std::string_view f : on) animator->set_bool(f, true);
}

void AnimalXKL::on_update() {
  if (Global::isGamePaused || isDelayToCallUpdate) return;
  const bool boss = IsBossLevel();
  const bool alien = IsAlienAlive();
  // Taken before the state change below. The throw test therefore reads isChangeingState afresh,
  // since that may have been set in this same frame.
  const bool busy = isChangeingState || isTurning || isFiringQiu;
  // On a boss level neither branch runs, so the pet keeps the state it has.
  if (alien && !boss && !isGJState && !busy) {
    isGJState = true;
    isChangeingState = true;
    SetXKLPose({"isTurnToGJ"});
  } else if (!alien && !boss && isGJState && !busy) {
    isGJState = false;
    isChangeingState = true;
    SetXKLPose({"isTurnToZC"});
  }
  if (isNeedFireQiu && isGJState && !isChangeingState && !isTurning) {
    isNeedFireQiu = false;
    isFiringQiu = true;
    SetXKLPose({"isFire"});
  }
  InitMoveRandomTargetPosition();
  if (DistanceToTarget() > 0.08f) {
    if (!isTurning && !isChangeingState && !isFiringQiu) {
      const float x = transform().position().x;
      const bool behind = theDirection == Direction::Right ? targetPosition.x < x : targetPosition.x > x;
      if (behind) {
        isTurning = true;
        SetXKLPose({"isZSheng"});
      }
    }
    // Outside the check for running phases on purpose of the flow: the pet keeps gliding to its
    // target while it turns, changes state or throws.
    MoveEasing(speed);
  } else {
    isReachTargetPos = true;
  }
}

void AnimalXKL::FireQiuAnimationPointReach() {
  // The shot starts at the marker on the facing side, or at the pet itself if there is no such
  // marker.
  platform::GameObject* mark = game_object().find(theDirection == Direction::Left ? "LeftFirePos" : "RightFirePos");
  const platform::Vec3 p = mark ? mark->transform().position() : transform().position();
  if (GM()) GM()->AnimalXKLFireQiu({p.x, p.y});
}

void AnimalXKL::FireQiuAnimationDidFinised() {
  Delay(0.06f, [this] {
    SetXKLPose({"isYouYong"});
    // Until this delayed reset, the pet starts no turn or state change and the alien seconds stand
    // still.
    isFiringQiu = false;
  });
}

void AnimalXKL::StateChangeAnimationDidFinised() {
  Delay(0.06f, [this] {
    SetXKLPose({"isYouYong"});
    isChangeingState = false;
  });
}

void AnimalXKL::ZShengAnimationDidFinish() {
  Delay(0.06f, [this] {
    SetXKLPose({"isYouYong"});
    isTurning = false;
    // Flipped together with the end of isTurning; were the flag cleared earlier, the update would
    // still see the target behind and start another turn.
    theDirection = theDirection == Direction::Right ? Direction::Left : Direction::Right;
  });
}

std::string AnimalXKL::GetSaveData() const {
  AnimalXKLDataObject data;
  data.theDirection = theDirection;
  data.pos = Position2();
  data.timerCount = timerCount;
  return platform::write_record(data);
}

void AnimalXKL::InitFromSavedData(const std::string& text) {
  AnimalXKLDataObject data;
  if (text.empty() || !platform::read_record(text, data)) return;
  isInitDataFromSaved = true;
  theDirection = SafeDirection(data.theDirection);
  SetPosition2(data.pos);
  // The count is restored but a pending throw request is not saved, so the next one comes at the
  // next multiple of kThrowPeriod.
  timerCount = RestoredCount(data.timerCount);
}
