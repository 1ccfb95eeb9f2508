#pragma once
// The conch: crawls its floor line under the nearest fish that sank below -1.6 and pushes every
// living fish it touches back up. Its facing shows through the animation's "direction" (1 left,
// -1 right), never through mirroring.
#include "pets/jl_animal.hpp"

class AnimalConch : public JLAnimal {
 public:
  static constexpr float kChaseFactor = 3;

  float posY = 0;
  float posx = 0;
  float needDriveAwayPosY = -1.6f;
  // Never set: the conch goes on pushing every fish it touches while its push plays.
  bool isDriveing = false;

  AnimailType GetAnimalType() const override { return AnimailType::Conch; }
  std::string GetSaveData() const override;
  void InitFromSavedData(const std::string& text) override;

  // The nearest living player fish at or below -1.6, or Global::NO_POSITION.
  platform::Vec2 ObtainShortestFishThatNeedDrivedUp() const;
  void DriveUpAnimationDidFinish();

 protected:
  void on_created() override;
  void on_start() override;
  void on_update() override;
  void on_trigger_enter(platform::Collider2D& other) override;

 private:
  void ShowFacing();
};
