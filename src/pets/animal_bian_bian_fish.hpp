#pragma once
// The flatfish: runs along its floor line under the lowest coin that sank below a height and
// pushes every coin it touches back up, so that coins stay longer in reach.
#include "pets/jl_animal.hpp"

class AnimalBianBianFish : public JLAnimal {
 public:
  static constexpr float kReach = 0.08f;
  float posY = 0;
  float posx = 0;
  float needDriveAwayPosY = -0.2f;
  // Never set: the flatfish pushes every coin it touches, push animation or not.
  bool isDriveing = false;

  AnimailType GetAnimalType() const override { return AnimailType::BianBianFish; }
  std::string GetSaveData() const override;
  void InitFromSavedData(const std::string& text) override;
  // The coin to run under, or the no-position marker.
  platform::Vec2 ObtainShortestJingBiThatNeedDrivedUp() const;

 protected:
  void on_created() override;
  void on_start() override;
  void on_update() override;
  void on_trigger_enter(platform::Collider2D& other) override;
};
