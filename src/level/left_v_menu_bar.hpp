#pragma once
// The shop bar at the left of the level screen. For now it holds its state at the values a
// fresh level starts with (the food type and cap every tap reads, the weapon level, the prices)
// and the events the controller binds; its buttons and purchases come with the shop itself.
#include "level/egg_level.hpp"
#include "foundation/game_types.hpp"
#include "platform/behaviour.hpp"
#include "platform/button.hpp"
#include "platform/math.hpp"
#include "platform/object.hpp"
#include "platform/ui_event.hpp"
#include "tank/pickups/shi_wu_type.hpp"

class TotalMoney;
class GameManager;

class LeftVMenuBar : public platform::Behaviour {
 public:
  platform::Ref<TotalMoney> theMoney;
  platform::Ref<GameManager> gameManager;
  platform::Ref<platform::Button> btnGMZJFish;
  int gmZJFishMoney = 100;
  platform::Ref<platform::Button> btnGMFishMom;
  int gmFishMomMoney = 200;
  EggLevel theEggLevel = EggLevel::Level0;
  platform::Ref<platform::Button> btnUpdateJiDan;
  int updateJiDanMoney = 0;
  bool isWholeEggButtonForBossLevelDisplay = false;
  platform::Ref<platform::Button> btnSJianModeJiDan;
  int moneyOfSJianModeJiDan = 200;
  bool isSJianModeReachMaxAnimalCnt = false;
  ShiWuType currentShiWuType = ShiWuType::Little;
  int currentMaxShiWuCount = 1;
  platform::Ref<platform::Button> btnGMShiWuType;
  platform::Ref<platform::Button> btnGMShiWuCount;
  int gmShiwuTypeMoneyNeeded = 200;
  int gmShiwuCountMoneyNeeded = 300;
  platform::Ref<platform::Button> btnGMXiaoSRY;
  int gmXiaoSRYMoney = 1000;
  platform::Ref<platform::Button> btnGMYaoShui;
  int gmYaoShuiMoney = 250;
  platform::Ref<platform::Button> btnGMFourLeggedFish;
  int gmFourLeggedFishMoney = 750;
  platform::Ref<platform::Button> btnGMTwoTongsFish;
  int gmTwoTongFishMoney = 750;
  platform::Ref<platform::Button> btnGMBigHeadFish;
  int gmBigHeadFishMoney = 750;
  platform::Ref<platform::Button> btnGMBigSRY;
  int gmBigSRYMoney = 10000;
  WQLevel currentWQLevel = WQLevel::l0;
  int gmWQTypeMoney = 0;
  platform::Ref<platform::Button> btnGMWQType;
  platform::UiEvent<> onGMXiaoSRYSucceedEvent;
  platform::UiEvent<> onGMFourLeggedFishSucceedEvent;
  platform::UiEvent<> onGMTwoTongsFishSucceedEvent;
  platform::UiEvent<> onGMBigHeadFishSucceedEvent;
  platform::UiEvent<> onGMShiwuTypeSucceedEvent;
  platform::UiEvent<> onGMSJianModeAnimalSucceedEvent;
  platform::Color tzhanTextColor = platform::Color::rgb(255, 180, 105);

  void describe(platform::DumpFields& out) const override;
};
