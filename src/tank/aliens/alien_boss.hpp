#pragma once
// The boss of the boss level: it only wanders, easing toward its targets, is pushed back slowly
// and lets out a small blue alien every 3 s while it lives.
#include "tank/aliens/driveable_alien.hpp"

class AlienBoss : public DriveableAlien {
 public:
  AlienType GetAlienType() const override { return AlienType::Boss; }
  float GetAlienMoveSpeed() const override { return 0.12f; }
  int GetAlienHealthValue() const override { return 1805; }
  float GetDriveAwayMoveSpeed() const override { return 0.4f; }

 protected:
  void on_start() override;
};
