/*
 * Turns sound and tune numbers into their names by looking them up in two fixed tables.
 */
#include "foundation/sound_type.hpp"

namespace {
// The enumerator's number is the index, so the entries must keep the enum's order: Sonar is 7 and
// kSoundNames[7] is "Sonar". A name added in only one of the two lists shifts the names after it.
constexpr std::string_view kSoundNames[kSoundTypeCount] = {
    "AlienDead", "AlienWillOut", "PanziComeOut", "AnimalFuHuaBg", "PenTi", "QuanTouHit", "Relife", "Sonar",
    "AnimalFishMotherBirth", "ZhengzhubeiClose", "ZhengzhubeiOpen", "BeautyFishSinging", "ThrowShiWu",
    "Warning", "BaoXiangCollected", "JinBiCollected", "ZhengZhuCollected", "ZhuanShiCollected",
    "BeKeBagCollected", "BigFishDropIntoWater", "SmallFishDropIntoWater", "BossLaugh", "BtnClick",
    "Bubbles", "Buy", "DriveUp", "BigEat", "SmallEat", "DaodanLaunch", "EnergyBallFire", "Explode1",
    "Explode2", "Flash1", "Flash2", "Flash3", "GrowUp", "Hit", "JiDanBreak", "LevelRevive", "SiWan",
    "AlienBlueYellowOut", "AlienStoneManOut", "AlienMissleCarOut", "AlienLongBonesOut", "GameOver",
    "Explode3", "Explode4", "BtnClickAfter", "DisplayRevivePanel", "ADVideoRewardSuccess"};
constexpr std::string_view kMusicNames[kMusicTypeCount] = {"AlienExistingBg", "ECCSBg", "LV1Bg", "LV2Bg",
                                                           "LV3Bg", "LV4Bg", "MainMenuBg", "PickBeKeBg"};
}  // namespace

std::string_view SoundTypeName(SoundType type) {
  int i = static_cast<int>(type);
  // A cast can put a number outside the set into the enum, so both ends are checked before
  // indexing: -1 and 50 give "?".
  return i >= 0 && i < kSoundTypeCount ? kSoundNames[i] : "?";
}

std::string_view MusicTypeName(MusicType type) {
  int i = static_cast<int>(type);
  return i >= 0 && i < kMusicTypeCount ? kMusicNames[i] : "?";
}
