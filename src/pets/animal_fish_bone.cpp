/*
 * Swims a pet about and drops a coin at its place each time the inherited counter completes a
 * period. The running count lives in counter_ and is copied to timerCount every frame; saving and
 * restoring carry it over, so a half-run period goes on after loading.
 */
#include "pets/animal_fish_bone.hpp"

#include "pets/pet_host.hpp"
#include "pets/animal_fish_bone_data_object.hpp"
#include "platform/storage/record.hpp"
#include "platform/graphics/sprite_renderer.hpp"

void AnimalFishBone::on_created() {
  JLAnimal::on_created();
  AddTurnEndHandler("ZSAnimationDidFinish", 0.08f, "isYouYong", "isTurn");
}

void AnimalFishBone::on_start() {
  JLAnimal::on_start();
  isReachTargetPos = true;
  speed = 0.3f;
  PlaceByPattern();
  // InitFromSavedData may have filled timerCount already; a new pet starts from 0.
  counter_ = timerCount;
  BeginCounter(kPeriod, true, [this] {
    if (!GM()) return;
    const platform::SpriteRenderer* sr = Sprite();
    // The coin sorts one below the pet: order 5 gives 4, and no sprite gives -1.
    GM()->CreateJingBi(JingBiType::JingSe, Position2(), (sr ? sr->sorting_order : 0) - 1, true);
  });
}

void AnimalFishBone::on_update() {
  timerCount = counter_;
  WanderByPattern(0.08f, "isYouYong", "isTurn");
}

std::string AnimalFishBone::GetSaveData() const {
  AnimalFishBoneDataObject data;
  data.timeCount = counter_;
  data.theDirection = theDirection;
  data.pos = Position2();
  return platform::write_record(data);
}

void AnimalFishBone::InitFromSavedData(const std::string& text) {
  AnimalFishBoneDataObject data;
  if (text.empty() || !platform::read_record(text, data)) return;
  isInitDataFromSaved = true;
  timerCount = counter_ = RestoredCount(data.timeCount);
  theDirection = SafeDirection(data.theDirection);
  SetPosition2(data.pos);
}
