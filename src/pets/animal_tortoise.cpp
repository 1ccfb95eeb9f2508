/*
 * Lets the pet wander by the shared JLAnimal pattern and adds only its own speed, animation flags
 * and a record of position and facing.
 */
#include "pets/animal_tortoise.hpp"

#include "pets/animal_tortoise_data_object.hpp"
#include "platform/storage/record.hpp"

void AnimalTortoise::on_created() {
  JLAnimal::on_created();
  AddTurnEndHandler("ZSAnimationDidFinish", 0.08f, "isMove", "isZS");
}

void AnimalTortoise::on_start() {
  JLAnimal::on_start();
  isReachTargetPos = true;
  speed = 0.15f;
  PlaceByPattern();
}

// The two flags must be those given to the turn-end handler in on_created, so that the handler
// ends the turn begun here.
void AnimalTortoise::on_update() { WanderByPattern(0.08f, "isMove", "isZS"); }

std::string AnimalTortoise::GetSaveData() const {
  AnimalTortoiseDataObject data;
  data.pos = Position2();
  data.theDirection = theDirection;
  return platform::write_record(data);
}

void AnimalTortoise::InitFromSavedData(const std::string& text) {
  AnimalTortoiseDataObject data;
  if (text.empty() || !platform::read_record(text, data)) return;
  isInitDataFromSaved = true;
  theDirection = SafeDirection(data.theDirection);
  SetPosition2(data.pos);
}
