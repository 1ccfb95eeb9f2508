#pragma once
// The fat alien: it eats fish, food and (on the boss level) pets, each meal adding to its eaten
// count, and bursts at 40. Outside the boss level taps do not touch it.
#include "tank/aliens/driveable_alien.hpp"

enum class ZJFishType;
enum class ShiWuType : int;

class AlienPangZi : public DriveableAlien {
 public:
  static constexpr int kBurstCount = 40;

  bool isEating = false;
  float moveRandomSpeed = 0.45f;  // the wander easing rate

  AlienType GetAlienType() const override { return AlienType::Pangzi; }
  float GetAlienMoveSpeed() const override { return 1.5f; }
  void SetHealthBarValue() override;
  void HitByAnimal(AnimailType animalType) override;

  // The burst check: refreshes the bar and bursts at an eaten count of 40.
  void CheckDead();
  void EatAnimationDidFinish();

  static int GainOf(ZJFishType type);
  static int GainOf(ShiWuType type);

 protected:
  void on_created() override;
  void on_update() override;
  void on_trigger_enter(platform::Collider2D& other) override;
  void on_trigger_stay(platform::Collider2D& other) override;

 private:
  void CheckContact(platform::Collider2D& other);
  void AfterMeal();
  void SetAnimation(bool move, bool turn, bool eat);
};
