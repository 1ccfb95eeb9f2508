#pragma once
// The shop bar at the left of a playing level's screen. Each button buys something with the
// level's money: fish, better food, more food at once, weapon upgrades, the potion, the pieces of
// the level's egg and, in the time mode, a random pet. The level shows the buttons as its unlock
// chain advances; the bar keeps the food, cap, weapon and egg state every tap reads, and its whole
// state travels in the level record.
#include <string>

#include "foundation/base_class.hpp"
#include "foundation/game_types.hpp"
#include "foundation/records/left_v_menu_bar_data_object.hpp"
#include "foundation/game_types.hpp"
#include "level/egg_level.hpp"
#include "platform/ui/button.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/ui_event.hpp"
#include "tank/pickups/shi_wu_type.hpp"

namespace platform {
class Text;
}
class AssetManager;
class TotalMoney;
class GameManager;

class LeftVMenuBar : public BaseClass {
 public:
  platform::Ref<TotalMoney> theMoney;
  const AssetManager* assetManager = nullptr;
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

  static constexpr float kFadeInSeconds = 0.65f;

  // --- show operations; each does nothing while its button is shown
  void ShowGMZJFishButton();
  void ShowGMFishMomButton();
  void ShowUpdateJiDanButton(int needMoney, EggLevel level);
  void ShowGMShiWuTypeButton(ShiWuType type);
  void ShowGMShiWuMaxCountButton(int cnt);
  void ShowGMWQTypeButton(int needmoney, WQLevel wqLevel);
  void ShowGMXiaoSRYButton();
  void ShowGMYaoShuiButton();
  void ShowGMFourLeggedFishButton();
  void ShowGMTwoTongsFishButton();
  void ShowGMBigHeadFishButton();
  void ShowGMBigSRYButton();
  void ShowGMSJianModeRandomAnimalButton(int money);
  void ShowWholeEggButtonForBossLevel();
  void HideGMSJianModeRandomAnimalButton();
  void SetMoneyOfSJianModeJiDan(int money);
  int GetMoney() const;

  std::string GetSaveData() const;
  // Empty text, or text that gives no record, leaves the bar as it is.
  void InitFromSavedData(const std::string& text);

  // --- challenge mode
  void SetTextColorForTZhanMD();
  void StartTZhanMDIncreasePriceTimer();
  // What each tick adds to the prices of the shown buttons, by challenge level; nothing on
  // other levels (the food type and cap rise everywhere).
  struct PriceRise {
    int fish = 0, mom = 0, xiaoSRY = 0, potion = 0, fourLegged = 0, twoTongs = 0, bigHead = 0, bigSRY = 0, weapon = 0,
        egg = 0;
  };
  static PriceRise TZhanMDPriceRise(LevelType level);

  // --- the button handlers (bound at creation; tests call them directly too)
  void OnBtnGMZJFishClick();
  void OnBtnGMFishMomClick();
  void OnBtnGMShiWuTypeClick();
  void OnBtnGMShiWuCountClick();
  void OnBtnGMWQTypeClick();
  void OnBtnGMXiaoSRYClick();
  void OnBtnGMYaoShuiClick();
  void OnBtnGMFourLeggedFishClick();
  void OnBtnGMTwoTongsFishClick();
  void OnBtnGMBigHeadFishClick();
  void OnBtnGMBigSRYClick();
  void OnBtnUpdateJiDanClick();
  void OnBtnSJianModeJiDanClick();

  // The price label beside a button (a sibling named "money"), or none.
  static platform::Text* PriceLabelOf(const platform::Button* button);
  static bool IsShown(const platform::Button* button);

  void describe(platform::DumpFields& out) const override;

 protected:
  // The look-ups run at creation: the controller restores the bar in its own start-up, which may
  // come before the bar's start.
  void on_created() override;
  // Replaces the behaviour base's start-up: the bar has no swim area.
  void on_start() override;

 private:
  void FindAll();
  GameManager* Manager();
  TotalMoney* Money();
  bool IsBossLevel();
  // Too little money: the counter's warning and blink; true when the purchase must stop.
  bool TooPoor(int price);
  void Pay(int price);
  void PlayBuySound();
  void PlayDropSoundLater(bool big);
  void Disarm();
  void FirstRunTip(BottomPromptType type);
  bool PurchasesClosed();
  void CreateFish(int zjFishType);

  void ShowButton(platform::Button* button, const std::string& label);
  void FadeIn(platform::Button* button);
  void SetFoodPicture(ShiWuType type);
  void SetCapText(int cap);
  void SetWeaponPicture(WQLevel level);
  void SetEggPicture(EggLevel level);
  void SetChildActive(platform::Button* button, const char* child, bool on);

  void IncreasePriceTick();
  void FlashLabel(platform::Text* label);

  // Labels the layout shows from the start get their prices at creation.
  void WriteShownPrices();

  bool found_ = false;
  bool wholeEggHandlerAdded_ = false;
  bool bossLevelEnded_ = false;
};
