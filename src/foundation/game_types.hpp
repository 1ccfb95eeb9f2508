#pragma once
// The closed sets shared by every part of the game. Their numbers are stored in saved records
// and keys, so they never change.
#include <cstdint>

enum class GameMode : int { Risk = 0, Timekeeping = 1, TZhan = 2, XNi = 3 };

enum class LevelType : int {
  LV1 = 0, LV2, LV3, LV4, LV5, LV6, LV7, LV8, LV9, LV10,
  LV11, LV12, LV13, LV14, LV15, LV16, LV17, LV18, LV19, LV20,
  LVBoss = 20, BigLV1 = 21, BigLV2 = 22, BigLV3 = 23, BigLV4 = 24, BigNone = 25, XNi = 26
};

enum class PlayingSceneType : int {
  ChooseAnimals = 0, FuHuaAnimal = 1, PickBeKe = 2, LevelPlaying = 3, BonusResult = 4,
  SJianModeLevelPicker = 5, TZhanMDLevelPicker = 6
};

enum class AnimailType : int {
  WoLiu = 0, ZhengZhuBei, JianFish, FishMother, SeaHorse, WaterMother, FishBone, DaZhaXie,
  BeautyFish, Whale, Tortoise, WindupShark, LampFish, WhiteHaiTun, Conch, BianBianFish, FlashFish,
  RedShark, RelifeFish, KDou, BOSS = 20, DXiang = 21, BZi, XiaoKL, QEi, BonusAnimal = 25
};

enum class WQLevel : int { l0 = 0, l1, l2, l3, l4, l5, l6, l7, l8, l9, l10 };

enum class Direction : int { Right = 0, Left = 1 };

enum class MenuPromptType : int { GMZJFish = 0, GMJiDan = 1, UpgradeShiWu = 2 };

enum class LaunchBonusResultType : int { Risk = 0, Boss = 1, Time = 2, TZhan = 3 };

enum class ADType : int { Interstitial = 0, Rewarded = 1 };

enum class ZJFishColorType : int {
  ZJColor01 = 0, ZJColor02, ZJColor03, ZJColor04, ZJColor05, ZJColor06, ZJColor07, ZJColor08,
  ZJColor09, ZJColor10, ZJColor11, ZJColor12, ZJColor13, ZJColor14,
  ZJColorCaihong = 14, ZJColorGravvvvo = 15, ZJColorHollllin = 16,
  XiaoSRYColor01 = 17, XiaoSRYColor02, XiaoSRYColor03, XiaoSRYColor04, XiaoSRYColor05,
  XiaoSRYColor06, XiaoSRYColor07, XiaoSRYColor08, XiaoSRYColor09, XiaoSRYColor10, XiaoSRYColor11,
  XiaoSRYColor12 = 28, XiaoSRYColorCaihong = 29, XiaoSRYColorPellarCaihong = 30,
  XiaoSRYColorMorvant = 31, BigSRYColorTessaalyy = 32, None = 33
};

enum class XNiFishType : int {
  LitterZJFish = 0, XiaoSRY, TwoTongs, BigHead, FourLegged, LitterZJFishMM, DaSRY, GuTouYuanFish,
  GuTouJianFish, WiffleBallYu, SoccerBallYu, BeachBallYu, XiaoBlueAlienFish, DaBlueAlienFish,
  PreNameCookie, PreNamePelllarV, PreNameTessaaly, PreNameMooorvant, PreNameGraaavo, PreNameHollinn,
  JRFish = 20
};

enum class RequiredShiWuType : int {
  NormalFishShiWu = 0, LitterZJFish, XiaoSRY, DaSRY, XingXing, JingGuizi, BQL, PiSa, JTui
};

enum class FishTShuProperty : int {
  None = 0, Musical, SwimBackward, Speedy, ExoticFood, MeatLike, PreNameCooookie, PreNamePeeellarV,
  PreNameMoooorvant, PreNameTeeessaaly, PreNameGraaavo, PreNameHoollin
};

enum class UpdatePositionWPType : int { PPQ = 0, AlienCSM = 1, LargeShiWu = 2, CooooKie = 3, RandomFish = 4 };

enum class RandomFishComeFromType : int { A = 0, B, C, D, E, F };

enum class BottomPromptType : int {
  WelcomeToAquarium = 0, TakeGoodCareofYouFish, ZJFishGrownUp, ZJFishJiE, CollectJingBi, DropOnly1ShiWu,
  NotEnoughJingBi, SJ2moreJiDanPieces, SJ3JiDanPieces, UpgradeShiWuCount, UpgradeShiWuType, AlienWillOut,
  WelcomNextLevel, YouWillMeet1stAlien, StopShootingEightClawAlien, WelcomeSJianMode,
  HowMuchQianYouCanEarnAtSjianMode, WelcomeTZhanMD, TZhanMDBottomDetailTip = 18
};
