#pragma once
// The player's fish: a 1 s life tick of hunger, starving and death, coins and births; eating,
// meal points and growth into the next kind through the level controller.
#include "platform/core/game_template.hpp"
#include "tank/fish/base_zj_fish.hpp"
#include "tank/fish/fish_event.hpp"
#include "tank/fish/zj_fish_data_object.hpp"

// What a fish that has eaten enough hands to the fish of its next kind.
struct OnZJFishGrowUpMsg {
  ZJFishType newtype = ZJFishType::None;
  platform::Vec2 pos{};
  Direction direction = Direction::Left;
  int leftCountTimer = 0;
  int generateJingBiTimeCountTmp = 0;
  platform::Vec2 nextPos{};
  int sortingOrder = 0;
  int timercounForChildBirth = 0;
  bool isXNiLevelFish = false;
  XNiPurchasedFishData xnifishData{};
};

class ZJFish : public BaseZJFish {
 public:
  // Hunger time outside the virtual aquarium, and the counter value at which a fish wants food.
  static constexpr int kHungerTime = 12;
  static constexpr int kBirthPeriod = 22;

  bool IsDead() const override { return isDead; }
  void Dead(bool isNeedPlayDeadSound, bool isNeedAnimation) override;
  void Relife() override;
  void EatTheFood(platform::GameObject& food) override;

  // Brings an inactive pooled fish of the same kind back to life.
  void ReUse(bool fallFromTop, Direction thedirect, bool isfromGrowUp, platform::Vec2 targetposFromGrowUp,
             int leftTimeCounterFromGrowUp, int generateJingBiTimeCounterTmp, int sortingorderFromGrowUp,
             int timercountForChildBirth);
  // The settings a controller gives a fish it has just made from a template, before it starts.
  void SetUpNewFromCreate(ZJFishType newType, Direction thedirect, bool needDropFromTop, bool isfromgrowup,
                          int leftcounttimerGrowUp, int generateJingBiTimerCount, platform::Vec2 targetposFromGrowUp,
                          int sortingOrderFromGrowUp, int timercountForChildBirth, bool isXNiFish,
                          const XNiPurchasedFishData* data);

  // Marks the fish as made from a record and copies the record in; call before it starts.
  void InitFromSavedData(const ZJFishDataObject& data);
  // The record's JSON; the empty text for a dead fish that has landed.
  std::string GetSaveData() const;

  void InitZJFishRandomSortingOrder();
  // The 1 s tick: hunger, coins and births.
  void NotXNiFishStateAndJingBiDropChecking();
  void FishMomGaveChildBrithChecking();
  void GenerateJingBi();
  // The coin kind of the kind table; false for a kind that drops nothing.
  bool GetGenerateCoinType(JingBiType& out) const;
  int GetNeedShiWuTimePoint() const { return int(0.4 * GetChangeToHungryStateNeedTime()); }
  // H: 12 outside the virtual aquarium; an aquarium fish's by its food (and its last pellet).
  int GetChangeToHungryStateNeedTime() const;

  // --- the virtual aquarium
  static constexpr int kBKeDuration = 30;
  // The aquarium fish's 1 s tick: hunger without death, births, shells instead of coins.
  void XniFishStateAndBKeDropChecking();
  int GetGenerateBKeDuration() const { return kBKeDuration; }
  int ObtainXNiFishGrowBigerNeedShiWuEachStep() const { return xniFishData.xniFishGrowBiggerBaseNeedShiWuCnt; }
  // The kind this fish grows into now, or None.
  ZJFishType CheckZJFishIfCanGrowUp() const;
  // A mother's first child in the aquarium: named after her, an aquarium fish of its own.
  platform::GameObject* MakeJRFishForFishMM(platform::Vec2 pos, Direction direction, int sortingOrder);
  // The food this kind looks for, or none.
  platform::GameObject* ObtainFood() const;
  // Contact with food or prey through the mouth.
  void CheckEatFoodColliderAndOther(platform::Collider2D& other);
  // A starving fish touching the sneezing pet's drop turns into a sneezing pet.
  void CheckSneezeDrop(platform::Collider2D& other);

  // Pets acting on the fish.
  void SafeKeepedByAnimalWhaleInMouth();
  void SetFreeFromAnimalWhale();
  void DrivedUpByAnimalConch();
  void ThreeTimesGenerateJingBiDueToBeautyFishChanGe();
  void KilledByAnimalFlashFish();

  // Animation ends, called through the clips' events.
  void OnEatAnimationEnd();
  void OnRelifeAnimationEnd();
  void OnDieInToLandAnimationEnd();

  void describe(platform::DumpFields& out) const override;

  ZJFishType type = ZJFishType::Little;
  bool isNeedDead = false;
  bool isKillByAnimalFlashFish = false;
  bool isNeedDeadBecauseEatYaoShui = false;
  bool isNeedChangToXXFish = false;
  bool isStartFunLoaded = false;
  platform::Vec3 followLampFishOffsetVec{};
  bool isNeedDropFromTop = false;
  int deadTimePoint = -9;
  int countTimer = 0;
  platform::Vec2 deadFallDownEndPos{};
  bool isFallToEndPosWhenDead = false;
  int layerOrder = -999;
  bool isDelayFishMove = false;
  int generateJingBiCounter = 0;
  int GenerateJingBiDuration = 7;
  int timerCountForChildBrith = 0;
  ShiWuType currentEatShiWuType = ShiWuType::Little;
  int didEatedShiWuCnt = 0;
  bool isFromGrowUp = false;
  int countTimerFromGrowUp = 0;
  platform::Vec2 targetPosFromGrowUp{};
  FishEvent<const OnZJFishGrowUpMsg&> onGrowUpEvent;
  FishEvent<> onZJFishIsStarveStateEvent;

 protected:
  void on_created() override;
  void on_start() override;
  void on_update() override;
  void on_destroyed() override;
  void on_trigger_enter(platform::Collider2D& other) override;
  void on_trigger_stay(platform::Collider2D& other) override;

 private:
  void MyInit();
  void StartLifeTick();
  void LifeTick();
  void EatAsXNiFish(platform::GameObject& food);
  void AfterXNiMeal();
  void PlayDropFromTopAnimation();
  void PlayGrowUpAnimation();
  void DeathFall(float dt);
  void SetSpriteForState(bool dead);
  int SortingOrder() const;
  void SetSortingOrder(int order);
  float SpriteWorldHeight() const;
  platform::Vec2 ForwardPointAlongLastHeading() const {
    return GetLetFishMoveForwardTargetPositionWhenFoodEated(ctrlPointInfo.fishMoveDirect);
  }

  TimerId lifeTick_ = 0;
};
