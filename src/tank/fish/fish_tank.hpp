#pragma once
// What a swimming fish asks of the rest of the game: the level controller's queries and
// creations, the food it eats, sounds and the paused flag. The level controller on the object
// "GameManager" provides it; tests provide a small stand-in. Every answer has a harmless
// default, so a tank without aliens, pets or coins needs to give only the food and the fish.
#include <string>
#include <string_view>

#include "foundation/records/xni_purchased_fish_data.hpp"
#include "foundation/sound_type.hpp"
#include "platform/core/math.hpp"
#include "tank/fish/zj_fish_type.hpp"
#include "tank/pickups/bke_type.hpp"
#include "tank/pickups/jing_bi_type.hpp"
#include "tank/pickups/shi_wu_type.hpp"

namespace platform {
class Collider2D;
class GameObject;
}  // namespace platform
class ZJFish;

class FishTank {
 public:
  virtual ~FishTank() = default;

  // Global state.
  virtual bool IsGamePaused() const;
  virtual void PlaySound(SoundType type);
  // True in the virtual aquarium: a plain fish drops no coins there and never grows.
  virtual bool IsXNiGameMode() const { return false; }

  // Presence tests.
  virtual bool IsAlienExist() const { return false; }
  virtual bool IsHasAnimalWhiteHaiTun() const { return false; }
  // The lamp-fish pet's object, or none.
  virtual platform::GameObject* ObtainAnimalLampFish() const { return nullptr; }

  // Nearest queries; none while aliens live where the queries say so.
  virtual platform::GameObject* ObtainClosestShiwu(platform::Vec2 needSWPosition, bool isForAlienObtainShiWu,
                                                   bool isExoticFood, ShiWuType needExoticShiWyType) = 0;
  virtual platform::GameObject* ObtainClosestFishForEated(platform::Vec2 /*fishpos*/, ZJFishType /*type*/) {
    return nullptr;
  }
  virtual platform::GameObject* ObtainShortestGolderBug(platform::Vec2 /*frompos*/) { return nullptr; }
  // The floor fish's targets, as positions; NoPosition() when there is none.
  virtual platform::Vec2 GetShortestDistanceOfXingXingPosition(platform::Vec2 pos);
  virtual platform::Vec2 ObtainShortestDistanceOfExoticShiWu(platform::Vec2 fishPos, ShiWuType exoticShiwuType);
  virtual platform::Vec2 ObtainShortestDistanceOfLitterZJFishPositon(platform::Vec2 fromPos);
  static platform::Vec2 NoPosition();
  static bool IsNoPosition(platform::Vec2 p);

  // Creations.
  virtual platform::GameObject* CreateZJFish(ZJFishType type, platform::Vec2 pos, Direction thedirect,
                                             bool isNeedDropFromTop, bool isfromgrowup, int leftcounttimerGrowUp,
                                             int generateJingBiTimerCount, platform::Vec2 targetposFromGrowUp,
                                             int sortingOrderFromGrowUp, int timercountForChildBirth, bool isXNiFish,
                                             const XNiPurchasedFishData* xniFishData) = 0;
  // The coin drop; coins come later, so a tank may drop nothing and answer none.
  virtual platform::GameObject* CreateJingBi(JingBiType /*type*/, platform::Vec2 /*pos*/, int /*sortingorder*/,
                                             bool /*iscancollect*/) {
    return nullptr;
  }
  virtual void ShowFishBlood(platform::Vec2 /*pos*/) {}
  // The potion's blue circle explosion (an effect of its own, destroyed 5 s later).
  virtual void ShowBlueCircleExplosion(platform::Vec2 /*pos*/) {}

  // Food objects: a pellet's identifier, kind and eaten flag, and eating it.
  virtual std::string FoodIdentifierOf(const platform::GameObject& food) const = 0;
  virtual bool IsShiWu(const platform::GameObject& food) const = 0;
  virtual bool IsShiWuEated(const platform::GameObject& food) const = 0;
  virtual ShiWuType ShiWuTypeOf(const platform::GameObject& food) const = 0;
  virtual void SetShiWuEated(platform::GameObject& food) = 0;
  // A golden bug the big-head fish eats, touched through its box collider.
  virtual bool IsGoldenBug(const platform::Collider2D& /*other*/) const { return false; }

  // An alien's biting mouth: true when the other collider bites (the alien then switches its
  // bite off for a while); the fish does the rest.
  virtual bool TryAlienBite(const platform::Collider2D& /*other*/) { return false; }

  // The sneezing pet's drop under a starving fish: true when the other collider is the box of an
  // active, uncollected drop of that kind, which is then taken away; the controller then turns
  // the fish into a sneezing pet.
  virtual bool TakeBtiDrop(const platform::Collider2D& /*other*/) { return false; }
  virtual void ZJFishChangeToAnimalBZiBecauseTouchedBTi(platform::GameObject& /*fish*/) {}

  // The virtual aquarium: a shell dropped by a fish (through the tank's shell manager), and the
  // food the tank drops after each meal of the cookie fish.
  virtual void CreateBKe(BKeType /*type*/, platform::Vec2 /*pos*/, const std::string& /*sortingLayer*/,
                         int /*sortingOrder*/) {}
  virtual void PreNameCooookieFishDropShiWu(ZJFish& /*fish*/) {}
  // The special aquarium fish of the next stage (none when it has no template).
  virtual platform::GameObject* CreateXNiTYouFish(XNiFishType /*type*/) { return nullptr; }
};
