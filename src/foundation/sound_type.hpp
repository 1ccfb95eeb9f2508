#pragma once
// Every one-shot sound and every looping tune of the game.
#include <string_view>

enum class SoundType : int {
  AlienDead = 0, AlienWillOut, PanziComeOut, AnimalFuHuaBg, PenTi, QuanTouHit, Relife, Sonar,
  AnimalFishMotherBirth, ZhengzhubeiClose, ZhengzhubeiOpen, BeautyFishSinging, ThrowShiWu, Warning,
  BaoXiangCollected, JinBiCollected, ZhengZhuCollected, ZhuanShiCollected, BeKeBagCollected,
  BigFishDropIntoWater, SmallFishDropIntoWater, BossLaugh, BtnClick, Bubbles, Buy, DriveUp, BigEat,
  SmallEat, DaodanLaunch, EnergyBallFire, Explode1, Explode2, Flash1, Flash2, Flash3, GrowUp, Hit,
  JiDanBreak, LevelRevive, SiWan, AlienBlueYellowOut, AlienStoneManOut, AlienMissleCarOut,
  AlienLongBonesOut, GameOver, Explode3, Explode4, BtnClickAfter, DisplayRevivePanel,
  ADVideoRewardSuccess = 49
};
inline constexpr int kSoundTypeCount = 50;

enum class MusicType : int {
  AlienExistingBg = 0, ECCSBg, LV1Bg, LV2Bg, LV3Bg, LV4Bg, MainMenuBg, PickBeKeBg = 7
};
inline constexpr int kMusicTypeCount = 8;

// Member names, for log lines; a number outside the set reads as "?".
std::string_view SoundTypeName(SoundType type);
std::string_view MusicTypeName(MusicType type);
