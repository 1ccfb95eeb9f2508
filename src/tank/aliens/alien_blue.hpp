#pragma once
// The blue alien: hunts the nearest prey.
#include "tank/aliens/driveable_alien.hpp"

class AlienBlue : public DriveableAlien {
 public:
  AlienType GetAlienType() const override { return AlienType::Blue; }
  float GetAlienMoveSpeed() const override { return 1.6f; }
  int GetAlienHealthValue() const override { return 15; }
};
