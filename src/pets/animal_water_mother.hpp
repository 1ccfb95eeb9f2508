#pragma once
// The jellyfish: drifts to the nearest coin (shell in the virtual aquarium) and collects what it
// touches, aliens or not. It never turns.
#include "pets/jl_animal.hpp"

class AnimalWaterMother : public JLAnimal {
 public:
  static constexpr float kChaseSpeed = 0.7f;
  static constexpr float kReach = 0.07f;
  float moveFreedomSpeed = 0.15f;

  AnimailType GetAnimalType() const override { return AnimailType::WaterMother; }
  std::string GetSaveData() const override;
  void InitFromSavedData(const std::string& text) override;

 protected:
  void on_start() override;
  void on_update() override;
  void on_trigger_enter(platform::Collider2D& other) override;
};
