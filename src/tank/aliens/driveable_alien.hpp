#pragma once
// The aliens that drive themselves each frame: the tap test, knock-back, hunting the nearest
// prey or wandering, and turning to face where they go.
#include "tank/aliens/jl_alien.hpp"

class DriveableAlien : public JLAlien {
 public:
  virtual float GetDriveAwayMoveSpeed() const { return 1.2f; }

 protected:
  void on_update() override;
  // The floor goal of the walking aliens; none for the others.
  virtual platform::Vec2 GetFloorGoal() { return {-1000, -1000}; }

 private:
  // True when this frame's tap hit this alien.
  bool CheckTap();
  void Hunt();
  void DriveAway();
};
