/*
 * Swims at random and breaks into a song when its counter comes round. The counter only raises
 * isShouldChangGe; on_update calls Sing once no turn is running, and ChanGeAnimationDidFinish ends
 * the song after the animation reports its end. While isChangeGeING is set the fish swims on but
 * starts no turn.
 */
#include "pets/animal_beauty_fish.hpp"

#include "foundation/asset_manager.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/global.hpp"
#include "pets/animal_beauty_fish_data_object.hpp"
#include "pets/pet_host.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/storage/record.hpp"

void AnimalBeautyFish::on_created() {
  JLAnimal::on_created();
  AddTurnEndHandler("ZSAnimationDidFinish", 0.08f, "isYouYong", "isZhuanSheng");
  add_event_handler("ChanGeAnimationDidFinish", [this] { ChanGeAnimationDidFinish(); });
}

void AnimalBeautyFish::on_start() {
  JLAnimal::on_start();
  PlaceByPattern();
  counter_ = timerCount;
  // Singing straight from here could cut into a turn and its pose, so the request waits as a flag
  // for on_update.
  BeginCounter(kPeriod, false, [this] { isShouldChangGe = true; });
}

void AnimalBeautyFish::on_update() {
  timerCount = counter_;
  if (Global::isGamePaused) return;
  InitMoveRandomTargetPosition();
  if (isShouldChangGe && !isTurning) Sing();
  if (DistanceToTarget() <= 0.08f) {
    isReachTargetPos = true;
    return;
  }
  if (!isChangeGeING) StartTurnIfBehind("isYouYong", "isZhuanSheng");
  MoveEasing(isChangeGeING ? speed / 3 : speed);
}

void AnimalBeautyFish::Sing() {
  isShouldChangGe = false;
  isChangeGeING = true;
  SetPose({"isChangGe"}, {"isYouYong", "isZhuanSheng"});
  AudioManager::PlaySound(SoundType::BeautyFishSinging, 1);
  if (const platform::GameTemplate& note = AssetManager::GetAssetManager().musicalNoteTemplate) {
    const platform::Vec3 p = transform().position();
    game_object().engine().instantiate(note, {p.x, p.y + 0.2f, 0});
  }
  if (GM()) GM()->ZJFishesDropJingBiDueToAnimalBeautyFishChanGe();
}

void AnimalBeautyFish::ChanGeAnimationDidFinish() {
  // Within this class only this step clears isChangeGeING, so without the animation's event the
  // fish would stay slow and start no more turns.
  Delay(0.07f, [this] {
    isChangeGeING = false;
    SetPose({"isYouYong"}, {"isZhuanSheng", "isChangGe"});
  });
}

std::string AnimalBeautyFish::GetSaveData() const {
  AnimalBeautyFishDataObject data;
  data.pos = Position2();
  data.theDirection = theDirection;
  // counter_ is saved rather than timerCount, which is only a copy refreshed in on_update.
  data.timerCount = counter_;
  return platform::write_record(data);
}

void AnimalBeautyFish::InitFromSavedData(const std::string& text) {
  AnimalBeautyFishDataObject data;
  if (text.empty() || !platform::read_record(text, data)) return;
  isInitDataFromSaved = true;
  SetPosition2(data.pos);
  theDirection = SafeDirection(data.theDirection);
  timerCount = counter_ = RestoredCount(data.timerCount);
}
