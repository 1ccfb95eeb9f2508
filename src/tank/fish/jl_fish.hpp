#pragma once
// The base of every fish in the tank: death and revival flags, facing, the wander target, the
// state of the curved approach to food, the hunger icon and the alien bite.
#include <string>

#include "foundation/base_class.hpp"
#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"
#include "tank/fish/benzier_controll_point_info.hpp"
#include "tank/fish/fish_tank.hpp"
#include "tank/fish/zj_fish_type.hpp"
#include "tank/pickups/bke_type.hpp"
#include "tank/pickups/shi_wu_type.hpp"

namespace platform {
class GameObject;
class SpriteRenderer;
}  // namespace platform

class JLFish : public BaseClass {
 public:
  void Flip(bool isFlip) override;
  virtual bool IsDead() const { return isDead; }
  // Both flags set: a death in play; both clear: a dead fish being restored.
  virtual void Dead(bool /*isNeedPlayDeadSound*/, bool /*isNeedAnimation*/) {}
  virtual void Relife() {}

  void SetSpriteRendererTransparent(bool transparent);
  // An alien's mouth touched this fish: it is eaten at once (no fall, no death sound).
  void CheckFishAndAlienCollider(platform::Collider2D& other);
  void DisplayJiEIcon();
  void DismissJiEIcon();

  platform::SpriteRenderer* spriteRenderer() const;
  // Asked many times a frame by every fish: the answer is kept while its component lives.
  FishTank* tank() const {
    const platform::GameObject* gm = gameManager.get();
    if (!gm) return nullptr;
    if (platform::Component* c = tankComponent.get(); c && &c->game_object() == gm) return cachedTank;
    return FindTank();
  }
  static std::string GetRandomString();

  platform::Ref<platform::GameObject> jiEIconObject;
  bool isDead = false;
  std::string uniqueIDString;
  bool isSafeKeepByAnimalJingYu = false;
  bool isInAvailableSwimArea = false;
  bool isInitFinish = false;
  Direction theDirection = Direction::Left;
  bool isStarveState = false;
  platform::Vec2 targetPos{};
  bool isReachTargetPos = true;
  bool isCreateFromSavedData = false;
  bool isWantShiWu = false;
  platform::Ref<platform::GameObject> gameManager;
  mutable platform::Ref<platform::Component> tankComponent;  // what tank() found, while it lives
  mutable FishTank* cachedTank = nullptr;
  bool isReLifeing = false;
  platform::Ref<platform::GameObject> preTargetShiwu;
  platform::Vec2 fishPosWhenFoundShiwuFirstTime{};
  float bezierTimeParam = 0;
  platform::Vec2 preBezierPosition{};
  BenzierControllPointInfo ctrlPointInfo{};
  XNiPurchasedFishData xniFishData{};
  bool isXNiLevelFish = false;
  platform::Vec2 nameCanvasPos{};
  bool isJustDisplayForXNiFishConfig = false;
  bool isXNiFishCaihongCycleRunning = false;

  // --- the virtual aquarium's traits; each does nothing (or answers none) for a fish that is
  // not an aquarium fish
  // The name label "Canvas/Name", when the tank settings show names.
  void DisplayName();
  void SetNameCanvasSortingOrder();
  // The colour the fish was bought with (the normal look while it starves); a rainbow fish
  // turns its hue on from then on.
  void SetXNiZJFishColorMaterial();
  void GenerageBKe(BKeType type);
  // The shell of the record's kind at the fish's current size; None for none.
  BKeType GetGenerateBKeType(ZJFishType current) const;
  // The food the record says, nearest first; none when there is none (or the fish eats stars).
  platform::GameObject* ObtainTargetShiWuForXniFish() const;
  void CountXNiFishBeFedTime();
  // A melody on every fifth meal of a musical fish.
  void CheckMusicTShuPropery();
  static ShiWuType ObtainShiWuTypeByTShuRequiredShiWuType(RequiredShiWuType type);
  bool IsXNiFishHaveSpeedyTShuPropery() const { return HasTShu(FishTShuProperty::Speedy); }
  bool IsXNiFishHaveExoticShiTShuPropery() const { return HasTShu(FishTShuProperty::ExoticFood); }
  bool IsXNiFishHaveMeatLikeTShuPropery() const { return HasTShu(FishTShuProperty::MeatLike); }
  bool IsXNiFishHaveSwimBackTShuPropery() const { return HasTShu(FishTShuProperty::SwimBackward); }
  // The record's kind is that named kind.
  bool IsXNiFishOfKind(XNiFishType kind) const { return isXNiLevelFish && xniFishData.fishType == kind; }
  // The hue the rainbow cycle has reached, added to the colour's own.
  float xniHueOffset = 0;
  // The colour's tint, which the animator's own tints keep.
  platform::Color xniMaterialTint = platform::Color::white();

 protected:
  void on_created() override;
  void on_start() override;

 private:
  FishTank* FindTank() const;
  bool HasTShu(FishTShuProperty p) const { return isXNiLevelFish && xniFishData.tshuProperty == p; }
  void ApplyXNiColor();
};
