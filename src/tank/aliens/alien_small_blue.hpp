#pragma once
// The small blue alien the boss lets out: it enters with no health, so any first hit kills it;
// its full health only scales its bar.
#include "tank/aliens/driveable_alien.hpp"

class AlienSmallBlue : public DriveableAlien {
 public:
  AlienType GetAlienType() const override { return AlienType::SmallBlue; }
  float GetAlienMoveSpeed() const override { return 2.1f; }
  int GetAlienHealthValue() const override { return 8; }
};
