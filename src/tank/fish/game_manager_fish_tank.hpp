#pragma once
// The level controller as the fish see it: answers from GameManager and the pellets it lists.
// Added to the "GameManager" object by the first fish that needs it.
#include "platform/core/component.hpp"
#include "tank/fish/fish_tank.hpp"

class GameManager;

class GameManagerFishTank : public platform::Component, public FishTank {
 public:
  bool IsXNiGameMode() const override;
  bool IsAlienExist() const override;
  platform::GameObject* ObtainClosestShiwu(platform::Vec2 needSWPosition, bool isForAlienObtainShiWu, bool isExoticFood,
                                           ShiWuType needExoticShiWyType) override;
  platform::GameObject* ObtainClosestFishForEated(platform::Vec2 fishpos, ZJFishType type) override;
  platform::GameObject* CreateZJFish(ZJFishType type, platform::Vec2 pos, Direction thedirect, bool isNeedDropFromTop,
                                     bool isfromgrowup, int leftcounttimerGrowUp, int generateJingBiTimerCount,
                                     platform::Vec2 targetposFromGrowUp, int sortingOrderFromGrowUp,
                                     int timercountForChildBirth, bool isXNiFish,
                                     const XNiPurchasedFishData* xniFishData) override;
  platform::GameObject* ObtainShortestGolderBug(platform::Vec2 frompos) override;
  platform::Vec2 GetShortestDistanceOfXingXingPosition(platform::Vec2 pos) override;
  platform::Vec2 ObtainShortestDistanceOfExoticShiWu(platform::Vec2 fishPos, ShiWuType exoticShiwuType) override;
  platform::Vec2 ObtainShortestDistanceOfLitterZJFishPositon(platform::Vec2 fromPos) override;
  bool IsHasAnimalWhiteHaiTun() const override;
  platform::GameObject* ObtainAnimalLampFish() const override;
  platform::GameObject* CreateJingBi(JingBiType type, platform::Vec2 pos, int sortingorder, bool iscancollect) override;
  void ShowFishBlood(platform::Vec2 pos) override;
  void ShowBlueCircleExplosion(platform::Vec2 pos) override;
  bool IsGoldenBug(const platform::Collider2D& other) const override;
  bool TryAlienBite(const platform::Collider2D& other) override;
  bool TakeBtiDrop(const platform::Collider2D& other) override;
  void ZJFishChangeToAnimalBZiBecauseTouchedBTi(platform::GameObject& fish) override;
  std::string FoodIdentifierOf(const platform::GameObject& food) const override;
  bool IsShiWu(const platform::GameObject& food) const override;
  bool IsShiWuEated(const platform::GameObject& food) const override;
  ShiWuType ShiWuTypeOf(const platform::GameObject& food) const override;
  void SetShiWuEated(platform::GameObject& food) override;
  void CreateBKe(BKeType type, platform::Vec2 pos, const std::string& sortingLayer, int sortingOrder) override;
  void PreNameCooookieFishDropShiWu(ZJFish& fish) override;
  platform::GameObject* CreateXNiTYouFish(XNiFishType type) override;

 private:
  GameManager* controller() const;
  // The controller on this object, once found: components are only appended and leave only with
  // their object, so a found one stays the object's first while this component lives.
  mutable GameManager* controller_ = nullptr;
};
