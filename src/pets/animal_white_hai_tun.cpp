/*
 * Wanders by the shared pattern and, once in the pet's saved lifetime, sends a delayed sonar that
 * has the host display the menu buttons. isHasPostSonar travels through the record, so a restore
 * before on_start keeps a sonar already sent from being repeated.
 */
#include "pets/animal_white_hai_tun.hpp"

#include "foundation/audio_manager.hpp"
#include "pets/animal_white_hai_tun_data_object.hpp"
#include "pets/pet_host.hpp"
#include "platform/storage/record.hpp"

void AnimalWhiteHaiTun::on_created() {
  JLAnimal::on_created();
  AddTurnEndHandler("ZSAnimationDidFinish", 0.08f, "isYouYong", "isZhuanSheng");
}

void AnimalWhiteHaiTun::on_start() {
  JLAnimal::on_start();
  speed = 0.35f;
  isReachTargetPos = true;
  PlaceByPattern();
  if (isHasPostSonar) return;
  Delay(kSonarDelay, [this] {
    AudioManager::PlaySound(SoundType::Sonar, 1);
    if (GM()) GM()->DisplayAllRequiredMenuButtons();
    // Set only when the sonar goes off: a pet saved after 3 of the 5 seconds is stored as not sent
    // and waits the full delay again.
    isHasPostSonar = true;
  });
}

void AnimalWhiteHaiTun::on_update() { WanderByPattern(0.08f, "isYouYong", "isZhuanSheng"); }

std::string AnimalWhiteHaiTun::GetSaveData() const {
  AnimalWhiteHaiTunDataObject data;
  data.pos = Position2();
  data.thedirection = theDirection;
  data.isHasPostSonar = isHasPostSonar;
  return platform::write_record(data);
}

void AnimalWhiteHaiTun::InitFromSavedData(const std::string& text) {
  AnimalWhiteHaiTunDataObject data;
  if (text.empty() || !platform::read_record(text, data)) return;
  isInitDataFromSaved = true;
  SetPosition2(data.pos);
  theDirection = SafeDirection(data.thedirection);
  isHasPostSonar = data.isHasPostSonar;
}
