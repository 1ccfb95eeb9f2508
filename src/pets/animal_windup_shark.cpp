/*
 * Wanders by the shared pattern while a counter inherited from JLAnimal triggers the bomb drops.
 * The count lives in counter_, with timerCount as its public copy; a restore has to fill them
 * before on_start begins the counting.
 */
#include "pets/animal_windup_shark.hpp"

#include "foundation/audio_manager.hpp"
#include "pets/pet_host.hpp"
#include "pets/animal_windup_shark_data_object.hpp"
#include "platform/storage/record.hpp"
#include "platform/graphics/sprite_renderer.hpp"

void AnimalWindupShark::on_created() {
  JLAnimal::on_created();
  AddTurnEndHandler("ZSAnimationDidFinish", 0.05f, "isYouYong", "isTurn");
}

void AnimalWindupShark::on_start() {
  JLAnimal::on_start();
  isReachTargetPos = true;
  speed = 0.3f;
  PlaceByPattern();
  // Must precede BeginCounter, so that counting goes on from the restored value.
  counter_ = timerCount;
  BeginCounter(kPeriod, true, [this] { DropBlackBomb(); });
}

void AnimalWindupShark::on_update() {
  timerCount = counter_;
  WanderByPattern(0.08f, "isYouYong", "isTurn");
}

void AnimalWindupShark::DropBlackBomb() {
  if (!GM()) return;
  const platform::SpriteRenderer* sr = Sprite();
  // One sorting step below the pet draws the bomb behind it: a sprite at 5 gives 4, and no sprite
  // gives -1.
  GM()->CreateJingBi(JingBiType::BlackBomb, Position2(), (sr ? sr->sorting_order : 0) - 1, true);
  AudioManager::PlaySound(SoundType::DaodanLaunch, 1);
}

std::string AnimalWindupShark::GetSaveData() const {
  AnimalWindupSharkDataObject data;
  data.pos = Position2();
  data.theDirection = theDirection;
  data.timerCount = counter_;
  return platform::write_record(data);
}

void AnimalWindupShark::InitFromSavedData(const std::string& text) {
  AnimalWindupSharkDataObject data;
  if (text.empty() || !platform::read_record(text, data)) return;
  isInitDataFromSaved = true;
  // Both are set because on_start copies timerCount back into counter_; filling counter_ alone
  // would lose the restored count.
  timerCount = counter_ = RestoredCount(data.timerCount);
  theDirection = SafeDirection(data.theDirection);
  SetPosition2(data.pos);
}
