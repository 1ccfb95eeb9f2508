#pragma once
// The stone man: walks the floor slowly and every eighth second throws energy balls at up to two
// targets; its first throw comes 3 s after it starts.
#include "tank/aliens/driveable_alien.hpp"

class AlienStoneMan : public DriveableAlien {
 public:
  platform::Ref<platform::GameObject> FirePositionOb;
  bool isNeedFire = false;

  AlienType GetAlienType() const override { return AlienType::StoneMan; }
  float GetAlienMoveSpeed() const override { return 0.3f; }
  int GetAlienHealthValue() const override { return 60; }
  float GetDriveAwayMoveSpeed() const override { return 0.45f; }

  // The throw clip, then the balls 0.25 s later at the targets of a fresh draw.
  void FireEnergyBall();
  void FireAnimationDidFinish();

 protected:
  void on_created() override;
  void on_start() override;
  void on_update() override;
  platform::Vec2 GetFloorGoal() override { return GetAlienMissleCarMoveTargetPosition(); }

 private:
  std::vector<platform::GameObject*> Targets() const;
};
