#pragma once
// The crab: walks its floor line under the first living alien and pinches an alien whose body
// comes down to it, once per cycle of its attack clip. Its walking way shows through the
// animation's "Direction" (-1 left, 1 right), never through mirroring.
#include "pets/jl_animal.hpp"

namespace platform {
class CircleCollider2D;
}

class AnimalDaZhaXie : public JLAnimal {
 public:
  static constexpr float kSlowWithin = 0.3f;
  static constexpr float kReleaseDelay = 0.6f;

  float attackMovingSpeed = 1.4f;
  float posY = 0;
  float posx = 0;
  platform::Ref<platform::GameObject> targetHitObject;
  platform::Ref<platform::CircleCollider2D> collider2d;
  bool isAttacking = false;

  AnimailType GetAnimalType() const override { return AnimailType::DaZhaXie; }
  std::string GetSaveData() const override;
  void InitFromSavedData(const std::string& text) override;

  void AttackAnimationDidFinish();

 protected:
  void on_created() override;
  void on_start() override;
  void on_update() override;
  void on_trigger_enter(platform::Collider2D& other) override;
  void on_trigger_stay(platform::Collider2D& other) override;
  void on_trigger_exit(platform::Collider2D& other) override;

 private:
  void ShowWalkingDirection();
  void TryPinch(platform::Collider2D& other);
  void Release();
  TimerId releaseWait_ = 0;
};
