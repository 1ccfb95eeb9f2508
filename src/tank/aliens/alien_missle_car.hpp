#pragma once
// The missile car: walks the floor from one random floor point to the next and every eighth
// second launches a guided missile at each target.
#include "platform/core/game_template.hpp"
#include "tank/aliens/driveable_alien.hpp"

class AlienMissleCar : public DriveableAlien {
 public:
  platform::Ref<platform::GameObject> leftLaunchPositionOb;
  platform::Ref<platform::GameObject> rightLaunchPositionOb;
  platform::GameTemplate guidedBombTemplate;  // set on the car's template
  bool isNeedLaunchBomb = false;

  AlienType GetAlienType() const override { return AlienType::MissleCar; }
  float GetAlienMoveSpeed() const override { return 0.5f; }
  int GetAlienHealthValue() const override { return 47; }
  float GetDriveAwayMoveSpeed() const override { return 0.65f; }

  // One missile per target from the launch point on the side the car faces.
  void LaunchGuidedBomb();

 protected:
  void on_created() override;
  void on_start() override;
  void on_update() override;
  platform::Vec2 GetFloorGoal() override { return GetAlienMissleCarMoveTargetPosition(); }
};
