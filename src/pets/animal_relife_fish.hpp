#pragma once
// The revive fish: swims to the nearest dead fish and brings back to life the dead fish it
// touches. It writes the gold-coin pet's record, with a counter that stays 0.
#include "pets/jl_animal.hpp"

class AnimalRelifeFish : public JLAnimal {
 public:
  static constexpr float kChaseFactor = 5.5f;

  AnimailType GetAnimalType() const override { return AnimailType::RelifeFish; }
  std::string GetSaveData() const override;
  void InitFromSavedData(const std::string& text) override;

 protected:
  void on_created() override;
  void on_start() override;
  void on_update() override;
  void on_trigger_enter(platform::Collider2D& other) override;
  void on_trigger_stay(platform::Collider2D& other) override;

 private:
  void Revive(platform::Collider2D& other);
};
