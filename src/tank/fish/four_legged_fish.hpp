#pragma once
// The four-legged fish walks the floor of the tank and eats the stars that star fish drop,
// pushing up a diamond for every star (in the virtual aquarium a blue shell for every third
// meal). It lives on a 1 s tick of hunger and dies of it outside the aquarium.
#include <string>

#include "platform/core/object.hpp"
#include "platform/graphics/sprite.hpp"
#include "platform/animation/tween.hpp"
#include "tank/fish/jl_fish.hpp"

class AssetManager;

namespace platform {
class Animator;
class BoxCollider2D;
class Collider2D;
struct GameTemplate;
}  // namespace platform

class FourLeggedFish : public JLFish {
 public:
  static constexpr int kStartCounter = 11;
  static constexpr int kHungryCounter = 8;
  static constexpr float kChaseSpeed = 0.6f;
  static constexpr float kNearSpeed = 0.1f;
  static constexpr float kNearDistance = 0.25f;
  static constexpr float kChaseArrive = 0.01f;
  static constexpr float kWanderArrive = 0.08f;
  static constexpr float kDropSeconds = 2.5f;
  static constexpr float kDropStartPixels = 32.5f;  // above the top of the screen
  static constexpr float kDeadFadeSeconds = 0.35f;
  static constexpr int kBlueBKeTemplate = 2;  // the shell kinds' order: Gray, Yellow, Blue, ...

  bool IsDead() const override { return isDead; }
  void Dead(bool isNeedPlayDeadSound, bool isNeedAnimation) override;
  void Relife() override;

  // Back into the tank from the controller's pool.
  void Reuse(bool isNeeDrop);
  void DropFromTop();
  void PushUpZhuanShi();
  void PushBlueBKe();
  // A meal through a contact: a star, or the exotic pellet of an aquarium fish with that trait.
  bool IsEatTargetShiWuSucceed(platform::Collider2D& other);
  std::string GetSaveData() const;
  // Ignores empty or unreadable text.
  void InitFromSavedData(const std::string& text);

  void OnRelifeAnimationEnd();
  void describe(platform::DumpFields& out) const override;

  platform::Ref<platform::Animator> animator;
  float posY = 0;
  bool isNeedDropDown = false;
  platform::SpritePtr normalSprite;
  int timerCounter = 0;
  int deadTimePoint = -10;
  platform::Vec2 deadEndPos{};
  bool isNeedFood = false;
  platform::Ref<platform::BoxCollider2D> collider2d;
  const AssetManager* assetManager = nullptr;
  bool isInitFromSavedData = false;
  bool isDeadFadeOut = false;
  float moveToShiWuSpeed = 0.7f;
  float moveFreedomSpeed = 0.2f;
  bool isStartUp = false;
  int sortingOrder = 50;
  int eatShiWuCntInXNiLevel = 0;

 protected:
  void on_created() override;
  void on_start() override;
  void on_update() override;
  void on_trigger_enter(platform::Collider2D& other) override;
  void on_trigger_stay(platform::Collider2D& other) override;

 private:
  void Tick();
  void StartTick();
  void AfterMeal();
  void NewSortingOrder();
  void ApplySortingOrder();
  // A fish that does not drop in stands on the floor line at its x.
  void StandOnFloorLine();
  void SlideWhenDead(float dt);
  bool EatsExoticFood() const;
  // Pushes an item made from a template up to the top of the swim area; it falls on its own
  // once let go.
  platform::GameObject* PushUpItem(const platform::GameTemplate& tmpl, float seconds, bool isShell);

  TimerId tick_ = 0;
  platform::Tween dropTween_;
  platform::Tween fadeTween_;
};
