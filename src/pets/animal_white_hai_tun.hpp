#pragma once
// The white dolphin: its sonar, 5 s after it first comes into the tank, shows every buy button of
// the level; while it is in the tank the fish show their hunger, the aliens their health and the
// alien entry points their radar marks (the controller's dolphin test).
#include "pets/jl_animal.hpp"

class AnimalWhiteHaiTun : public JLAnimal {
 public:
  static constexpr float kSonarDelay = 5;

  bool isHasPostSonar = false;

  AnimailType GetAnimalType() const override { return AnimailType::WhiteHaiTun; }
  std::string GetSaveData() const override;
  void InitFromSavedData(const std::string& text) override;

 protected:
  void on_created() override;
  void on_start() override;
  void on_update() override;
};
