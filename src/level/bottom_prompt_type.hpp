#pragma once
// The picture prompts of the strip at the bottom of the level screen. The numbers are the
// catalogue entries' type numbers.
enum class BottomPromptType : int {
  WelcomeToAquarium = 0,
  TakeGoodCareofYouFish = 1,
  ZJFishGrownUp = 2,
  ZJFishJiE = 3,
  CollectJingBi = 4,
  DropOnly1ShiWu = 5,
  NotEnoughJingBi = 6,
  SJ2moreJiDanPieces = 7,
  SJ3JiDanPieces = 8,
  UpgradeShiWuCount = 9,
  UpgradeShiWuType = 10,
  AlienWillOut = 11,
  WelcomNextLevel = 12,
  YouWillMeet1stAlien = 13,
  StopShootingEightClawAlien = 14,
  WelcomeSJianMode = 15,
  HowMuchQianYouCanEarnAtSjianMode = 16,
  WelcomeTZhanMD = 17,
  TZhanMDBottomDetailTip = 18,
};
inline constexpr int kBottomPromptTypeCount = 19;
