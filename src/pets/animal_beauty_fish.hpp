#pragma once
// The singing fish: sings at every thirty-third counted second, and each grown fish then drops
// coins three times; it swims at a third of its speed while it sings.
#include "pets/jl_animal.hpp"

class AnimalBeautyFish : public JLAnimal {
 public:
  static constexpr int kPeriod = 33;

  int timerCount = 0;
  bool isShouldChangGe = false;
  bool isChangeGeING = false;

  AnimailType GetAnimalType() const override { return AnimailType::BeautyFish; }
  std::string GetSaveData() const override;
  void InitFromSavedData(const std::string& text) override;

  void ChanGeAnimationDidFinish();

 protected:
  void on_created() override;
  void on_start() override;
  void on_update() override;

 private:
  void Sing();
};
