#pragma once
// The floor crawler: crawls along a line just below the swim area to the nearest coin (shell in
// the virtual aquarium) and collects what it touches; withdraws into its shell while aliens live.
#include "pets/jl_animal.hpp"

class AnimalWoLiu : public JLAnimal {
 public:
  static constexpr float kSpeed = 0.7f;
  static constexpr float kReach = 0.06f;
  float positionX = -999;
  float posY = 0;
  bool isHide = false;

  AnimailType GetAnimalType() const override { return AnimailType::WoLiu; }
  std::string GetSaveData() const override;
  void InitFromSavedData(const std::string& text) override;

 protected:
  void on_created() override;
  void on_start() override;
  void on_update() override;
  void on_trigger_enter(platform::Collider2D& other) override;
  void on_trigger_stay(platform::Collider2D& other) override { Collect(other); }

 private:
  void Collect(platform::Collider2D& other);
};
