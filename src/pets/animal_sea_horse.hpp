#pragma once
// The sea horse: spits one medium pellet for every starving fish that has no sea-horse pellet
// coming, one per cycle of its spit animation; it never swims below -1.7.
#include "pets/jl_animal.hpp"

class AnimalSeaHorse : public JLAnimal {
 public:
  static constexpr float kLowest = -1.7f;

  int spitShiWuCount = 0;
  bool isSpitingFood = false;
  platform::Ref<platform::GameObject> leftSpitFoodPlaceHolder;
  platform::Ref<platform::GameObject> rightSpitFoodPlaceHolder;
  bool isGetReady = false;

  AnimailType GetAnimalType() const override { return AnimailType::SeaHorse; }
  std::string GetSaveData() const override;
  void InitFromSavedData(const std::string& text) override;
  void InitMoveRandomTargetPosition() override;

  // Animation events: the pellet of one spit, and the end of that spit.
  void SpitShiWu();
  void SpitShiWuAnimationDidFinish();

 protected:
  void on_created() override;
  void on_start() override;
  void on_update() override;
};
