#pragma once
// The fish mother: gives birth to a little fish at every thirtieth counted second; the seconds
// of the birth itself are not counted.
#include "pets/jl_animal.hpp"

class AnimalFishMother : public JLAnimal {
 public:
  static constexpr int kPeriod = 30;

  int timerCount = 0;
  bool isBabying = false;
  bool isNeedBabying = false;
  bool isBabyed = false;

  AnimailType GetAnimalType() const override { return AnimailType::FishMother; }
  std::string GetSaveData() const override;
  void InitFromSavedData(const std::string& text) override;

  void BabyingAnimationDidFinish();
  void BabyedAnimationDidFinish();

 protected:
  void on_created() override;
  void on_start() override;
  void on_update() override;

 private:
  void SetBirthPose();
};
