#pragma once
// A pet that only swims: while it is in the tank, drops and shells fall and lie slower (the
// controller's tortoise test).
#include "pets/jl_animal.hpp"

class AnimalTortoise : public JLAnimal {
 public:
  AnimailType GetAnimalType() const override { return AnimailType::Tortoise; }
  std::string GetSaveData() const override;
  void InitFromSavedData(const std::string& text) override;

 protected:
  void on_created() override;
  void on_start() override;
  void on_update() override;
};
