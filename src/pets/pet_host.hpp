#pragma once
// What a pet asks of the level controller: the level and its aliens, the tank's lists, the
// nearest-object queries, the creations and the tank-wide powers the pets set off. The
// controller on the object "GameManager" provides it; a pet keeps to this and never includes
// the controller itself.
#include <vector>

#include "foundation/game_types.hpp"
#include "foundation/records/xni_purchased_fish_data.hpp"
#include "platform/core/math.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/object.hpp"
#include "tank/fish/zj_fish_type.hpp"
#include "tank/pickups/jing_bi_type.hpp"
#include "tank/pickups/shi_wu_type.hpp"

namespace platform {
class Engine;
}  // namespace platform

class BKe;
class ShiWu;

class PetHost {
 public:
  using ObjectList = std::vector<platform::Ref<platform::GameObject>>;
  virtual ~PetHost() = default;

  // --- the level and its aliens
  virtual LevelType GetLevelType() const = 0;
  // Also true while a long-bone alien lives.
  virtual bool IsAlienExist() const = 0;
  // The living aliens, a living long-bone alien counted as one.
  virtual int GetCurrentAlienCount() const = 0;
  // The aliens in order of arrival (the long-bone alien is held apart).
  virtual const ObjectList& ObtainAlienList() const = 0;
  virtual platform::GameObject* ObtainAlienLongBone() const = 0;

  // --- the tank's lists
  virtual const ObjectList& ObtainJingBiList() const = 0;
  virtual const ObjectList& ObtainZJFishList() const = 0;
  virtual int ObtainAliveFishCount() const = 0;

  // --- nearest queries: Global::NO_POSITION, or none, when nothing qualifies
  virtual platform::Vec2 ObtainShortestDistanceOfJingBiPosition(platform::Vec2 fromPosition) const = 0;
  virtual platform::Vec2 ObtainZuiJingDistanceOfBKePosition(platform::Vec2 fromPosition) const = 0;
  virtual ShiWu* ObtainClosestShiwu(platform::Vec2 needSWPosition, bool isForAlienObtainShiWu, bool isExoticFood,
                                    ShiWuType needExoticShiWyType) const = 0;
  virtual platform::Vec2 ObtainShortestDistanceDeadFish(platform::Vec2 fromPos) const = 0;
  virtual platform::Vec2 ObtainShortestDistanceLitterZJFish(platform::Vec2 fromPos) const = 0;

  // --- creations
  virtual platform::GameObject* CreateJingBi(JingBiType type, platform::Vec2 pos, int sortingorder,
                                             bool iscancollect) = 0;
  virtual platform::GameObject* CreateZJFish(ZJFishType type, platform::Vec2 pos, Direction thedirect,
                                             bool isNeedDropFromTop, bool isfromgrowup, int leftcounttimerGrowUp,
                                             int generateJingBiTimerCount, platform::Vec2 targetposFromGrowUp,
                                             int sortingOrderFromGrowUp, int timercountForChildBirth, bool isXNiFish,
                                             const XNiPurchasedFishData* xniFishData) = 0;
  virtual void ShowFishBlood(platform::Vec2 pos) = 0;
  virtual void CollectTheBke(BKe& bke) = 0;

  // --- the tank-wide powers the pets set off
  virtual void AnimalXKLFireQiu(platform::Vec2 pos) = 0;
  // A tadpole-made pet hit by the boxing pet's fist turns back into the tadpole.
  virtual void BShengAnimalHitByQuanTou() = 0;
  virtual void AnimalWhalePullLittleAndMiddleZJFishesToMouth(platform::Vec2 whalePos) = 0;
  virtual bool IsHasLitterOrMediumZJFishThatNotSafeKeepedByAnimalWhale() const = 0;
  virtual void SetFreeAllFishesSafeKeepedByAnimalWhale(platform::Vec2 pos) = 0;
  virtual bool IsAnimalWhaleExistThatFromPicked() const = 0;
  virtual void AnimalFlashFishLightingToLevel() = 0;
  virtual void ZJFishesDropJingBiDueToAnimalBeautyFishChanGe() = 0;
  virtual int ObtainAnimalSeaHorseNeedSpitFoodCount() const = 0;
  virtual void SeaHorseTuChuShiWu(Direction direction, platform::Vec2 beginPos) = 0;
  // The white dolphin's sonar: every buy button of the level at once.
  virtual void DisplayAllRequiredMenuButtons() = 0;

  // The component on the scene object "GameManager" that provides this, or none.
  static PetHost* Find(const platform::Engine& engine);
};
