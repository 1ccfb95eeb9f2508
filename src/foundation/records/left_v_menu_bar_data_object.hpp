/*
 * Keeps a snapshot of the shop bar as flat numbers, flags and enum steps. A price and the flag
 * that shows its button are separate members, so whoever fills the record has to set both. fields
 * passes each member with its name to a visitor in declaration order; a member missing from that
 * list would never reach the visitor.
 */
#pragma once
// The shop bar inside the level record: prices, the food, weapon and egg state and which buttons
// are shown. A fresh record is all 0 and false.
#include "foundation/game_types.hpp"
#include "level/egg_level.hpp"
#include "tank/pickups/shi_wu_type.hpp"

struct LeftVMenuBarDataObject {
  // The twelve prices start at 0, so a fresh record holds no real price until the bar's figures
  // are written in.
  int zjfishMoney = 0;
  int fishMMMoney = 0;
  int shiwuTypeMoney = 0;
  int shiwuCountMoney = 0;
  int xiaoSRYMoney = 0;
  int yaoshuiMoney = 0;
  int twoTongsMoney = 0;
  int fourLeggedFishMoney = 0;
  int bigHeadMoney = 0;
  int bigSRYMoney = 0;
  int wqTypeMoney = 0;
  int updateEggMoney = 0;
  ShiWuType theSWType = ShiWuType::Little;
  // The food limit starts at 0 as well, so it needs filling along with the prices.
  int currentMaxFoodCtn = 0;
  WQLevel wqLevel = WQLevel::l0;
  EggLevel theEggLevel = EggLevel::Level0;
  // Thirteen independent flags follow, so several buttons or none may be shown at once.
  bool isBuyZJFishMenuActive = false;
  bool isUpdateShiWuTypeMenuActive = false;
  bool isUpdateShiWuMaxCountMenuActive = false;
  bool isGMWQTypeMenuActive = false;
  bool isEggMenuActive = false;
  bool isGMFishMomMenuActive = false;
  bool isBuyXiaoSRYActive = false;
  bool isGMYaoShuiMenuActive = false;
  bool isGMFourLeggedFishMenuActive = false;
  bool isGMTwoTongsFishMenuActive = false;
  bool isGMBigHeadFishMenuActive = false;
  bool isGMBigSRYMenuActive = false;
  bool isWholeEggButtonForBossLevelActive = false;
  // These time-mode values sit apart from the egg price and egg button above, so filling one set
  // leaves the other as it was.
  int moneyOfSJianModeJiDan = 0;
  bool isSJianModeRandomAnimalReachMaxCnt = false;
  bool isSJianModeJiDanBtnActive = false;

  template <class V>
  void fields(V& v) {
    // Each name repeats its member's spelling; renaming one would stop it matching texts written
    // under the old name.
    v("zjfishMoney", zjfishMoney);
    v("fishMMMoney", fishMMMoney);
    v("shiwuTypeMoney", shiwuTypeMoney);
    v("shiwuCountMoney", shiwuCountMoney);
    v("xiaoSRYMoney", xiaoSRYMoney);
    v("yaoshuiMoney", yaoshuiMoney);
    v("twoTongsMoney", twoTongsMoney);
    v("fourLeggedFishMoney", fourLeggedFishMoney);
    v("bigHeadMoney", bigHeadMoney);
    v("bigSRYMoney", bigSRYMoney);
    v("wqTypeMoney", wqTypeMoney);
    v("updateEggMoney", updateEggMoney);
    v("theSWType", theSWType);
    v("currentMaxFoodCtn", currentMaxFoodCtn);
    v("wqLevel", wqLevel);
    v("theEggLevel", theEggLevel);
    v("isBuyZJFishMenuActive", isBuyZJFishMenuActive);
    v("isUpdateShiWuTypeMenuActive", isUpdateShiWuTypeMenuActive);
    v("isUpdateShiWuMaxCountMenuActive", isUpdateShiWuMaxCountMenuActive);
    v("isGMWQTypeMenuActive", isGMWQTypeMenuActive);
    v("isEggMenuActive", isEggMenuActive);
    v("isGMFishMomMenuActive", isGMFishMomMenuActive);
    v("isBuyXiaoSRYActive", isBuyXiaoSRYActive);
    v("isGMYaoShuiMenuActive", isGMYaoShuiMenuActive);
    v("isGMFourLeggedFishMenuActive", isGMFourLeggedFishMenuActive);
    v("isGMTwoTongsFishMenuActive", isGMTwoTongsFishMenuActive);
    v("isGMBigHeadFishMenuActive", isGMBigHeadFishMenuActive);
    v("isGMBigSRYMenuActive", isGMBigSRYMenuActive);
    v("isWholeEggButtonForBossLevelActive", isWholeEggButtonForBossLevelActive);
    v("moneyOfSJianModeJiDan", moneyOfSJianModeJiDan);
    v("isSJianModeRandomAnimalReachMaxCnt", isSJianModeRandomAnimalReachMaxCnt);
    v("isSJianModeJiDanBtnActive", isSJianModeJiDanBtnActive);
  }
};
