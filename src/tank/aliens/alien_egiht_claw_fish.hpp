#pragma once
// The eight-claw alien: after a random number of hits it rests for 3 to 8 s; taps on its mouth
// while it rests heal it, and the player is asked to stop shooting. A tap is matched by object
// name, so one tap counts for every eight-claw alien in the tank.
#include "tank/aliens/jl_alien.hpp"

class AlienEgihtClawFish : public JLAlien {
 public:
  static constexpr float kPushRate = 1.6f;
  static constexpr float kRestWanderRate = 0.12f;

  int continueAttackTimes = 0;
  int changeToXiuXiHitTimesPoint = 10;
  bool isNeedTurnToXiuXi = false;
  bool isNeedTurnToZC = false;
  bool isStateTurning = false;

  bool IsXiuXiState() const override { return isXiuXiState; }
  AlienType GetAlienType() const override { return AlienType::EgihtClawFish; }
  void HitByAnimal(AnimailType animalType) override;
  bool IsTurningState() const override { return isStateTurning; }
  void StartTurnAnimation() override;
  float GetAlienMoveSpeed() const override { return 2.5f; }
  int GetAlienHealthValue() const override { return 60; }

  // Sets the four flags, and "isXiuXiState" from the field.
  void StartAnimation(bool isYouYong, bool isZhuanSheng, bool isTurnToXiuXi, bool isTurnToZC);
  // A rest falls due once enough hits are counted; its end falls due 3 to 8 s later.
  void CheckUpIfCanChangeToXiuXiState();
  void ECFZhuanShengAnimationDidFinish();
  void TurnStateAniationDidFinish();

 protected:
  void on_created() override;
  void on_start() override;
  void on_update() override;

 private:
  bool CheckTap();
  void Move();
  void DriveAway();
};
