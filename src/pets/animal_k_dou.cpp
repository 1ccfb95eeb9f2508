/*
 * Runs a pet that is placed once, wanders each frame and saves its facing and position. Saved data
 * must be loaded before on_start, which would otherwise overwrite the position with a random one.
 */
#include "pets/animal_k_dou.hpp"

#include "pets/animal_k_dou_data_object.hpp"
#include "platform/storage/record.hpp"

void AnimalKDou::on_created() {
  JLAnimal::on_created();
  AddTurnEndHandler("ZShengAnimationDidFinish", 0.08f, "isYouYong", "isZSheng");
}

void AnimalKDou::on_start() {
  JLAnimal::on_start();
  isReachTargetPos = true;
  speed = 0.3f;
  if (!isInitDataFromSaved) {
    theDirection = GetRandomDirection();
    SetPosition2(GetRandomPosition());
  }
  // Loading only stores the facing, so it is applied here for restored and new pets alike.
  SetDirection(theDirection);
}

void AnimalKDou::on_update() { WanderByPattern(0.08f, "isYouYong", "isZSheng"); }

std::string AnimalKDou::GetSaveData() const {
  AnimalKDouDataObject data;
  data.theDirection = theDirection;
  data.pos = Position2();
  return platform::write_record(data);
}

void AnimalKDou::InitFromSavedData(const std::string& text) {
  AnimalKDouDataObject data;
  if (text.empty() || !platform::read_record(text, data)) return;
  isInitDataFromSaved = true;
  theDirection = SafeDirection(data.theDirection);
  SetPosition2(data.pos);
}
