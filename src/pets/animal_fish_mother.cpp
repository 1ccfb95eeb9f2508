/*
 * Runs a birth as a chain of flags and animation events on top of the usual wandering. The counter
 * raises isNeedBabying, on_update turns that into isBabying and the birth pose, and the end of
 * each clip moves her on: first to isBabyed with a new little fish, then back to swimming. A break
 * in the chain would leave her standing still, as on_update does not wander while either flag is
 * set.
 */
#include "pets/animal_fish_mother.hpp"

#include "foundation/audio_manager.hpp"
#include "foundation/global.hpp"
#include "pets/animal_fish_mother_data_object.hpp"
#include "pets/pet_host.hpp"
#include "platform/animation/animator.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/random.hpp"
#include "platform/storage/record.hpp"

void AnimalFishMother::on_created() {
  JLAnimal::on_created();
  animator = game_object().get_component<platform::Animator>();
  AddTurnEndHandler("ZhuanShengAnimationDidFinish", 0.06f, "isYouYong", "isZhuanSheng");
  add_event_handler("BabyingAnimationDidFinish", [this] { BabyingAnimationDidFinish(); });
  add_event_handler("BabyedAnimationDidFinish", [this] { BabyedAnimationDidFinish(); });
}

void AnimalFishMother::on_start() {
  JLAnimal::on_start();
  speed = 0.4f;
  if (isInitDataFromSaved) {
    SetDirection(theDirection);
    // The record holds the flag but not the pose. The birth clip has to be started again, because
    // its end event is what clears isBabying.
    if (isBabying) Delay(0.12f, [this] { SetBirthPose(); });
  } else if (!isComeKDouBSheng) {
    theDirection = platform::Random::range(0, 2) == 1 ? Direction::Left : Direction::Right;
    SetDirection(theDirection);
    SetPosition2(GetRandomPosition());
  }
  counter_ = timerCount;
  BeginCounter(kPeriod, false, [this] { isNeedBabying = true; }, [this] { return !isBabying; });
}

void AnimalFishMother::SetBirthPose() { SetPose({"isBabying"}, {"isYouYong", "isZhuanSheng", "isBabyed"}); }

void AnimalFishMother::on_update() {
  timerCount = counter_;
  if (Global::isGamePaused) return;
  if (isBabying || isBabyed) {
    isReachTargetPos = true;
    return;
  }
  // A request raised while isBabyed is still set waits here until that pose has ended.
  if (isNeedBabying) {
    isBabying = true;
    isNeedBabying = false;
    SetBirthPose();
    return;
  }
  WanderByPattern(0.01f, "isYouYong", "isZhuanSheng");
}

void AnimalFishMother::BabyingAnimationDidFinish() {
  Delay(0.06f, [this] {
    SetPose({"isBabyed"}, {"isYouYong", "isZhuanSheng", "isBabying"});
    AudioManager::PlaySound(SoundType::AnimalFishMotherBirth, 1);
    // The flags change before the host is checked, so without a host the birth still ends, just
    // with no little fish.
    isBabying = false;
    isBabyed = true;
    if (!GM()) return;
    const platform::Vec2 p = Position2();
    const Direction facing = platform::Random::range(0, 2) == 1 ? Direction::Left : Direction::Right;
    // The little fish appears 0.12 below her: from y 1.00 it starts at 0.88.
    GM()->CreateZJFish(ZJFishType::Little, {p.x, p.y - 0.12f}, facing, false, false, 0, 0, {}, 50, 0, false, nullptr);
  });
}

void AnimalFishMother::BabyedAnimationDidFinish() {
  Delay(0.06f, [this] {
    SetPose({"isYouYong"}, {"isZhuanSheng", "isBabying", "isBabyed"});
    isBabyed = false;
  });
}

std::string AnimalFishMother::GetSaveData() const {
  AnimalFishMotherDataObject data;
  data.timerCount = counter_;
  data.isBabying = isBabying;
  data.pos = Position2();
  data.theDirection = theDirection;
  return platform::write_record(data);
}

void AnimalFishMother::InitFromSavedData(const std::string& text) {
  AnimalFishMotherDataObject data;
  if (text.empty() || !platform::read_record(text, data)) return;
  isInitDataFromSaved = true;
  timerCount = counter_ = RestoredCount(data.timerCount);
  isBabying = data.isBabying;
  SetPosition2(data.pos);
  theDirection = SafeDirection(data.theDirection);
}
