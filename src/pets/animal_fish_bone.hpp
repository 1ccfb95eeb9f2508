#pragma once
// A swimming pet that drops a gold coin at every tenth counted second.
#include "pets/jl_animal.hpp"

class AnimalFishBone : public JLAnimal {
 public:
  static constexpr int kPeriod = 10;
  int timerCount = 0;

  AnimailType GetAnimalType() const override { return AnimailType::FishBone; }
  std::string GetSaveData() const override;
  void InitFromSavedData(const std::string& text) override;

 protected:
  void on_created() override;
  void on_start() override;
  void on_update() override;
};
