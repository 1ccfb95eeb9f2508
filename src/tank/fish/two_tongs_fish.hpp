#pragma once
// The two-tongs fish walks the floor of the tank, jumps at little fish swimming above it and
// eats them, and lays a golden bug every 10 s. It lives on a 1 s tick of hunger and dies of it
// outside the virtual aquarium.
#include <string>

#include "platform/core/object.hpp"
#include "platform/animation/tween.hpp"
#include "tank/fish/jl_fish.hpp"

class AssetManager;

namespace platform {
class Animator;
class BoxCollider2D;
class CapsuleCollider2D;
class Collider2D;
}  // namespace platform

class TwoTongsFish : public JLFish {
 public:
  static constexpr int DeadPoint = -8;
  static constexpr int kStartCounter = 10;
  static constexpr int kHungryCounter = 8;
  static constexpr int kGoldenBugTicks = 10;
  static constexpr float kChaseSpeed = 0.8f;
  static constexpr float kNearSpeed = 0.1f;
  static constexpr float kNearDistance = 0.3f;
  static constexpr float kArrive = 0.01f;
  static constexpr float kFallSeconds = 1.5f;
  static constexpr float kDeadFadeSeconds = 0.3f;

  bool IsDead() const override { return isDead; }
  void Dead(bool isNeedPlayDeadSound, bool isNeedAnimation) override;
  void Relife() override;

  // Back into the tank from the controller's pool.
  void Reuse(bool needFallFromTop);
  void MyInit();
  void FallFromTopAnimation();
  void StartAnimation(bool isYouYong, bool isJump, bool isDeadAnim);
  void SetTwoTongFishFootDirection(Direction direction);
  // A jump at prey above: up to just below it and back down to where the jump began.
  void Jump(platform::Vec2 preyPos);
  std::string GetSaveData() const;
  // Ignores empty or unreadable text.
  void InitFromSavedData(const std::string& text);

  void OnJumpAnimationEnd();
  void OnRelifeAnimationEnd();
  void describe(platform::DumpFields& out) const override;

  platform::Ref<platform::Animator> animator;
  const AssetManager* assetManager = nullptr;
  bool isNeedFallFromTop = false;
  float posY = 0;
  int timerCountForEat = 0;
  int timerCountForGenerateGoldenBug = 0;
  bool isReady = false;
  float moveFreedomSpeed = 0.35f;
  bool isJumping = false;
  platform::Vec2 deadEndPos{};
  platform::Ref<platform::CapsuleCollider2D> detectDistanceCollider;
  platform::Ref<platform::BoxCollider2D> eatFishCollider;
  bool isDeadFadeOut = false;

 protected:
  void on_created() override;
  void on_start() override;
  void on_update() override;
  void on_trigger_enter(platform::Collider2D& other) override;

 private:
  void Tick();
  void StartTick();
  void EatLittleFish(platform::GameObject& prey);
  void SetDetectionEnabled(bool on);
  void StandOnFloorLine();
  void SlideWhenDead(float dt);

  TimerId tick_ = 0;
  bool isStarted_ = false;
  platform::Tween fallTween_;
  platform::Tween jumpTween_;
  platform::Tween fadeTween_;
};
