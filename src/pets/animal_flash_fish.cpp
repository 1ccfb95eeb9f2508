/*
 * Drives a charge held in state: 0 is at rest, 1 to kFullCharge is charged. The counter runs only
 * at 0 and ends in Charge; taps then climb 1, 2, 3, and one more at 3 strikes through the host and
 * returns to 0. Changes of state raise isNeedToChangeState, and on_update passes them to the
 * animator.
 */
#include "pets/animal_flash_fish.hpp"

#include <algorithm>

#include "foundation/audio_manager.hpp"
#include "foundation/global.hpp"
#include "pets/animal_flash_fish_data_object.hpp"
#include "pets/pet_host.hpp"
#include "platform/animation/animator.hpp"
#include "platform/core/game_object.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/storage/record.hpp"

void AnimalFlashFish::on_created() {
  JLAnimal::on_created();
  add_event_handler("ZSAnimationDidFinish", [this] {
    Delay(0.06f, [this] {
      isTurning = false;
      // The facing flips once the turn clip is over, and the pose set after it also shows a charge
      // gained during the turn.
      theDirection = theDirection == Direction::Right ? Direction::Left : Direction::Right;
      ApplySwimPose();
    });
  });
}

void AnimalFlashFish::on_start() {
  JLAnimal::on_start();
  boxCollider2D = game_object().get_component<platform::BoxCollider2D>();
  speed = 0.3f;
  PlaceByPattern();
  counter_ = timerCount;
  BeginCounter(kPeriod, false, [this] { Charge(); }, [this] { return state == 0; });
  ApplySwimPose();
}

void AnimalFlashFish::ApplySwimPose() {
  SetPose({"isMove"}, {"isTurn"});
  if (animator) animator->set_integer("state", state);
}

void AnimalFlashFish::Charge() {
  state = 1;
  isNeedToChangeState = true;
  AudioManager::PlaySound(SoundType::Flash1, 1);
}

void AnimalFlashFish::Touched() {
  if (state <= 0) return;
  if (state < kFullCharge) {
    ++state;
    AudioManager::PlaySound(SoundType::Flash2, 1);
    // A short rest between taps: the charge climbs one step at a time.
    if (auto* box = boxCollider2D.get()) {
      box->set_enabled(false);
      // The collider is looked up again when the delay ends, since it may be gone by then.
      Delay(1, [this] {
        if (auto* b = boxCollider2D.get()) b->set_enabled(true);
      });
    }
  } else {
    state = 0;
    AudioManager::PlaySound(SoundType::Flash3, 1);
    if (GM()) GM()->AnimalFlashFishLightingToLevel();
  }
  isNeedToChangeState = true;
}

void AnimalFlashFish::AnimalHitByQEiQuanTou() {
  if (isTurning) return;
  if (state == 0) {
    // Without this the old count would go on after the strike: a fish hit at 70 would charge again
    // after 30 seconds instead of 100.
    counter_ = 0;
    Charge();
  } else {
    Touched();
  }
}

void AnimalFlashFish::on_update() {
  timerCount = counter_;
  if (Global::isGamePaused) return;
  // The new pose waits for the end of a turn, because ApplySwimPose clears isTurn and would cut
  // the clip short.
  if (isNeedToChangeState && !isTurning) {
    isNeedToChangeState = false;
    ApplySwimPose();
  }
  WanderByPattern(0.02f, "isMove", "isTurn");
}

std::string AnimalFlashFish::GetSaveData() const {
  AnimalFlashFishDataObject data;
  data.pos = Position2();
  data.thedirection = theDirection;
  data.state = state;
  data.timercount = counter_;
  return platform::write_record(data);
}

void AnimalFlashFish::InitFromSavedData(const std::string& text) {
  AnimalFlashFishDataObject data;
  if (text.empty() || !platform::read_record(text, data)) return;
  isInitDataFromSaved = true;
  SetPosition2(data.pos);
  theDirection = SafeDirection(data.thedirection);
  // A stored 7 becomes 3 and a stored -2 becomes 0. A negative state would be stuck for good: the
  // counter runs only at 0, and Touched ignores anything below 1.
  state = std::clamp(data.state, 0, kFullCharge);
  timerCount = counter_ = RestoredCount(data.timercount);
}
