/*
 * Crawls along a fixed floor line after the nearest pickup, or to random points on it, and
 * withdraws while aliens live. The update chooses between hiding, coming out, turning and moving;
 * animation-end events complete the coming out and the turn. isHide is shared by the update, those
 * events and the collecting, which runs from the trigger callbacks. Only the x position is saved,
 * since the line is worked out again at start.
 */
#include "pets/animal_wo_liu.hpp"

#include "foundation/global.hpp"
#include "pets/pet_host.hpp"
#include "pets/animal_wo_liu_data_object.hpp"
#include "platform/animation/animator.hpp"
#include "platform/physics/collider_2d.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/random.hpp"
#include "platform/storage/record.hpp"
#include "tank/pickups/bke.hpp"
#include "tank/pickups/jing_bi.hpp"

void AnimalWoLiu::on_created() {
  JLAnimal::on_created();
  add_event_handler("WoLiuShengChuTouAnimationDidFinish", [this] {
    Delay(0.15f, [this] {
      // isHide drops only here, 0.15 s after the clip ends; until then the pet neither crawls nor
      // collects.
      isHide = false;
      SetPose({"isMove"}, {"isTurn", "isSuoQi", "isShengChu"});
    });
  });
  add_event_handler("TurnAnimationDidFinish", [this] {
    Delay(0.08f, [this] {
      isTurning = false;
      // The facing flips at the end of the turn, together with the return to the move pose that
      // lets the update run on.
      theDirection = theDirection == Direction::Right ? Direction::Left : Direction::Right;
      SetPose({"isMove"}, {"isTurn", "isSuoQi", "isShengChu"});
    });
  });
}

void AnimalWoLiu::on_start() {
  JLAnimal::on_start();
  speed = kSpeed;
  // Needed before either placement below. A swim area starting at y -2 puts the line at -2.2.
  posY = availableSwimArea.y - 0.2f;
  if (isInitDataFromSaved) {
    SetDirection(theDirection);
    SetPosition2({RestoredX(positionX), posY});
  } else if (!isComeKDouBSheng) {
    SetDirection(GetRandomDirection());
    SetPosition2({GetRandomPosition().x, posY});
  }
}

void AnimalWoLiu::on_update() {
  // Reads the animator's own flag, so a turn under way is finished before an alien can make the
  // pet hide.
  if (Global::isGamePaused || (animator && animator->get_bool("isTurn"))) return;
  if (IsAlienAlive()) {
    // The withdraw pose is set once, on the change to hidden; later frames with aliens just wait.
    if (!isHide) {
      SetPose({"isSuoQi"}, {"isMove", "isTurn", "isShengChu"});
      isHide = true;
    }
    return;
  }
  if (isHide) {
    // Set again every frame until the come-out animation reports its end.
    SetPose({"isShengChu"}, {"isMove", "isTurn", "isSuoQi"});
    return;
  }
  const platform::Vec2 from = Position2();
  const platform::Vec2 found = !GM() ? Global::NO_POSITION
                               : IsXNiLevel() ? GM()->ObtainZuiJingDistanceOfBKePosition(from)
                                              : GM()->ObtainShortestDistanceOfJingBiPosition(from);
  if (found != Global::NO_POSITION) {
    // Only the pickup's x counts: one at (1.5, 2) with the line at -2.2 gives the target (1.5,
    // -2.2), and the pet waits below it until it comes within touch.
    targetPosition = {found.x, posY};
    isReachTargetPos = true;
  } else if (isReachTargetPos) {
    // A random point is kept until reached; a chase sets the flag again, so wandering resumes with
    // a new point.
    isReachTargetPos = false;
    const platform::Rect& a = availableSwimArea;
    const float lo = a.x + 0.2f, hi = a.x + a.width - 0.2f;
    targetPosition = {lo <= hi ? platform::Random::range(lo, hi) : platform::Random::range(hi, lo), posY};
  }
  if (DistanceToTarget() < kReach) {
    isReachTargetPos = true;
    return;
  }
  const float x = transform().position().x;
  // Facing right at x 2, a target at 1.5 is behind and starts a turn; one at exactly 2 is not.
  const bool behind = theDirection == Direction::Right ? targetPosition.x < x : targetPosition.x > x;
  if (behind) {
    isTurning = true;
    SetPose({"isTurn"}, {"isMove", "isSuoQi", "isShengChu"});
    return;
  }
  MoveStraight(kSpeed);
}

void AnimalWoLiu::on_trigger_enter(platform::Collider2D& other) {
  JLAnimal::on_trigger_enter(other);
  Collect(other);
}

void AnimalWoLiu::Collect(platform::Collider2D& other) {
  // Items met while hidden are left alone. Since the stay callback also comes here, one still
  // touching the pet is taken once it has come out.
  if (isHide || other.kind() != platform::ColliderKind::Box) return;
  platform::GameObject& go = other.game_object();
  if (go.compare_tag("JingBi")) {
    JingBi* coin = go.get_component<JingBi>();
    if (coin && !coin->isCollected && go.active_in_hierarchy()) coin->SetCollected(true);
  } else if (go.compare_tag("BKe")) {
    if (BKe* shell = go.get_component<BKe>(); shell && GM()) GM()->CollectTheBke(*shell);
  }
}

std::string AnimalWoLiu::GetSaveData() const {
  AnimalWoLiuDataObject data;
  data.theDirection = theDirection;
  data.positionX = transform().position().x;
  return platform::write_record(data);
}

void AnimalWoLiu::InitFromSavedData(const std::string& text) {
  AnimalWoLiuDataObject data;
  if (text.empty() || !platform::read_record(text, data)) return;
  isInitDataFromSaved = true;
  theDirection = SafeDirection(data.theDirection);
  // Parked until on_start, because the position also needs posY, which is not worked out before
  // then.
  positionX = data.positionX;
}
