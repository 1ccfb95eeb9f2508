#pragma once
// The numbers a game end hands to the result scene.
#include "foundation/game_types.hpp"

struct BKeAwardResultSceneData {
  LaunchBonusResultType fromType = LaunchBonusResultType::Risk;
  int earnBKeValueFromPickRound = 0;
  int higtestEarnMoneyInSJianMode = 0;
  int earnMoneyThisTimeInSJianMode = 0;
  int tzhanMDBestTimeInSecond = 0;
  int tzhanMDThisTimeInSecond = 0;
  int rewardBKeForTZhan = 0;
  int survivingAnimalCnt = 0;
  LevelType nextRiskLevelType = LevelType::LV1;

  template <class V>
  void fields(V& v) {
    v("fromType", fromType);
    v("earnBKeValueFromPickRound", earnBKeValueFromPickRound);
    v("higtestEarnMoneyInSJianMode", higtestEarnMoneyInSJianMode);
    v("earnMoneyThisTimeInSJianMode", earnMoneyThisTimeInSJianMode);
    v("tzhanMDBestTimeInSecond", tzhanMDBestTimeInSecond);
    v("tzhanMDThisTimeInSecond", tzhanMDThisTimeInSecond);
    v("rewardBKeForTZhan", rewardBKeForTZhan);
    v("survivingAnimalCnt", survivingAnimalCnt);
    v("nextRiskLevelType", nextRiskLevelType);
  }
};
