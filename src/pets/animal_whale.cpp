/*
 * Runs a mouth cycle alongside ordinary wandering. A repeating check raises a request and
 * schedules the pull of the fish; the update turns the request into the opening pose, and the
 * animation-end handlers lead on through the open hold and the closing back to swimming. The three
 * mouth flags carry the cycle from one step to the next.
 */
#include "pets/animal_whale.hpp"

#include "foundation/global.hpp"
#include "pets/animal_whale_data_object.hpp"
#include "pets/pet_host.hpp"
#include "platform/storage/record.hpp"

void AnimalWhale::on_created() {
  JLAnimal::on_created();
  AddTurnEndHandler("WhaleZSAnimationDidFinish", 0.06f, "isYouYong", "isTurn");
  add_event_handler("WhaleOpenMouthAnimationDidFinish", [this] { WhaleOpenMouthAnimationDidFinish(); });
  add_event_handler("WhaleCloseMouthAnimationDidFinish", [this] { WhaleCloseMouthAnimationDidFinish(); });
}

void AnimalWhale::on_start() {
  JLAnimal::on_start();
  speed = 0.16f;
  PlaceByPattern();
  repeat(kCheckSeconds, kCheckSeconds, [this] { CheckMouth(); });
}

// Runs while aliens live, unlike the counted powers.
void AnimalWhale::CheckMouth() {
  PetHost* host = GM();
  if (!host) return;
  // Without aliens, or on a boss level, the release is asked for again at each check, not just
  // once.
  if (!IsAlienAlive() || IsBossLevel()) {
    host->SetFreeAllFishesSafeKeepedByAnimalWhale(Position2());
    return;
  }
  // A check that falls into the closing phase still passes; its request then waits in the update
  // until the mouth has shut.
  if (isOpeningMouth || !host->IsHasLitterOrMediumZJFishThatNotSafeKeepedByAnimalWhale()) return;
  isRequireOpenMouth = true;
  // The pull runs on its own timer, not on an animation event. The host is fetched anew because
  // half a second has passed since the check.
  Delay(kPullDelay, [this] {
    PetHost* h = GM();
    // A tadpole-made whale leaves the fish to a picked one.
    if (!h || (isComeKDouBSheng && h->IsAnimalWhaleExistThatFromPicked())) return;
    h->AnimalWhalePullLittleAndMiddleZJFishesToMouth(Position2());
  });
}

void AnimalWhale::on_update() {
  if (Global::isGamePaused) return;
  // A request made during a turn or while closing is kept and served on the first free frame.
  if (!isTurning && isRequireOpenMouth && !isClosingMouth) {
    isRequireOpenMouth = false;
    isOpeningMouth = true;
    SetPose({"isOpenMouth"}, {"isYouYong", "isTurn", "isCloseMouth"});
    return;
  }
  if (isOpeningMouth || isClosingMouth) return;
  WanderByPattern(0.06f, "isYouYong", "isTurn");
}

void AnimalWhale::WhaleOpenMouthAnimationDidFinish() {
  // isOpeningMouth covers the opening clip and the 3 s hold, so no new request arises and the pet
  // does not wander in that time.
  Delay(kOpenSeconds, [this] {
    isOpeningMouth = false;
    isClosingMouth = true;
    SetPose({"isCloseMouth"}, {"isYouYong", "isTurn", "isOpenMouth"});
  });
}

void AnimalWhale::WhaleCloseMouthAnimationDidFinish() {
  Delay(0.05f, [this] {
    isClosingMouth = false;
    SetPose({"isYouYong"}, {"isTurn", "isOpenMouth", "isCloseMouth"});
  });
}

std::string AnimalWhale::GetSaveData() const {
  AnimalWhaleDataObject data;
  data.pos = Position2();
  data.thedirection = theDirection;
  return platform::write_record(data);
}

void AnimalWhale::InitFromSavedData(const std::string& text) {
  AnimalWhaleDataObject data;
  if (text.empty() || !platform::read_record(text, data)) return;
  isInitDataFromSaved = true;
  SetPosition2(data.pos);
  theDirection = SafeDirection(data.thedirection);
}
