#pragma once
// The yellow alien: a blue alien with more health and speed.
#include "tank/aliens/driveable_alien.hpp"

class AlienYellow : public DriveableAlien {
 public:
  AlienType GetAlienType() const override { return AlienType::Yellow; }
  float GetAlienMoveSpeed() const override { return 1.8f; }
  int GetAlienHealthValue() const override { return 19; }
};
