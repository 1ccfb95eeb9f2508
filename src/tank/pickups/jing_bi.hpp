#pragma once
// Anything of value in the tank: coins, diamonds, pearls, stars, chests, golden bugs, black bombs
// and the sneezing pet's drop. A drop falls to its floor line (a golden bug rises to the top),
// lies there a moment and fades; collected, it flies to the money counter (or, in the virtual
// aquarium, to the shell total) and pays its worth on arrival. Inactive drops wait in the
// controller's list to be reused for the same kind.
#include <string>
#include <string_view>

#include "foundation/base_class.hpp"
#include "foundation/records/jing_bi_data_object.hpp"
#include "foundation/sound_type.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"
#include "platform/animation/tween.hpp"
#include "tank/pickups/jing_bi_type.hpp"

namespace platform {
class Animator;
class BoxCollider2D;
class CircleCollider2D;
class SpriteRenderer;
class Text;
}  // namespace platform

class GameManager;
class TotalMoney;

class JingBi : public BaseClass {
 public:
  // What a kind is worth when it is collected.
  struct Worth {
    int money = 0;
    int shells = 0;  // in the virtual aquarium
    SoundType sound = SoundType::JinBiCollected;
  };
  // Numbers outside the set are worth what a silver coin is worth (its template stands in too).
  static Worth WorthOf(JingBiType type);
  static bool IsKnownType(int value) { return value >= 0 && value <= 8; }

  // Floor line: screen pixels above the bottom edge where drops come to rest.
  static constexpr float kFloorLinePixels = 100;
  static constexpr float kFallSpeed = 0.45f;
  static constexpr float kSlowFallSpeed = 0.22f;
  static constexpr float kArriveDistance = 0.005f;
  static constexpr float kLieSeconds = 2.5f;
  static constexpr float kSlowLieSeconds = 6;
  static constexpr float kFlightSpeed = 9.2f;  // units per second toward the counter
  static constexpr int kFlightSortingOrder = 23392;

  JingBiType theType = JingBiType::YinSe;
  bool isSlowDown = false;
  int sortingLayer = 0;  // an order, not a layer
  platform::Ref<GameManager> gameManager;
  platform::Ref<platform::Animator> animator;
  platform::Ref<TotalMoney> theMoney;
  bool isReadyToFalldown = true;
  platform::Vec2 endPos{};
  bool isReachBottom = false;
  float speed = 0;
  bool isCollected = false;
  std::string myTag;
  platform::Ref<platform::BoxCollider2D> blackBombBoxCollider;
  bool isCanCollected = true;
  bool isInXNiLevel = false;
  platform::Ref<platform::GameObject> bkeEndPosition;  // its transform is the flight target
  platform::Ref<platform::Text> bkeValueText;

  void ReUse(JingBiType type, bool iscancollected);
  void Init(JingBiType type);
  void SetRandomSortingOrder();
  // The flag is the caller's wish for the pick-up sound; the sound always plays.
  void SetCollected(bool isPlaySound);
  void SetEated();
  void DrivedUpByAnimalBianbianFish();
  TotalMoney* GetTheTotalMeonMoney();
  std::string GetSaveData() const;
  void InitFromSavedData(const JingBiDataObject& data);

  // On its way to the counter: nothing else may collect, eat, push or burst it now.
  bool IsFlying() const { return flying_; }
  // A black bomb between its burst and its disappearance.
  bool IsBursting() const { return bursting_; }
  // What fish and pets may still touch: active and not collected, eaten or burst.
  bool IsTouchable() const;
  const char* StateName() const;
  void describe(platform::DumpFields& out) const override;
  void on_trigger_enter(platform::Collider2D& other) override;

 protected:
  void on_created() override;
  void on_start() override;
  void on_update() override;

 private:
  platform::SpriteRenderer* Sprite() const;
  platform::CircleCollider2D* Circle() const;
  platform::BoxCollider2D* Box() const;
  void SetAllSpritesOrder(int order, std::string_view layer);
  void Arrive();
  void FadeOut();
  void Burst();
  void BombBubble();
  void PayWorth(int flight);
  void EndFlight(int flight);
  void StopLying();

  bool flying_ = false;
  bool bursting_ = false;
  bool arrivedSlowed_ = false;
  int flight_ = 0;      // which flight a tween callback belongs to; a reuse starts a new one
  int paidFlight_ = -1;
  TimerId lieTimer_ = 0;
  platform::Tween lieFade_;
  platform::Tween pushTween_;
};
