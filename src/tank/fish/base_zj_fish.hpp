#pragma once
// The base of the swimming fish: wandering, turning round, the cubic Bezier approach to food
// and the blood of an eaten fish.
#include "platform/animation/animator.hpp"
#include "platform/physics/circle_collider_2d.hpp"
#include "platform/core/object.hpp"
#include "tank/fish/jl_fish.hpp"

class BaseZJFish : public JLFish {
 public:
  // The most curve steps one frame may take: the curve point can stand still when the clamp to
  // the swim area pins it to a wall or corner, and the frame must still end.
  static constexpr int kMaxBezierStepsPerFrame = 256;

  virtual void EatTheFood(platform::GameObject& /*food*/) {}

  void InitBezierCurveContolInfo(platform::Vec2 start, platform::Vec2 food, BenzierControllPointInfo& info);
  void MakeSureThePosInAvailableSwimArea(platform::Vec2& pos) const;
  void ReInitFishRandomMove();
  platform::Vec2 GetLetFishMoveForwardTargetPositionWhenFoodEated(platform::Vec2 direction) const;
  void SetDirection(Direction d);
  void CheckDirectAndFlipIfNeed();
  void ResetNameCanvasLocationPos();
  void DisplayBigFishEatedBlood(platform::Vec2 p);
  void DisplaySmallFishEatedBlood(platform::Vec2 p);
  // An aquarium fish's contact with the food its record names: eaten when it is.
  void CheckXNiFishColliderAndTargetShiWu(platform::Collider2D& other);

  // The Bezier approach to a food object (steps 1 to 4 of the chase); foodId names the food.
  void ChaseFood(platform::GameObject& food, const std::string& foodId, float dt);
  // Starts turning round when the target lies behind the fish.
  void StartTurnIfNeeded();
  // The turn animation's end; 0.08 s later the fish faces the other way.
  void OnTurnAnimationEnd();

  platform::Animator* animatorComponent() const { return animator.get(); }
  platform::CircleCollider2D* mouthCollider() const { return eatFoodCollider.get(); }

  float moveFreedomSpeed = 0.3f;
  bool isTurning = false;
  bool isEating = false;
  platform::Ref<platform::CircleCollider2D> eatFoodCollider;
  float moveToFoodSpeed = 1.8f;
  platform::Ref<platform::Animator> animator;
  // A food object was chased and is not yet forgotten (the handle alone cannot tell, since an
  // eaten pellet stays alive for reuse).
  bool isFoodTargetRemembered = false;

 protected:
  void on_created() override;
  void on_enabled() override;
  void SetAnimatorSwimming();
  void SetMouthEnabled(bool on);
  // The animator's starving flag. Every change goes through SetAnimatorStarving; the refresh a
  // swimming fish does each frame sends only a value the animator has not been given. The
  // animator forgets its values while the object is inactive, so a fish enabled again sends anew.
  void SetAnimatorStarving(platform::Animator& a, bool starving);
  void RefreshAnimatorStarving(platform::Animator& a) {
    if (&a != starvingSentTo_ || starvingSent_ != isStarveState) SetAnimatorStarving(a, isStarveState);
  }

 private:
  const platform::Animator* starvingSentTo_ = nullptr;
  bool starvingSent_ = false;
};
