/*
 * Spawns one random alien per call and turns a won boss fight into the hatch scene or the award
 * scene. The number of earlier wins picks the branch, so it is read before the raised count is
 * stored. Both ways save the adventure record before the scene changes, since the record carries
 * the progress from one scene to the next.
 */
#include "modes/adventure/boss_level.hpp"

#include "foundation/data_manager.hpp"
#include "foundation/records/bke_award_result_scene_data.hpp"
#include "platform/core/random.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/storage/record.hpp"

void BossLevel::ShowAlien(bool /*alienComeOutAtOnce*/) {
  if (isLevelPassThrough) return;
  alienCountThisTime = 1;
  InitAlienComeOutPosition(1);
  const platform::Vec2 at = alienComeOutPositionList.empty() ? platform::Vec2{0, 0} : alienComeOutPositionList.front();
  // The default case takes the last kind and any value without a case of its own, so every draw
  // brings an alien.
  switch (platform::Random::range(0, kAlienKinds)) {
    case 0: ShowBlueAlien(at); break;
    case 1: ShowYellowAlien(at); break;
    case 2: ShowPangZiAlien(at); break;
    case 3: ShowMissleCar(at); break;
    case 4: ShowStoneMan(at); break;
    case 5: ShowEgihtClawFish(at); break;
    default: ShowLongBoneAlien(at); break;
  }
}

void BossLevel::EndBossLevel() {
  // The whole egg stays pressable until the scene changes: one win is counted once.
  if (isEnded_) return;
  isEnded_ = true;
  GameManager::EndBossLevel();
  ClearGameManagerData(true);
  // n counts the wins before this one: a stored 0 becomes 1 and leads to the hatch scene, a stored
  // 1 becomes 2 and leads to the award.
  const int n = DataManager::GetBossLevelPassNumberOfTimes();
  DataManager::SetBossLevelPassNumberOfTimes(n + 1);
  const int survivors = GetSurvivingAnimalCount();
  if (n > 0) {
    // Only a strictly higher count replaces the best: 4 survivors replace a best of 3, another 3
    // do not.
    if (survivors > DataManager::GetBestSocreOfSurvivingAnimal()) DataManager::SetBestSocreOfSurvivingAnimal(survivors);
    BKeAwardResultSceneData result;
    result.fromType = LaunchBonusResultType::Boss;
    result.survivingAnimalCnt = survivors;
    const std::string text = platform::write_record(result);
    RiskPlayingLevelDataObject& record = Record();
    record.playingSceneType = PlayingSceneType::BonusResult;
    record.bonusResultSceneDataString = text;
    DataManager::KeepRiskPlayingLevelDataObject(record);
    DataManager::KeepBKeAwardResultSceneData(text);
    platform::SceneManager::load_scene("BonusResultScene");
    return;
  }
  // A first win has no earlier best to beat, so its count is stored without comparing.
  DataManager::SetBestSocreOfSurvivingAnimal(survivors);
  LoadFuHuaAnimalScene(AnimailType::KDou);
}
