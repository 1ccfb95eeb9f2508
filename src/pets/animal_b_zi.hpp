#pragma once
// The sneezing pet: drops an item every twelve counted seconds that turns a starving fish
// touching it into another sneezing pet; when the controller's sneeze scares a wave away it
// shakes and blows big bubbles.
#include "pets/jl_animal.hpp"

class AnimalBZi : public JLAnimal {
 public:
  static constexpr int kPeriod = 12;
  static constexpr float kShakeSeconds = 0.35f;

  int timerCount = 0;
  bool isShaking = false;

  AnimailType GetAnimalType() const override { return AnimailType::BZi; }
  std::string GetSaveData() const override;
  void InitFromSavedData(const std::string& text) override;
  void DisplayDaPengTiBubbles() override;
  void ShakeMe() override;

 protected:
  void on_created() override;
  void on_start() override;
  void on_update() override;
};
